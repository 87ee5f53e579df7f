#include "media/ShippedRendering.h"

#include "base/RegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

namespace {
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

QString find(const QString& midiPath, const QByteArray& midi)
{
    const QString path = QFileInfo(midiPath).dir().filePath(fileNameFor(midiPath, midi));
    qint64 size = 0;
    const int fd = RegularFile::open(path, &size);
    if (fd < 0)
        return {};
    ::close(fd);
    if (size > MostBytes)
        return {};
    // The digest is in the file's comments too, near its start: another
    // tune's rendering copied under this name does not play.
    const std::optional<QByteArray> start = RegularFile::read(path, kCommentsWithin);
    if (!start || !start->contains("TAFIXMIDI=" + digestOf(midi)))
        return {};
    return path;
}

} // namespace ShippedRendering
