#pragma once

#include <QString>

// The folders the game reads from and writes to. The application folder holds
// Beeld, Geluid and Data; the tunes and the dice animation are looked up in the
// current folder, as the game has always done. An empty folder means the real
// one: the program's own folder, or the process's working directory.
//
// Whether the application folder may be written to is asked here; where the
// players' own files (the score file, the history) then go, beside the program
// or in userFolder(), StoragePlace decides, so that an installed copy in /usr
// is never written and each account keeps its own files.
class Folders {
public:
    // Whether the application folder may be written to. Detect asks the file
    // system; tests pass Yes or No, since they run as root, who may write anywhere.
    enum class Writable { Detect, Yes, No };

    // An installed copy carries this file below its application folder; that
    // copy is shared by every account, so nothing is written beside it, even
    // when the file system would allow it (root).
    static constexpr QLatin1StringView SharedMarker{"Data/shared-install"};

    Folders() = default;
    Folders(QString applicationFolder, QString currentFolder, Writable writable = Writable::Detect);

    QString applicationFolder() const;
    QString currentFolder() const;
    bool isApplicationFolderWritable() const;
    // $XDG_DATA_HOME/tafix (usually ~/.local/share/tafix), read from the
    // environment on every call.
    static QString userFolder();

    // A path inside the application folder, e.g. inApplication("Beeld/hond1.jpg").
    QString inApplication(const QString& relative) const;
    QString inCurrent(const QString& relative) const;

private:
    QString m_application;
    QString m_current;
    Writable m_writable = Writable::Detect;
};
