#include "scores/ScoreSaver.h"

#include "base/Dialogs.h"
#include "scores/ScoreFile.h"
#include "base/FileLock.h"
#include "scores/ScoreTable.h"

#include <QDeadlineTimer>
#include <QTimer>

ScoreSaver::ScoreSaver(const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_folders(folders), m_dialogs(dialogs)
{
    m_retry = new QTimer(this);
    m_retry->setInterval(RetryMs);
    connect(m_retry, &QTimer::timeout, this, &ScoreSaver::retry);
}

ScoreSaver::~ScoreSaver()
{
    if (!m_kept.isEmpty())
        trySave(LockWaitMs);
}

void ScoreSaver::add(const Entry& entry)
{
    m_kept << entry;
}

bool ScoreSaver::isRetrying() const
{
    return m_retry->isActive();
}

bool ScoreSaver::save()
{
    m_retry->stop();
    switch (trySave(LockWaitMs)) {
    case Outcome::Saved:
        return true;
    case Outcome::Busy:
        m_retriesLeft = RetryLimitMs / RetryMs;
        m_retry->start();
        return false;
    case Outcome::Failed:
        tellPlayer();
        return false;
    }
    return false;
}

void ScoreSaver::retry()
{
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
    tellPlayer();
}

void ScoreSaver::tellPlayer()
{
    m_dialogs.MsgBox(tr("Je score kon niet bewaard worden."), Dialogs::Exclamation,
                     tr("OEPS ! EEN FOUT !"));
}

ScoreSaver::Outcome ScoreSaver::trySave(int waitMs)
{
    if (m_kept.isEmpty())
        return Outcome::Saved;
    const QDeadlineTimer deadline(waitMs);
    QString place = ScoreFile::path(m_folders);
    for (;;) {
        const Outcome outcome = saveAt(place, int(deadline.remainingTime()));
        if (outcome != Outcome::Failed)
            return outcome;
        // Not there, then: the next place path() gives, the user's own file.
        ScoreFile::markUnwritable(place);
        const QString next = ScoreFile::path(m_folders);
        if (next == place)
            return Outcome::Failed;
        place = next;
    }
}

ScoreSaver::Outcome ScoreSaver::saveAt(const QString& path, int waitMs)
{
    const FileLock lock(path, std::max(0, waitMs));
    switch (lock.state()) {
    case FileLock::State::Locked:
        break;
    case FileLock::State::Busy:
        return Outcome::Busy;
    case FileLock::State::Unusable:
        return Outcome::Failed;
    }
    ScoreTable table;
    ScoreFile::read(path, table);
    for (const Entry& entry : std::as_const(m_kept))
        table.VoegScoreToe(entry.name, entry.score, entry.level);
    if (!ScoreFile::write(path, table))
        return Outcome::Failed;
    m_kept.clear();
    return Outcome::Saved;
}
