#pragma once

#include "base/SafeFolder.h"

#include <QString>

// Holds "<file>.lock" for as long as it lives, so that two copies of the
// game finishing a series at the same moment take turns at read, insert and
// write and no entry is lost.
//
// The lock is the kernel's flock() on that file, not the file's existence:
// the kernel drops it the moment its holder dies, so a lock file left by a
// killed copy (empty, or naming a process long gone) is taken over at once.
// The file is removed again on release. A link, a folder or anything else but
// a regular file at the lock's name is left alone: that place cannot be used.
class FileLock {
public:
    static constexpr int DefaultTimeoutMs = 5000;
    enum class State { Locked, Busy, Unusable };

    explicit FileLock(const QString& filePath, int timeoutMs = DefaultTimeoutMs);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool isLocked() const { return m_state == State::Locked; }
    // Busy: another live process held it for the whole timeout. Unusable: the
    // lock cannot be made in that folder at all.
    State state() const { return m_state; }
    // Busy, and the lock's file belongs to another account (whose process
    // made it and holds it): a folder shared with someone whose game this
    // one cannot wait for.
    bool isHeldByAnotherAccount() const { return m_state == State::Busy && m_otherAccount; }

    static QString lockName(const QString& fileName) { return fileName + QStringLiteral(".lock"); }

private:
    // One attempt; Busy when another process holds the lock right now.
    State tryOnce();
    State lockFile();
    bool isStillOurFile() const;

    QString m_name;
    SafeFolder m_folder;
    int m_fd = -1;
    State m_state = State::Unusable;
    bool m_otherAccount = false;
};
