#pragma once

#include "FileSizeLimit.h"

#include <QProcess>
#include <QString>

#include <memory>
#include <optional>

// The ways the place of a data file (the score file, the history) can be
// damaged, as testers found them. Damages that last (a full disk, another
// copy holding the lock, an ordinary account's rights) last as long as the
// fixture, or until release(); the folder's rights are given back at the end.
//
//   "no folder"         the file's folder is gone
//   "file at folder"    a regular file stands where its folder belongs
//   "folder link"       the folder is a symbolic link to linkTarget's folder
//   "read-only"         the file has no write permission
//   "read-only folder"  the folder and the file cannot be written, and the
//                       process runs with an ordinary account's rights (the
//                       folder above it is opened for it to pass through)
//   "folder"            a folder stands where the file belongs
//   "FIFO"              a FIFO stands where the file belongs
//   "link at file"      the file is a symbolic link to linkTarget
//   "link at lock"      its lock is a symbolic link to linkTarget
//   "killed"            an empty lock, an .rmlock and a temporary file, as a
//                       copy of the game killed while writing leaves them
//   "disk full"         no file may grow past the file's present size (no
//                       bytes at all when it is missing): a write fails after
//                       every check has passed
//   "disk fills mid-line" the same, 20 bytes past the file's present size: a
//                       write stops part of the way
//   "lock held"         another process holds the file's lock
//   "lock held by another account"
//                       the account nobody holds the file's lock, in a folder
//                       every account may write in (only when the test runs
//                       as root: apply() is false otherwise)
class FileDamage {
public:
    FileDamage(QString file, QString linkTarget);
    ~FileDamage();
    FileDamage(const FileDamage&) = delete;
    FileDamage& operator=(const FileDamage&) = delete;

    // False when the damage could not be made.
    bool apply(const QString& damage);
    // Ends a damage that lasts: the disk has room again, the other process
    // dies, the account is the test's own again.
    void release();

    QString file() const { return m_file; }
    QString folder() const;

private:
    QString m_file;
    QString m_linkTarget;
    std::optional<FileSizeLimit> m_diskLimit;
    std::unique_ptr<QProcess> m_holder;
    bool m_switchedAccount = false;
    bool m_folderReadOnly = false;
};
