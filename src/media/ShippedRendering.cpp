#include "media/ShippedRendering.h"

#include <QCryptographicHash>
#include <QFile>
#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The longest shipped rendering is under 3 MB; a larger file is not one of ours.
constexpr qint64 kMostBytes = 16 * 1024 * 1024;
// The comment header is the second Ogg page, within the first few kilobytes.
constexpr qsizetype kCommentsWithin = 64 * 1024;
} // namespace

namespace ShippedRendering {

namespace {
QByteArray digestOf(const QByteArray& midi)
{
    return QCryptographicHash::hash(midi, QCryptographicHash::Sha256).toHex().left(16);
}
} // namespace

QString fileNameFor(const QString& midiPath, const QByteArray& midi)
{
    return QFileInfo(midiPath).completeBaseName() + QLatin1Char('-') + QString::fromLatin1(digestOf(midi))
           + QStringLiteral(".ogg");
}

QByteArray find(const QString& midiPath, const QByteArray& midi)
{
    const QString path = QFileInfo(midiPath).dir().filePath(fileNameFor(midiPath, midi));
    // Non-blocking, so that a FIFO under the name cannot hold the game.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    QByteArray bytes;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 && info.st_size <= kMostBytes) {
        bytes.resize(qsizetype(info.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
            if (n <= 0)
                break;
            got += n;
        }
        // A file cut meanwhile plays what was read only if it is whole.
        if (got != bytes.size())
            bytes.clear();
    }
    ::close(fd);
    // The digest is in the file's comments too, near its start: another
    // tune's rendering copied under this name does not play.
    if (!bytes.left(kCommentsWithin).contains("TAFIXMIDI=" + digestOf(midi)))
        bytes.clear();
    return bytes;
}

} // namespace ShippedRendering
