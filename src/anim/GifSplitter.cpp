#include "anim/GifSplitter.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <array>

namespace {

const QByteArray kMarker("\x00\x21\xF9", 3);

// Shortest chunk the fixed-place reads fit in: K[4..5] for the delay, and for
// frames after the first also K[9..12] for the offset.
constexpr qsizetype kFirstChunkMin = 5;
constexpr qsizetype kOtherChunkMin = 12;

// The little-endian 16-bit number at position and the byte after it;
// positions count from 1.
int wordAt(QByteArrayView bytes, qsizetype position)
{
    return qFromLittleEndian<quint16>(bytes.data() + position - 1);
}

// Position (from 1) of the first marker at or after position from; 0 if none.
qsizetype findMarker(const QByteArray& data, qsizetype from)
{
    if (from > data.size())
        return 0;
    return data.indexOf(kMarker, from - 1) + 1;
}

} // namespace

bool GifSplitter::readChunk(int frameNumber, const QByteArray& header, QByteArrayView chunk,
                            Frame& frame)
{
    if (chunk.size() < (frameNumber == 1 ? kFirstChunkMin : kOtherChunkMin))
        return false;
    frame.bytes = header;
    frame.bytes.append(chunk);
    frame.delayMs = wordAt(chunk, 4) * 10;
    if (frameNumber > 1) {
        frame.left = wordAt(chunk, 9);
        frame.top = wordAt(chunk, 11);
    }
    return true;
}

QByteArray GifSplitter::header(const QByteArray& data)
{
    // With no marker this is D[1..1]; an empty file has no header at all.
    return data.left(findMarker(data, 1) + 1);
}

bool GifSplitter::walk(const QByteArray& data,
                       const std::function<bool(int frameNumber, QByteArrayView chunk)>& onChunk)
{
    const qsizetype length = data.size();
    const qsizetype first = findMarker(data, 1);

    int frameNumber = 0;
    int made = 0;
    const auto process = [&](qsizetype from, qsizetype size) {
        ++made;
        return onChunk(frameNumber, QByteArrayView(data).sliced(from - 2, size));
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
    const QByteArray head = header(data);
    result.failed = !walk(data, [&](int frameNumber, QByteArrayView chunk) {
        Frame frame;
        if (!readChunk(frameNumber, head, chunk, frame))
            return false;
        result.frames.push_back(std::move(frame));
        return true;
    });
    return result;
}

GifSplitter::Limits GifSplitter::limitsFor(QSize place)
{
    return Limits{place * MaxScreenFactor, MaxFrames, MaxBytes};
}

bool GifSplitter::withinLimits(const QByteArray& data, const Limits& limits)
{
    if (limits.bytes > 0 && data.size() > limits.bytes)
        return false;
    // Every frame stream repeats the header, so a long header costs once per frame.
    const qsizetype headerSize = header(data).size();
    int frames = 0;
    qsizetype bytes = 0;
    const auto within = [&] {
        return (limits.frames <= 0 || frames <= limits.frames) && (limits.bytes <= 0 || bytes <= limits.bytes);
    };
    walk(data, [&](int, QByteArrayView chunk) {
        ++frames;
        bytes += headerSize + chunk.size();
        return within();
    });
    return within();
}

bool GifSplitter::frameWithinLimits(const QByteArray& frameBytes, const Limits& limits)
{
    if (limits.screen.isEmpty())
        return true;
    // The logical screen, which Qt allocates and clears for the frame.
    constexpr qsizetype kScreenEnd = 10;
    if (frameBytes.size() >= kScreenEnd) {
        const QSize screen(wordAt(frameBytes, 7), wordAt(frameBytes, 9));
        if (screen.width() > limits.screen.width() || screen.height() > limits.screen.height())
            return false;
    }
    // The image Qt decodes: inside the same bounds, and its data no longer
    // than the pixels it fills.
    const ImageInfo image = firstImage(frameBytes);
    if (image.rect.isNull() || image.pixels < 0)
        return false;
    if (qint64(image.rect.x()) + image.rect.width() > limits.screen.width()
        || qint64(image.rect.y()) + image.rect.height() > limits.screen.height())
        return false;
    return image.pixels <= qint64(image.rect.width()) * image.rect.height() + SparePixels;
}

GifSplitter::Result GifSplitter::split(const QByteArray& data)
{
    return split(data, Limits{});
}

GifSplitter::Result GifSplitter::split(const QByteArray& data, const Limits& limits)
{
    Result result;
    if (!withinLimits(data, limits)) {
        result.failed = true;
        return result;
    }
    const QByteArray head = header(data);
    result.failed = !walk(data, [&](int frameNumber, QByteArrayView chunk) {
        Frame frame;
        if (!readChunk(frameNumber, head, chunk, frame) || !frameWithinLimits(frame.bytes, limits))
            return false;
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
    return firstImage(gif).rect;
}

namespace {

// The bytes of a GIF image's data sub-blocks, as a stream of LZW codes
// (least significant bit first). The data ends at an empty sub-block or at
// the end of the stream.
class CodeReader {
public:
    CodeReader(QByteArrayView gif, qsizetype pos) : m_gif(gif), m_pos(pos) {}

    // False at the end of the data.
    bool read(int width, int& code)
    {
        while (m_bits < width) {
            int byte = 0;
            if (!nextByte(byte))
                return false;
            m_buffer |= quint32(byte) << m_bits;
            m_bits += 8;
        }
        code = int(m_buffer & ((1u << width) - 1));
        m_buffer >>= width;
        m_bits -= width;
        return true;
    }

private:
    bool nextByte(int& byte)
    {
        if (m_blockLeft == 0) {
            if (m_pos >= m_gif.size())
                return false;
            m_blockLeft = static_cast<unsigned char>(m_gif[m_pos++]);
            if (m_blockLeft == 0)
                return false;
        }
        if (m_pos >= m_gif.size())
            return false;
        byte = static_cast<unsigned char>(m_gif[m_pos++]);
        --m_blockLeft;
        return true;
    }

    QByteArrayView m_gif;
    qsizetype m_pos;
    int m_blockLeft = 0;
    quint32 m_buffer = 0;
    int m_bits = 0;
};

// The number of pixels GIF LZW data starting at pos (its minimum code size
// byte) decodes to, from the lengths of the strings its codes stand for; -1
// for a code beyond the table or a minimum code size GIF does not allow.
qint64 lzwPixels(QByteArrayView gif, qsizetype pos)
{
    constexpr int kMaxCodes = 4096;
    constexpr int kMaxWidth = 12;
    if (pos >= gif.size())
        return 0;
    const int minimum = static_cast<unsigned char>(gif[pos]);
    if (minimum < 2 || minimum > 8)
        return -1;
    const int clear = 1 << minimum;
    const int end = clear + 1;

    std::array<int, kMaxCodes> length{};
    int width = minimum + 1;
    int next = clear + 2;
    int previous = -1;
    qint64 pixels = 0;
    const auto lengthOf = [&](int code) { return code < clear ? 1 : length[code]; };

    CodeReader codes(gif, pos + 1);
    int code = 0;
    while (codes.read(width, code)) {
        if (code == clear) {
            width = minimum + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            break;
        int stringLength = 0;
        if (previous < 0) {
            if (code > clear)
                return -1;
            stringLength = 1;
        } else if (code < next) {
            stringLength = lengthOf(code);
        } else if (code == next) {
            stringLength = lengthOf(previous) + 1;
        } else {
            return -1;
        }
        pixels += stringLength;
        if (previous >= 0 && next < kMaxCodes) {
            length[next] = lengthOf(previous) + 1;
            ++next;
            if (next == (1 << width) && width < kMaxWidth)
                ++width;
        }
        previous = code;
    }
    return pixels;
}

} // namespace

GifSplitter::ImageInfo GifSplitter::firstImage(QByteArrayView gif)
{
    constexpr qsizetype kScreenDescriptorEnd = 13; // "GIF89a" + 7 bytes
    constexpr qsizetype kImageDescriptorSize = 10;
    const qsizetype size = gif.size();
    if (size < kScreenDescriptorEnd)
        return {};
    const auto at = [&](qsizetype index) { return static_cast<unsigned char>(gif[index]); };
    const auto colourTableSize = [](int packed) { return (packed & 0x80) ? qsizetype(3) << ((packed & 0x07) + 1) : 0; };

    qsizetype pos = kScreenDescriptorEnd + colourTableSize(at(10));
    while (pos < size) {
        const int introducer = at(pos);
        if (introducer == 0x2C) {
            if (pos + 9 > size)
                return {};
            // wordAt counts from 1, pos from 0.
            ImageInfo image;
            image.rect = QRect(wordAt(gif, pos + 2), wordAt(gif, pos + 4), wordAt(gif, pos + 6),
                               wordAt(gif, pos + 8));
            const qsizetype data = pos + kImageDescriptorSize
                                   + (pos + 9 < size ? colourTableSize(at(pos + 9)) : 0);
            image.pixels = lzwPixels(gif, data);
            return image;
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
