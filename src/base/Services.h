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
    Folders folders;
    // Ends the whole program at once (the end screen's last tick).
    std::function<void()> endProgram;
};
