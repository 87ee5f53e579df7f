#include "Fixtures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cmath>

namespace Fixtures {

namespace {
void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}
} // namespace

QByteArray wav(int sampleRate, double seconds, double frequency, bool endsInSpaces)
{
    const int samples = int(sampleRate * seconds);
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        put16(data, quint16(qint16(12000 * std::sin(2 * M_PI * frequency * i / sampleRate))));
    if (endsInSpaces && data.size() >= 2) {
        data[data.size() - 1] = ' ';
        data[data.size() - 2] = ' ';
    }
    QByteArray out("RIFF");
    put32(out, quint32(36 + data.size()));
    out.append("WAVEfmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, quint32(sampleRate));
    put32(out, quint32(sampleRate * 2));
    put16(out, 2);
    put16(out, 16);
    out.append("data");
    put32(out, quint32(data.size()));
    out.append(data);
    return out;
}

QByteArray picture(const char* format, int width, int height, const QColor& colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt writes no GIF; a PNG under a .gif name loads just the same.
    image.save(&buffer, qstrcmp(format, "GIF") == 0 ? "PNG" : format);
    return bytes;
}

} // namespace Fixtures
