#include "history/ClassWriter.h"

#include "base/FileLock.h"
#include "base/SafeFolder.h"
#include "history/ClassChoice.h"
#include "history/ClassFolder.h"
#include "history/ClassLine.h"
#include "history/DiplomaFile.h"

#include <QtDebug>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How long a series waits for another copy of the game writing the same file.
constexpr int kLockWaitMs = 2000;
// What is compared of a file's end to see that it is as it was left.
constexpr qint64 kTailBytes = 64;

bool isWriteRefusal(int error)
{
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

ClassWriter::ClassWriter(QString folder, QString fileName, QString lockPath)
    : m_folder(std::move(folder)), m_fileName(std::move(fileName)), m_lockPath(std::move(lockPath))
{
}

ClassWriter::Outcome ClassWriter::send(const QList<SeriesRecord>& records)
{
    const FileLock lock(m_lockPath, kLockWaitMs);
    if (lock.state() == FileLock::State::Busy)
        return Outcome::Busy;
    // A lock that cannot be made on this PC (no room in the user's folder)
    // only matters to a second copy under the same account: write without it.
    return sendLocked(records);
}

ClassWriter::Outcome ClassWriter::sendLocked(const QList<SeriesRecord>& records)
{
    const QString path = ClassFolder::resolved(m_folder);
    if (path.isEmpty())
        return Outcome::NoFolder;
    const SafeFolder folder(path);
    if (!folder.isOpen())
        return Outcome::NoFolder;
    const int fd = folder.openFile(m_fileName, O_RDWR | O_CREAT | O_APPEND, 0644);
    if (fd < 0)
        return isWriteRefusal(errno) || folder.kind(m_fileName) != SafeFolder::Kind::Missing ? Outcome::Unwritable
                                                                                              : Outcome::Failed;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !catchUpWith(fd, st.st_size)) {
        ::close(fd);
        m_knownSize = -1;
        return Outcome::Failed;
    }
    QByteArray lines;
    QList<QByteArray> sent;
    for (const SeriesRecord& record : records) {
        const QByteArray id = ClassLine::idOf(record);
        if (m_ids.contains(id) || sent.contains(id))
            continue;
        lines += ClassLine::toLine(record);
        sent << id;
    }
    if (sent.isEmpty()) {
        ::close(fd);
        return Outcome::Sent;
    }
    QByteArray bytes;
    if (st.st_size == 0) {
        bytes = ClassLine::header();
    } else if (m_knownTail.endsWith('\r')) {
        bytes = "\n";
    } else if (!m_knownTail.endsWith('\n')) {
        // A line torn when the share was cut: closed here, it fails its check.
        bytes = "\r\n";
    }
    bytes += lines;
    // The write must have reached the share before the series count as sent;
    // one that did but was not confirmed is sent again, and its id keeps it
    // from being counted twice.
    errno = 0;
    if (!SafeFolder::writeAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno;
        qWarning().noquote() << "Tafix: cannot write to the class folder" << path << "-" << qt_error_string(error);
        [[maybe_unused]] const int undone = ::ftruncate(fd, st.st_size);
        ::close(fd);
        m_knownSize = -1;
        return isWriteRefusal(error) ? Outcome::Unwritable : Outcome::Failed;
    }
    ::close(fd);
    for (const QByteArray& id : sent)
        m_ids.insert(id);
    m_knownSize = st.st_size + bytes.size();
    m_knownTail = bytes.right(kTailBytes);
    if (m_knownTail.size() < kTailBytes)
        m_knownSize = -1; // too little to compare: read it again next time
    return Outcome::Sent;
}

bool ClassWriter::catchUpWith(int fd, qint64 size)
{
    if (m_knownSize == size
        && SafeFolder::readAt(fd, size - m_knownTail.size(), m_knownTail.size()) == m_knownTail)
        return true;
    // Not as we left it, or not read yet: what it holds now.
    const qint64 from = std::max<qint64>(0, size - ClassFolder::MaxFileBytes);
    QByteArray bytes = SafeFolder::readAt(fd, from, size - from);
    if (bytes.size() != size - from)
        return false;
    m_knownTail = bytes.right(kTailBytes);
    if (from > 0)
        bytes.remove(0, bytes.indexOf('\n') + 1);
    // A torn last line is no series: it stays out of the ids.
    const qsizetype whole = bytes.lastIndexOf('\n') + 1;
    m_ids.clear();
    for (const QByteArray& id : ClassLine::ids(QByteArrayView(bytes).first(whole)))
        m_ids.insert(id);
    m_knownSize = size;
    return true;
}

ClassWriter::Outcome ClassWriter::writeChoice(const QString& folder, const QString& fileName,
                                              const ClassChoice& choice)
{
    return replaceFile(folder, fileName, [&choice](const SafeFolder&) { return choice.toText(); });
}

ClassWriter::Outcome ClassWriter::writeDiplomas(const QString& folder, const QString& fileName,
                                                const QList<Diploma>& diplomas)
{
    return replaceFile(folder, fileName, [&](const SafeFolder& safe) -> std::optional<QByteArray> {
        // What the file holds stays: a diploma once earned is kept, even when
        // the local file can't be read for a moment.
        QList<Diploma> all = diplomas;
        const std::optional<QByteArray> old = safe.read(fileName, DiplomaFile::MaxBytes + 1);
        if (old && old->size() <= DiplomaFile::MaxBytes && DiplomaFile::startsAsOne(*old))
            all += DiplomaFile::parse(*old);
        const QList<Diploma> united = DiplomaFile::united(all);
        const QByteArray bytes = DiplomaFile::toText(united);
        // A copy already there is not written again, nor an empty one made: a
        // sync tool then has nothing new to carry.
        if (old == bytes || (!old && united.isEmpty()))
            return std::nullopt;
        return bytes;
    });
}

ClassWriter::Outcome ClassWriter::replaceFile(const QString& folder, const QString& fileName,
                                              const std::function<std::optional<QByteArray>(const SafeFolder&)>& bytesFor)
{
    const QString path = ClassFolder::resolved(folder);
    if (path.isEmpty())
        return Outcome::NoFolder;
    SafeFolder safe(path);
    if (!safe.isOpen())
        return Outcome::NoFolder;
    const std::optional<QByteArray> bytes = bytesFor(safe);
    if (!bytes)
        return Outcome::Sent;
    QString error;
    if (safe.replace(fileName, *bytes, &error))
        return Outcome::Sent;
    qWarning().noquote() << "Tafix: cannot write" << fileName << "in the class folder" << path << "-" << error;
    return safe.isWritable() ? Outcome::Failed : Outcome::Unwritable;
}
