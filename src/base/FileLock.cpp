#include "base/FileLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kPollMs = 10;

} // namespace

FileLock::FileLock(const QString& filePath, int timeoutMs)
    : m_name(lockName(QFileInfo(filePath).fileName())),
      m_folder(QFileInfo(filePath).path())
{
    const QDeadlineTimer deadline(timeoutMs);
    m_state = tryOnce();
    while (m_state == State::Busy && !deadline.hasExpired()) {
        QThread::msleep(std::min<qint64>(kPollMs, std::max<qint64>(1, deadline.remainingTime())));
        m_state = tryOnce();
    }
    if (m_state == State::Locked) {
        // The lock's owner as older copies of the game read it: process id,
        // program name and host, one a line.
        const QByteArray owner = QByteArray::number(QCoreApplication::applicationPid()) + '\n'
                                 + QCoreApplication::applicationName().toUtf8() + '\n'
                                 + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(m_fd, 0) == 0) {
            [[maybe_unused]] const ssize_t written = ::pwrite(m_fd, owner.constData(), size_t(owner.size()), 0);
        }
        // Nobody else writes here while we hold the lock: what is left of a
        // killed writer can go.
        m_folder.removeLeftovers(QFileInfo(filePath).fileName());
        return;
    }
    // A lock found busy by a single try without waiting is no news.
    if (m_state == State::Busy && timeoutMs <= 0)
        return;
    qWarning().noquote() << "Tafix: cannot lock" << filePath
                         << (isHeldByAnotherAccount() ? "- another account holds the lock"
                             : m_state == State::Busy ? "- another copy of the game holds the lock"
                                                      : "- the lock cannot be made there");
}

FileLock::~FileLock()
{
    if (m_fd < 0)
        return;
    // Removed while still held, and only if it is still the file we locked.
    if (m_state == State::Locked && isStillOurFile())
        ::unlinkat(m_folder.fd(), QFile::encodeName(m_name).constData(), 0);
    ::close(m_fd);
}

bool FileLock::isStillOurFile() const
{
    struct stat held {};
    struct stat named {};
    return ::fstat(m_fd, &held) == 0
           && ::fstatat(m_folder.fd(), QFile::encodeName(m_name).constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

FileLock::State FileLock::tryOnce()
{
    // The holder before us may remove the file between our open and our lock;
    // the lock is then on a file nobody else will see, and we open it anew.
    constexpr int kReopens = 3;
    State state = State::Busy;
    for (int attempt = 0; attempt < kReopens && state == State::Busy; ++attempt) {
        state = lockFile();
        if (state == State::Locked && !isStillOurFile()) {
            ::close(m_fd);
            m_fd = -1;
            state = State::Busy;
        } else if (state != State::Locked) {
            break;
        }
    }
    return state;
}

FileLock::State FileLock::lockFile()
{
    // Never through a link, never stuck on a FIFO, never anything but a file.
    const int fd = m_folder.openFile(m_name, O_RDWR | O_CREAT);
    if (fd < 0)
        return State::Unusable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        struct stat st {};
        m_otherAccount = ::fstat(fd, &st) == 0 && st.st_uid != ::geteuid();
        ::close(fd);
        return error == EWOULDBLOCK || error == EINTR ? State::Busy : State::Unusable;
    }
    m_fd = fd;
    return State::Locked;
}
