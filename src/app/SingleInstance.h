#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

// One game per user and display. The first start holds a lock file and
// listens on a local socket beside it; a later start finds the lock, knocks
// on the socket so the running game comes to the front, and ends. The lock
// of a game that crashed names a process that is gone, so it never blocks.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: a private folder of the user's; key: which display.
    SingleInstance(const QString& folder, const QString& key, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process is the game to run. False when another game
    // runs; it has then been asked to come to the front.
    bool claim();

    // The user's runtime folder and the display this process shows on.
    static QString userFolder();
    static QString displayKey();

signals:
    // Another start of the game knocked.
    void anotherStart();

private:
    QString m_socketPath;
    QLockFile m_lock;
    QLocalServer* m_server = nullptr;
};
