#include "scores/ScoreFileLock.h"

#include <QtDebug>

ScoreFileLock::ScoreFileLock(const QString& scoreFilePath, int timeoutMs)
    : m_lock(scoreFilePath + QStringLiteral(".lock"))
{
    // The lock is held for a read and a write of a small file. A lock this old
    // belongs to a copy that hangs; one whose process is gone is stale at once.
    m_lock.setStaleLockTime(10000);
    m_locked = m_lock.tryLock(timeoutMs);
    if (!m_locked) {
        qWarning().noquote() << "Tafix: cannot lock" << scoreFilePath
                             << "- going on without the lock (error" << int(m_lock.error()) << ")";
    }
}
