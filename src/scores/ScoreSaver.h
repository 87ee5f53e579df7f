#pragma once

#include "base/Folders.h"

#include <QList>
#include <QObject>
#include <QString>

class Dialogs;
class QTimer;

// Brings the scores of finished series into the score file, or tells the
// player that it could not. A score is kept until it is on disk.
//
// Each save takes the file's lock, reads the file, inserts every kept score
// and writes the file, so that a score never goes in without the lock. When
// the file cannot be written where it belongs (a read-only file, a link or a
// folder in its place, a failed write), the same is done with the user's own
// score file. Only when that fails too does a message box say so.
//
// The game never waits long for the lock: when another copy holds it past
// LockWaitMs, the save goes on in the background, a try every RetryMs, and
// saved() says when the scores are on disk. If the lock stays held for
// RetryLimitMs, the player is told, and the scores wait for the next save.
class ScoreSaver : public QObject {
    Q_OBJECT
public:
    struct Entry {
        QString name;
        double score = 0;
        double level = 0;
    };

    static constexpr int LockWaitMs = 500;
    static constexpr int RetryMs = 250;
    static constexpr int RetryLimitMs = 10000;

    ScoreSaver(const Folders& folders, Dialogs& dialogs, QObject* parent = nullptr);
    // Kept scores get one last try, without a message.
    ~ScoreSaver() override;

    // Keeps a score until a save brings it to disk.
    void add(const Entry& entry);
    // Saves every kept score. True when they are all on disk now; false when
    // the player was told they could not be saved, or when the save goes on
    // in the background.
    bool save();

    int kept() const { return int(m_kept.size()); }
    bool isRetrying() const;

signals:
    // A save in the background brought the kept scores to disk.
    void saved();

private:
    enum class Outcome { Saved, Busy, Failed };
    Outcome trySave(int waitMs);
    Outcome saveAt(const QString& path, int waitMs);
    void retry();
    void tellPlayer();

    Folders m_folders;
    Dialogs& m_dialogs;
    QList<Entry> m_kept;
    QTimer* m_retry = nullptr;
    int m_retriesLeft = 0;
};
