#include "app/SingleInstance.h"

#include "base/FileLock.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr int kKnockMs = 1000;
// A knock is a token or two; anything longer is not one of ours.
constexpr qsizetype kLongestKnock = 2048;
// A game that holds the lock listens a moment later.
constexpr int kConnectPollMs = 20;

// Whether a folder is ours and nobody else may add, rename or remove
// anything in it.
bool isPrivateFolder(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 022) == 0;
}

int openFolder(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The account at the other end of a connected local socket.
bool peerIsUs(int fd)
{
    ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool socketAddress(const QString& path, sockaddr_un& address)
{
    const QByteArray name = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return true;
}

// One knock being read: the other start writes its token and closes.
class Knock : public QObject {
public:
    Knock(int fd, SingleInstance* instance, std::function<void(const QByteArray&)> done)
        : QObject(instance), m_fd(fd), m_done(std::move(done))
    {
        m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &Knock::read);
        // A knock that never ends still counts, with what came so far.
        QTimer::singleShot(kKnockMs, this, &Knock::finish);
    }
    ~Knock() override { closeSocket(); }

private:
    void read()
    {
        if (m_finished)
            return;
        char buffer[512];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n > 0)
            m_message.append(buffer, n);
        if (n <= 0 || m_message.size() > kLongestKnock)
            finish();
    }
    void finish()
    {
        if (m_finished)
            return;
        m_finished = true;
        // Not a byte more: the other end learns at once that it was cut off.
        closeSocket();
        m_done(m_message.size() > kLongestKnock ? QByteArray() : m_message);
        deleteLater();
    }
    void closeSocket()
    {
        if (m_fd < 0)
            return;
        delete m_notifier;
        m_notifier = nullptr;
        ::close(m_fd);
        m_fd = -1;
    }

    int m_fd;
    QSocketNotifier* m_notifier = nullptr;
    std::function<void(const QByteArray&)> m_done;
    QByteArray m_message;
    bool m_finished = false;
};

} // namespace

SingleInstance::SingleInstance(const QString& folder, const QString& key, QObject* parent)
    : QObject(parent), m_folder(folder), m_base(folder + QStringLiteral("/tafix-") + key)
{
}

SingleInstance::~SingleInstance()
{
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_base + QStringLiteral(".socket")).constData());
    }
}

bool SingleInstance::claim(const StartupToken& token)
{
    // No safe folder: better a second game now and then than none at all.
    if (m_folder.isEmpty())
        return true;
    if (!clearPlace()) {
        qWarning().noquote() << "Tafix: not checking for a running game:" << m_folder
                             << "is not a private folder of this account";
        return true;
    }
    m_lock = std::make_unique<FileLock>(m_base, 0);
    switch (m_lock->state()) {
    case FileLock::State::Locked:
        listen();
        return true;
    case FileLock::State::Unusable:
        // No lock can be kept here (no such folder, no rights): run without one.
        m_lock.reset();
        return true;
    case FileLock::State::Busy:
        break;
    }
    m_lock.reset();
    if (knock(token))
        return false;
    // The lock is held but no game of ours answers: run rather than not at all.
    qWarning().noquote() << "Tafix: not checking for a running game: no game of this account answers at"
                         << m_base + QStringLiteral(".socket");
    return true;
}

bool SingleInstance::clearPlace() const
{
    const int folder = openFolder(m_folder);
    if (folder < 0)
        return false;
    bool usable = isPrivateFolder(folder);
    // Only we can add anything here now, but another account may have left a
    // lock and a socket of its own while the folder was open to it.
    const QString name = QFileInfo(m_base).fileName();
    for (const QString& entry : {FileLock::lockName(name), name + QStringLiteral(".socket")}) {
        const QByteArray encoded = QFile::encodeName(entry);
        struct stat st {};
        if (usable && ::fstatat(folder, encoded.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
            && st.st_uid != ::getuid())
            usable = ::unlinkat(folder, encoded.constData(), 0) == 0;
    }
    ::close(folder);
    return usable;
}

bool SingleInstance::knock(const StartupToken& token) const
{
    sockaddr_un address;
    if (!socketAddress(m_base + QStringLiteral(".socket"), address))
        return false;
    const QDeadlineTimer deadline(kKnockMs);
    for (;;) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return false;
        const timeval wait{kKnockMs / 1000, (kKnockMs % 1000) * 1000};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
            // The token is for our own game only, never for a socket of someone else's.
            const bool ours = peerIsUs(fd);
            if (ours) {
                const QByteArray message = token.toMessage();
                [[maybe_unused]] const ssize_t sent =
                    ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
            }
            ::close(fd);
            return ours;
        }
        ::close(fd);
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kConnectPollMs);
    }
}

void SingleInstance::listen()
{
    sockaddr_un address;
    const QString path = m_base + QStringLiteral(".socket");
    if (!socketAddress(path, address))
        return;
    // Holding the lock, any socket file here is a crashed game's.
    ::unlink(address.sun_path);
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (m_listener < 0)
        return;
    // Only this user may knock.
    const mode_t previous = ::umask(0077);
    const bool bound = ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previous);
    if (!bound || ::listen(m_listener, 8) != 0) {
        ::close(m_listener);
        m_listener = -1;
        return;
    }
    m_notifier = new QSocketNotifier(m_listener, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptKnocks);
}

void SingleInstance::acceptKnocks()
{
    for (;;) {
        const int fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        // Only later starts of this account.
        if (!peerIsUs(fd)) {
            ::close(fd);
            continue;
        }
        new Knock(fd, this, [this](const QByteArray& message) {
            emit anotherStart(StartupToken::fromMessage(message));
        });
    }
}

QString SingleInstance::userFolder()
{
    return userFolder(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
}

QString SingleInstance::userFolder(const QString& runtime, const QString& temporary)
{
    if (!runtime.isEmpty()) {
        const int fd = openFolder(runtime);
        const bool usable = fd >= 0 && isPrivateFolder(fd);
        if (fd >= 0)
            ::close(fd);
        // A runtime folder that others may write to is no place for the lock.
        if (usable)
            return runtime;
    }
    // A folder of our own under the shared temporary folder: made private, and
    // only used when it is a real folder of ours, never one another user put
    // there (in a sticky /tmp nobody else can move ours away afterwards).
    const QString own = temporary + QStringLiteral("/tafix-%1").arg(::getuid());
    const QByteArray name = QFile::encodeName(own);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    const int fd = openFolder(own);
    if (fd < 0)
        return {};
    struct stat st {};
    const bool ours = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid()
                      && ((st.st_mode & 0077) == 0 || ::fchmod(fd, 0700) == 0);
    ::close(fd);
    return ours ? own : QString();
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
