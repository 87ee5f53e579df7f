#pragma once

#include <QLockFile>
#include <QString>

// Holds "<score file>.lock" for as long as it lives, so that two copies of the
// game finishing a series at the same moment take turns at read, insert and
// write and no entry is lost. A lock left by a crashed copy is taken over.
// When the lock cannot be had in time (another copy hangs, or the folder is
// read-only) one line goes to the log and the caller goes on without it.
class ScoreFileLock {
public:
    static constexpr int DefaultTimeoutMs = 5000;

    explicit ScoreFileLock(const QString& scoreFilePath, int timeoutMs = DefaultTimeoutMs);
    ScoreFileLock(const ScoreFileLock&) = delete;
    ScoreFileLock& operator=(const ScoreFileLock&) = delete;

    bool isLocked() const { return m_locked; }

private:
    QLockFile m_lock;
    bool m_locked = false;
};
