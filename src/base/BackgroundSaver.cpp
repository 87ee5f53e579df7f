#include "base/BackgroundSaver.h"

#include "base/FileLock.h"
#include "base/StoragePlace.h"

#include <QDeadlineTimer>
#include <QTimer>

BackgroundSaver::BackgroundSaver(Target target, QObject* parent)
    : QObject(parent), m_target(std::move(target))
{
    m_retry = new QTimer(this);
    m_retry->setInterval(RetryMs);
    connect(m_retry, &QTimer::timeout, this, &BackgroundSaver::retry);
}

BackgroundSaver::~BackgroundSaver()
{
    // The game is closing: one last try, and no one left to tell.
    trySave(LockWaitMs);
}

bool BackgroundSaver::save()
{
    m_retry->stop();
    switch (trySave(LockWaitMs)) {
    case Outcome::Saved:
        return true;
    case Outcome::Busy:
        // 10000 / 250 gives 40 tries; a new save() starts the count afresh.
        m_retriesLeft = RetryLimitMs / RetryMs;
        m_retry->start();
        return false;
    case Outcome::Failed:
        emit failed();
        return false;
    }
    return false;
}

void BackgroundSaver::retry()
{
    // No waiting here: this runs on the timer, and blocking would stall the event loop.
    switch (trySave(0)) {
    case Outcome::Saved:
        m_retry->stop();
        emit saved();
        return;
    case Outcome::Busy:
        if (--m_retriesLeft > 0)
            return;
        break;
    case Outcome::Failed:
        break;
    }
    m_retry->stop();
    emit failed();
}

BackgroundSaver::Outcome BackgroundSaver::trySave(int waitMs)
{
    if (!m_target.pending())
        return Outcome::Saved;
    // One deadline covers all places, so falling back does not add another full wait.
    const QDeadlineTimer deadline(waitMs);
    QString place = m_target.place();
    for (;;) {
        const Outcome outcome = saveAt(place, int(deadline.remainingTime()));
        if (outcome != Outcome::Failed)
            return outcome;
        // Not there, then: the next place, in the end the user's own file.
        StoragePlace::markUnwritable(place);
        const QString next = m_target.place();
        // The same place again means nothing is left to fall back to; without this check the loop
        // would not end.
        if (next == place)
            return Outcome::Failed;
        place = next;
    }
}

BackgroundSaver::Outcome BackgroundSaver::saveAt(const QString& path, int waitMs)
{
    const FileLock lock(path, std::max(0, waitMs));
    switch (lock.state()) {
    case FileLock::State::Locked:
        return m_target.write(path) ? Outcome::Saved : Outcome::Failed;
    case FileLock::State::Busy:
        // Another account's game in a shared folder may hold it for as long
        // as it likes: the next place takes what is kept.
        return lock.isHeldByAnotherAccount() ? Outcome::Failed : Outcome::Busy;
    case FileLock::State::Unusable:
        return Outcome::Failed;
    }
    return Outcome::Failed;
}
