#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTimer;

// Brings what a file keeps for the player (scores, finished series) to disk,
// under the file's lock, without holding the game up.
//
// Each save takes the lock of the file at target.place() and lets
// target.write() bring everything kept into it. When the file cannot be
// written there (the lock cannot be made, another account holds it, or the
// write fails), that place is passed over for the rest of the run and the
// next place target.place() gives is tried, up to the user's own file.
//
// The game never waits long for the lock: when another copy holds it past
// LockWaitMs, the save goes on in the background, a try every RetryMs, and
// saved() says when it is done. If the lock stays held for RetryLimitMs, or
// no place can be written, failed() says so, and what was kept waits for the
// next save. Whatever is still kept when the saver goes gets one last try.
class BackgroundSaver : public QObject {
    Q_OBJECT
public:
    static constexpr int LockWaitMs = 500;
    static constexpr int RetryMs = 250;
    static constexpr int RetryLimitMs = 10000;

    struct Target {
        // Where the file belongs now.
        std::function<QString()> place;
        // Whether anything is kept that is not on disk yet.
        std::function<bool()> pending;
        // Called under the lock of the file at path: writes what is kept and
        // forgets it. False when the write failed; the file must then be as
        // it was.
        std::function<bool(const QString& path)> write;
    };

    explicit BackgroundSaver(Target target, QObject* parent = nullptr);
    ~BackgroundSaver() override;

    // Saves what is kept. True when it is on disk now; false when failed() was
    // sent, or when the save goes on in the background.
    bool save();

signals:
    // A save in the background brought what was kept to disk.
    void saved();
    // What was kept could not be saved.
    void failed();

private:
    enum class Outcome { Saved, Busy, Failed };
    Outcome trySave(int waitMs);
    Outcome saveAt(const QString& path, int waitMs);
    void retry();

    Target m_target;
    QTimer* m_retry = nullptr;
    int m_retriesLeft = 0;
};
