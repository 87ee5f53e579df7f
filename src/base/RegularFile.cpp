#include "base/RegularFile.h"

#include "base/SafeFolder.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

std::optional<QByteArray> read(const QString& path, qsizetype maxBytes)
{
    // Non-blocking: opening a FIFO does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<QByteArray> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const qint64 expected = std::min<qint64>(maxBytes, info.st_size);
        bytes = SafeFolder::readAt(fd, 0, expected);
        // Cut while it was read, or a read error: not the file as it was.
        if (bytes->size() != expected)
            bytes.reset();
    }
    ::close(fd);
    return bytes;
}

} // namespace RegularFile
