#pragma once

#include <QString>

class Folders;

// Where a file the game writes (the score file, the history) belongs: beside
// the program when its folder may be written (see Folders) and the file can be
// written there; otherwise in the user's own folder. A place a write failed at
// is passed over for the rest of the run.
class StoragePlace {
public:
    StoragePlace() = delete;

    // The file beside the program (relative to the application folder), or the
    // empty string when it cannot be written there.
    static QString besideProgram(const Folders& folders, const QString& relative);
    // The same file below the user's own folder ($XDG_DATA_HOME/tafix); its
    // folder is made when it is missing.
    static QString inUserFolder(const QString& relative);

    // Whether the file can be written at path: its folder is there (made when
    // missing) and writable, and neither the file nor its lock is a link, a
    // folder or a read-only file. Every place a write failed at in this run
    // counts as not writable.
    static bool canWriteAt(const QString& path);
    // A write at path failed: for the rest of the run it is passed over.
    static void markUnwritable(const QString& path);
};
