#include "anim/GifSplitter.h"

#include <QBuffer>
#include <QImageReader>

namespace {

const QByteArray kMarker("\x00\x21\xF9", 3);

// Shortest chunk the fixed-place reads fit in: K[4..5] for the delay, and for
// frames after the first also K[9..12] for the offset.
constexpr qsizetype kFirstChunkMin = 5;
constexpr qsizetype kOtherChunkMin = 12;

int byteAt(const QByteArray& bytes, qsizetype position)
{
    return static_cast<unsigned char>(bytes.at(position - 1)); // positions count from 1
}

// Position (from 1) of the first marker at or after position from; 0 if none.
qsizetype findMarker(const QByteArray& data, qsizetype from)
{
    if (from > data.size())
        return 0;
    return data.indexOf(kMarker, from - 1) + 1;
}

} // namespace

bool GifSplitter::readChunk(int frameNumber, const QByteArray& header, const QByteArray& chunk,
                            Frame& frame)
{
    if (chunk.size() < (frameNumber == 1 ? kFirstChunkMin : kOtherChunkMin))
        return false;
    frame.bytes = header + chunk;
    frame.delayMs = (byteAt(chunk, 5) * 256 + byteAt(chunk, 4)) * 10;
    if (frameNumber > 1) {
        frame.left = byteAt(chunk, 9) + 256 * byteAt(chunk, 10);
        frame.top = byteAt(chunk, 11) + 256 * byteAt(chunk, 12);
    }
    return true;
}

bool GifSplitter::walk(const QByteArray& data, const std::function<bool(Frame&)>& onFrame)
{
    const qsizetype length = data.size();
    const qsizetype first = findMarker(data, 1);
    // With no marker this is D[1..1]; an empty file has no header at all.
    const QByteArray header = data.left(first + 1);

    int frameNumber = 0;
    int made = 0;
    const auto process = [&](qsizetype from, qsizetype size) {
        Frame frame;
        ++made;
        return readChunk(frameNumber, header, data.mid(from - 2, size), frame) && onFrame(frame);
    };

    qsizetype start = first + 3;
    qsizetype next = 0;
    do {
        ++frameNumber;
        next = findMarker(data, start);
        if (next > 0) {
            const qsizetype end = next + 3;
            if (!process(start, end - start))
                return false;
            start = end;
        }
    } while (next > 0);

    if (start < length && !process(start, length - start))
        return false;
    // Nothing to show is no animation either (a file of three bytes or less, or
    // one that ends in its only marker).
    return made > 0;
}

GifSplitter::Result GifSplitter::cut(const QByteArray& data)
{
    Result result;
    result.failed = !walk(data, [&](Frame& frame) {
        result.frames.push_back(std::move(frame));
        return true;
    });
    return result;
}

GifSplitter::Result GifSplitter::split(const QByteArray& data)
{
    Result result;
    result.failed = !walk(data, [&](Frame& frame) {
        frame.image = decode(frame.bytes);
        if (frame.image.isNull())
            return false;
        // Only one frame's stream is held at a time: a file with many markers
        // behind a large header would otherwise need the header once per frame.
        frame.bytes = QByteArray();
        result.frames.push_back(std::move(frame));
        return true;
    });
    return result;
}

QImage GifSplitter::decode(const QByteArray& frameBytes)
{
    QByteArray bytes = frameBytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    // GIF only, never guessed: a stream that merely resembles another format
    // is not a frame.
    QImageReader reader(&buffer, "gif");
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return {};

    // Qt paints the frame into a picture of the logical screen's size at the
    // frame's own place; the element needs the frame alone, since it is moved
    // by the frame's offset itself.
    const QRect own = firstImageRect(frameBytes) & image.rect();
    if (!own.isEmpty() && own != image.rect())
        image = image.copy(own);
    return image;
}

QRect GifSplitter::firstImageRect(const QByteArray& gif)
{
    constexpr qsizetype kScreenDescriptorEnd = 13; // "GIF89a" + 7 bytes
    const qsizetype size = gif.size();
    if (size < kScreenDescriptorEnd)
        return {};
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(gif.at(index)); };

    qsizetype pos = kScreenDescriptorEnd;
    const int packed = at(10);
    if (packed & 0x80)
        pos += qsizetype(3) << ((packed & 0x07) + 1);

    while (pos < size) {
        const int introducer = at(pos);
        if (introducer == 0x2C) {
            if (pos + 9 > size)
                return {};
            const auto word = [&](qsizetype index) { return at(index) | (at(index + 1) << 8); };
            return QRect(word(pos + 1), word(pos + 3), word(pos + 5), word(pos + 7));
        }
        if (introducer != 0x21)
            return {};
        pos += 2; // introducer and label
        while (pos < size) {
            const int blockSize = at(pos);
            pos += 1 + blockSize;
            if (blockSize == 0)
                break;
        }
    }
    return {};
}
