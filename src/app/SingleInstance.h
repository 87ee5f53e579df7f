#pragma once

#include "app/StartupToken.h"

#include <QObject>
#include <QString>

#include <memory>

class FileLock;
class QSocketNotifier;

// One game per user and display. The first start holds a lock file and
// listens on a plain local socket beside it; a later start finds the lock
// held, knocks on the socket with its start-up token, so the running game can
// come to the front, and ends. The lock is the kernel's: a game that crashed
// never blocks the next start. Only a folder of the user's that nobody else
// may write to holds the check, only the user's own lock and socket count,
// and only a game of the same account hears the token; anything else, and
// the game runs without the check rather than not at all.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: a private folder of the user's, or empty when there is none (the
    // game then runs without the check); key: which display.
    SingleInstance(const QString& folder, const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the game to run. False when another game of
    // this account runs; it has then been asked to come to the front with the
    // token.
    bool claim(const StartupToken& token = {});

    // The user's runtime folder; without one, or when others may write to it,
    // a folder of the user's own under the temporary folder. Empty when that
    // cannot be had safely.
    static QString userFolder();
    // The same from given places: runtime is XDG_RUNTIME_DIR's value (may be
    // empty), temporary the temporary folder.
    static QString userFolder(const QString& runtime, const QString& temporary);
    // The display this process shows on, as part of a file name.
    static QString displayKey();

signals:
    // Another start of the game knocked, with its start-up token.
    void anotherStart(const StartupToken& token);

private:
    // Whether the folder is private; removes a lock or socket of another
    // account's at our names first.
    bool clearPlace() const;
    // Hands the token to the game that holds the lock; false when no game of
    // this account answers.
    bool knock(const StartupToken& token) const;
    void listen();
    void acceptKnocks();

    QString m_folder;
    QString m_base; // folder + "/tafix-" + key
    std::unique_ptr<FileLock> m_lock;
    int m_listener = -1;
    QSocketNotifier* m_notifier = nullptr;
};
