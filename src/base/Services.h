#pragma once

#include "base/Folders.h"

#include <functional>

class AudioOut;
class Dialogs;
class LinkOpener;
class MediaPlayer;
class RandomSource;
class Settings;

// What the windows ask of the platform. main.cpp wires the real services;
// tests wire fakes that record what happened.
struct Services {
    Dialogs* dialogs = nullptr;
    RandomSource* random = nullptr;
    AudioOut* audio = nullptr;
    MediaPlayer* player = nullptr;
    LinkOpener* links = nullptr;
    // The user's choices (tafix.conf).
    Settings* settings = nullptr;
    // The administrator's choices for every account (/etc/tafix/tafix.conf);
    // none in tests that do not set one.
    Settings* systemSettings = nullptr;
    // A class folder given for this run (--klasmap, TAFIX_KLASMAP): it wins
    // over both settings. See ClassFolder::chosen.
    QString givenClassFolder;
    Folders folders;
    // Ends the whole program at once (the end screen's last tick).
    std::function<void()> endProgram;
};
