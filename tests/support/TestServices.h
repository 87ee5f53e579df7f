#pragma once

#include "Fakes.h"

#include "base/Services.h"
#include "base/Settings.h"

#include <QTemporaryDir>

// A full set of fake services around a temporary application folder with the
// subfolders Beeld, Geluid and Data. The current folder is the same folder.
// The user's settings folder ($XDG_CONFIG_HOME) is its subfolder config, and
// settings is the settings file there.
class TestServices {
public:
    TestServices();

    // Writes a file below the application folder, making folders as needed.
    void writeFile(const QString& relative, const QByteArray& bytes) const;
    // The bytes of a file below the application folder, none when it cannot be read.
    QByteArray readFile(const QString& relative) const;
    QString path(const QString& relative) const;
    // Copies a file the game ships (below data/) into the application folder.
    void copyShipped(const QString& relative) const;

    QTemporaryDir dir;
    FakeDialogs dialogs;
    FixedRandom random;
    RecordingAudioOut audio;
    FakeMediaPlayer player;
    RecordingLinkOpener links;
    Settings settings{dir.path() + QStringLiteral("/config/tafix/tafix.conf")};
    int endProgramCalls = 0;
    Services services;
};
