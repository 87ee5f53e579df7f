#include "media/ShippedRendering.h"

#include "base/RegularFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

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
    // A file cut meanwhile plays nothing rather than a part.
    std::optional<QByteArray> read = RegularFile::read(path, kMostBytes + 1);
    QByteArray bytes = read && read->size() <= kMostBytes ? *std::move(read) : QByteArray();
    // The digest is in the file's comments too, near its start: another
    // tune's rendering copied under this name does not play.
    if (!bytes.left(kCommentsWithin).contains("TAFIXMIDI=" + digestOf(midi)))
        bytes.clear();
    return bytes;
}

} // namespace ShippedRendering
