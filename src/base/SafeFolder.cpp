/*
 * Reads and replaces files relative to one folder descriptor, so the folder's path is resolved
 * only once, in the constructor. Both replace() and create() have writeTemporary() put the
 * complete bytes under a random name in the same folder, then give them the final name in one
 * step: a rename that may replace, or a hard link that may not. Reading goes through openFile(),
 * which checks what it has opened before handing out the descriptor. When the folder could not be
 * opened, m_fd stays -1 and the public methods that use the folder fail or do nothing.
 */
#include "base/SafeFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

QString lastError()
{
    return qt_error_string(errno);
}

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

SafeFolder::SafeFolder(const QString& path, bool make) : m_path(path)
{
    // With a link at the path nothing is made, and O_NOFOLLOW then makes the open below fail.
    if (make && !QFileInfo(path).isSymLink())
        QDir().mkpath(path); // a failure shows when the folder will not open

    m_fd = ::open(encoded(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

SafeFolder::~SafeFolder()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

SafeFolder::Kind SafeFolder::kind(const QString& name) const
{
    struct stat st {};
    if (m_fd < 0)
        return Kind::Other;
    // Only ENOENT counts as missing. Any other error gives Other, so replace() and create() refuse
    // the name instead of taking it as free.
    if (::fstatat(m_fd, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Missing : Kind::Other;
    if (S_ISREG(st.st_mode))
        return Kind::File;
    return S_ISLNK(st.st_mode) ? Kind::Link : Kind::Other;
}

bool SafeFolder::isWritable() const
{
    return m_fd >= 0 && ::faccessat(m_fd, ".", W_OK | X_OK, 0) == 0;
}

bool SafeFolder::isWritableFile(const QString& name) const
{
    struct stat st {};
    const QByteArray file = encoded(name);
    // The order matters: faccessat() with no flags follows links, so the entry must first have
    // proved to be a regular file. A mode of 0444 has no bit in common with 0222 and is refused
    // before access is asked for.
    return m_fd >= 0 && ::fstatat(m_fd, file.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISREG(st.st_mode) && (st.st_mode & 0222) != 0
           && ::faccessat(m_fd, file.constData(), W_OK, 0) == 0;
}

// The caller owns the descriptor and must close it. The mode counts only when flags contain
// O_CREAT.
int SafeFolder::openFile(const QString& name, int flags, mode_t mode) const
{
    if (m_fd < 0)
        return -1;
    const int fd = ::openat(m_fd, encoded(name).constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0)
        return -1;
    struct stat st {};
    // Asks the open descriptor, not the name, so the answer holds for the very file that was
    // opened, even if the name has since changed hands. A folder opened for reading is turned away
    // here.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QByteArray> SafeFolder::read(const QString& name, qsizetype maxBytes) const
{
    const int fd = openFile(name, O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes = readAt(fd, 0, maxBytes);
    ::close(fd);
    return bytes;
}

// A write() may take only part of the bytes: if 60 of 100 go, the next round offers the remaining
// 40. A result of 0 counts as failure, which also keeps the loop from running forever.
bool SafeFolder::writeAll(int fd, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// The whole maxBytes is allocated first and cut to what arrived: a 40-byte file read with a limit
// of 100 gives 40 bytes. An error ends the loop just as the end of the file does, so the bytes
// read so far are returned. pread() leaves the descriptor's own position alone.
QByteArray SafeFolder::readAt(int fd, qint64 offset, qint64 maxBytes)
{
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qint64 done = 0;
    while (done < maxBytes) {
        const ssize_t n = ::pread(fd, bytes.data() + done, size_t(maxBytes - done), off_t(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    bytes.truncate(done);
    return bytes;
}

bool SafeFolder::isTemporaryName(const QString& name, const QString& of)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    // The prefix test comes first because sliced() needs a name at least as long as the prefix.
    // For "scores", "scores.a1B2c3" leaves ".a1B2c3" and matches; "scores.bak" does not. The
    // pattern must keep in step with the names openTemporary() makes.
    return name.startsWith(of) && suffix.match(QStringView(name).sliced(of.size())).hasMatch();
}

// Needs an open folder, which replace() and create() check beforehand. Only a name already taken
// leads to another try; any other error ends the search at once.
int SafeFolder::openTemporary(const QString& name, QByteArray& temporaryName, QString* error) const
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryName = encoded(name) + '.';
        for (int k = 0; k < 6; ++k)
            temporaryName += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        // O_EXCL: never through a link, never over another file.
        const int fd = ::openat(m_fd, temporaryName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd < 0)
                setError(error, lastError());
            return fd;
        }
    }
    setError(error, QStringLiteral("no free name for a temporary file"));
    return -1;
}

// A mode of 0 leaves the permissions as openTemporary() made them, 0666 less the umask; any other
// is set with fchmod(), which the umask does not touch. Errors are recorded before close() and
// unlinkat(), as either may change errno. A failed close() also counts as a failed write, and the
// temporary file is then removed.
bool SafeFolder::writeTemporary(const QString& name, const QByteArray& bytes, mode_t mode,
                                 QByteArray& temporaryName, QString* error) const
{
    const int fd = openTemporary(name, temporaryName, error);
    if (fd < 0)
        return false;
    // Synced before the rename, so that a power cut never leaves an empty file.
    const bool written = (mode == 0 || ::fchmod(fd, mode) == 0) && writeAll(fd, bytes) && ::fdatasync(fd) == 0;
    if (!written)
        setError(error, errno == 0 ? QStringLiteral("short write") : lastError());
    const bool closed = ::close(fd) == 0;
    if (written && !closed)
        setError(error, lastError());
    if (!written || !closed) {
        ::unlinkat(m_fd, temporaryName.constData(), 0);
        return false;
    }
    return true;
}

bool SafeFolder::replace(const QString& name, const QByteArray& bytes, QString* error)
{
    if (m_fd < 0) {
        setError(error, QStringLiteral("the folder cannot be opened (missing, or a link)"));
        return false;
    }
    // Stays 0 for a new file. An existing file that gets past the check below has at least one
    // write bit, so its mode cannot be mistaken for 0.
    mode_t mode = 0;
    switch (kind(name)) {
    case Kind::Missing:
        break;
    case Kind::File: {
        if (!isWritableFile(name)) {
            setError(error, QStringLiteral("the file is read-only"));
            return false;
        }
        struct stat st {};
        if (::fstatat(m_fd, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            mode = st.st_mode & 07777; // the new file keeps the old one's permissions
        break;
    }
    case Kind::Link:
        setError(error, QStringLiteral("a symbolic link is in its place"));
        return false;
    case Kind::Other:
        setError(error, QStringLiteral("something other than a file is in its place"));
        return false;
    }

    QByteArray temporaryName;
    errno = 0;
    if (!writeTemporary(name, bytes, mode, temporaryName, error))
        return false;
    // rename() replaces whatever is at the name itself, a link included; it
    // never writes through one.
    if (::renameat(m_fd, temporaryName.constData(), m_fd, encoded(name).constData()) != 0) {
        setError(error, lastError());
        ::unlinkat(m_fd, temporaryName.constData(), 0);
        return false;
    }
    return true;
}

bool SafeFolder::create(const QString& name, const QByteArray& bytes, QString* error)
{
    if (m_fd < 0 || kind(name) != Kind::Missing) {
        setError(error, QStringLiteral("something is in its place already"));
        return false;
    }
    QByteArray temporaryName;
    errno = 0;
    if (!writeTemporary(name, bytes, 0, temporaryName, error))
        return false;
    // A hard link fails when the name is taken, so nothing is ever replaced.
    const bool linked = ::linkat(m_fd, temporaryName.constData(), m_fd, encoded(name).constData(), 0) == 0;
    // The temporary name goes either way: after a successful link the file lives on under its
    // final name, otherwise its last name is removed.
    if (!linked)
        setError(error, lastError());
    ::unlinkat(m_fd, temporaryName.constData(), 0);
    return linked;
}

void SafeFolder::removeLeftovers(const QString& name) const
{
    if (m_fd < 0)
        return;
    // closedir() closes the descriptor it was given, so it gets a duplicate and m_fd stays open.
    // Duplicates share one read position, hence the rewind before listing.
    const int listing = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (listing < 0)
        return;
    DIR* dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    ::rewinddir(dir);
    // At least one ".rmlock" is required, so the lock file itself, "<name>.lock", never matches.
    // The name is escaped because a dot in it would otherwise match any character.
    const QRegularExpression rmlocks(QStringLiteral("^%1\\.lock(\\.rmlock)+$")
                                         .arg(QRegularExpression::escape(name)));
    // Names are gathered first and removed after the listing is closed, so the folder does not
    // change while it is read. The raw bytes are kept, since a decoded name may not encode back to
    // the same ones.
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        const QString entryName = QFile::decodeName(entry->d_name);
        if (isTemporaryName(entryName, name) || rmlocks.match(entryName).hasMatch())
            leftovers << QByteArray(entry->d_name);
    }
    ::closedir(dir);
    for (const QByteArray& leftover : leftovers) {
        struct stat st {};
        if (::fstatat(m_fd, leftover.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(m_fd, leftover.constData(), 0);
    }
}
