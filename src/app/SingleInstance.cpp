#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QStandardPaths>

#include <unistd.h>

namespace {
constexpr int kKnockMs = 1000;
}

SingleInstance::SingleInstance(const QString& folder, const QString& key, QObject* parent)
    : QObject(parent),
      m_socketPath(folder + QStringLiteral("/tafix-") + key + QStringLiteral(".socket")),
      m_lock(folder + QStringLiteral("/tafix-") + key + QStringLiteral(".lock"))
{
    // Only a lock whose process is gone counts as stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::claim()
{
    if (m_lock.tryLock(0)) {
        // A socket file left by a crashed game would stop the listening.
        QLocalServer::removeServer(m_socketPath);
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* knock = m_server->nextPendingConnection()) {
                knock->disconnectFromServer();
                knock->deleteLater();
                emit anotherStart();
            }
        });
        m_server->listen(m_socketPath);
        return true;
    }
    if (m_lock.error() != QLockFile::LockFailedError) {
        // No lock can be kept here (no such folder, no rights): run without one.
        return true;
    }
    QLocalSocket knock;
    knock.connectToServer(m_socketPath);
    knock.waitForConnected(kKnockMs);
    return false;
}

QString SingleInstance::userFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    // Still one folder per user: another user's lock must not stop this one.
    const QString own = QDir::tempPath() + QStringLiteral("/tafix-%1").arg(getuid());
    QDir().mkpath(own);
    return own;
}

QString SingleInstance::displayKey()
{
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = QStringLiteral("geen-scherm");
    // ":0.0" and "wayland-0" become parts of a file name.
    return display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
}
