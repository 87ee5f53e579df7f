#pragma once

#include <QByteArray>
#include <QString>

class Folders;
class ScoreTable;

// The score file: one record per line, ten records, each
//   "name",score,level CR LF
// Reading is lenient (damaged and hand-edited files read without complaint),
// writing always produces ten records that read back to the same table.
class ScoreFile {
public:
    ScoreFile() = delete;

    // What is looked at of a file, so that a huge file or line cannot eat memory.
    static constexpr qsizetype MaxFileBytes = 64 * 1024;
    static constexpr qsizetype MaxLineBytes = 1024;

    // The score file, relative to the application folder and to the writable folder.
    static constexpr QLatin1StringView RelativePath{"Data/scores1.dat"};

    // Where the game and the lock find the score file: beside the program
    // when the file can be written there (see StoragePlace), the Data folder
    // being made when it is missing; otherwise the user's own score file
    // (userPath).
    static QString path(const Folders& folders);
    // The score file in the user's own folder. When it is missing, the
    // program's own score file is copied there first; a file already there is
    // never replaced.
    static QString userPath(const Folders& folders);

    // Reads the records into entries 1..n; the entries past the last record
    // keep their values. A missing or unreadable file changes nothing, and
    // neither does anything but a regular file: a link is not followed.
    static void read(const QString& path, ScoreTable& table);
    // What the scores window lists: the file at path(), or, when there is none
    // (no folder could be written), the program's own score file.
    static void readShown(const Folders& folders, ScoreTable& table);
    // The same on the bytes of a file; returns the number of records read.
    static int readBytes(const QByteArray& bytes, ScoreTable& table);

    // Replaces the file with the ten records of entries 1..10 in one step, so
    // a crash never leaves half a file, and never through a link (see
    // SafeFolder). On failure the old file stays as it was, one line goes to
    // the log, and the result is false.
    static bool write(const QString& path, const ScoreTable& table);
    // The bytes write() puts in the file.
    static QByteArray toBytes(const ScoreTable& table);
};
