#include "media/Geluid.h"

#include "base/Folders.h"
#include "base/RegularFile.h"

#include <QtEndian>

namespace Geluid {

namespace {
// A sound effect is short; a larger file is not one of ours.
constexpr qint64 kMaxSoundBytes = 16 * 1024 * 1024;

// The length a RIFF image declares for itself (8 + the RIFF chunk size), or 0.
qsizetype declaredLength(const QByteArray& image)
{
    if (image.size() < 8 || !image.startsWith("RIFF"))
        return 0;
    const quint32 size = qFromLittleEndian<quint32>(image.constData() + 4);
    return qsizetype(qMin<quint64>(quint64(size) + 8, quint64(image.size())));
}
} // namespace

QByteArray trimSpaces(const QByteArray& image)
{
    qsizetype begin = 0;
    qsizetype end = image.size();
    while (begin < end && image.at(begin) == ' ')
        ++begin;
    const qsizetype keep = declaredLength(image);
    while (end > begin && end > keep && image.at(end - 1) == ' ')
        --end;
    return image.mid(begin, end - begin);
}

QByteArray LaadGeluid(const Folders& folders, const QString& name)
{
    const std::optional<QByteArray> bytes
        = RegularFile::read(folders.inApplication(QStringLiteral("Geluid/") + name), kMaxSoundBytes + 1);
    if (!bytes || bytes->size() > kMaxSoundBytes)
        return {};
    return trimSpaces(*bytes);
}

} // namespace Geluid
