#include "base/RegularFile.h"

#include "base/SafeFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

int open(const QString& path, qint64* size)
{
    // Non-blocking: opening a FIFO does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    if (size)
        *size = info.st_size;
    return fd;
}

std::optional<QByteArray> read(const QString& path, qsizetype maxBytes)
{
    qint64 size = 0;
    const int fd = open(path, &size);
    if (fd < 0)
        return std::nullopt;
    const qint64 expected = std::min<qint64>(maxBytes, size);
    std::optional<QByteArray> bytes = SafeFolder::readAt(fd, 0, expected);
    // Cut while it was read, or a read error: not the file as it was.
    if (bytes->size() != expected)
        bytes.reset();
    ::close(fd);
    return bytes;
}

} // namespace RegularFile
