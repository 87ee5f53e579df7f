#pragma once

// Small GIF files written byte by byte for the animation tests (Qt reads GIF
// but cannot write it). Four colours; every frame has a graphic control
// extension, so each frame after a looping extension or an image starts with
// the marker 00 21 F9.

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

namespace GifBytes {

struct Image {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    int delayCs = 0;      // hundredths of a second
    int transparent = -1; // colour index shown see-through, -1 for none
    QByteArray pixels;    // colour indices 0..3, row by row; empty: all colour 1
    bool compressed = false;
};

// The palette: 0 black, 1 red, 2 green, 3 blue.
inline QColor colour(int index)
{
    static const QColor palette[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 255, 0),
                                     QColor(0, 0, 255)};
    return palette[index & 3];
}

inline void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

// LZW codes (code, width in bits) packed into sub-blocks after the minimum code size 2.
inline QByteArray packCodes(const QList<std::pair<int, int>>& codes)
{
    QByteArray packed;
    quint32 accumulator = 0;
    int bits = 0;
    for (const auto& [code, width] : codes) {
        accumulator |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            packed.append(char(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    if (bits > 0)
        packed.append(char(accumulator & 0xFF));

    QByteArray out(1, char(2));
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

// Image data with minimum code size 2: a clear code before every second pixel
// keeps every code 3 bits wide, so no compression needs doing.
inline QByteArray imageData(const QByteArray& pixels)
{
    QList<std::pair<int, int>> codes;
    for (qsizetype k = 0; k < pixels.size(); ++k) {
        if (k % 2 == 0)
            codes.append({4, 3});
        codes.append({pixels.at(k) & 3, 3});
    }
    codes.append({5, 3});
    return packCodes(codes);
}

// The same pixels compressed as a GIF encoder does, so that a large picture
// takes few bytes.
inline QByteArray compressedImageData(const QByteArray& pixels)
{
    constexpr int clear = 4;
    constexpr int end = 5;
    QList<std::pair<int, int>> codes;
    QHash<quint32, int> table; // (prefix code << 2 | pixel) -> code
    int emitted = 0;           // codes since the last clear code
    // The width the decoder reads the next code with: it has added one entry
    // for each code after the first since the clear code.
    const auto width = [&] {
        const int size = 6 + std::max(emitted - 1, 0);
        int w = 3;
        while ((1 << w) <= size && w < 12)
            ++w;
        return w;
    };
    const auto put = [&](int code) {
        codes.append({code, width()});
        ++emitted;
    };
    codes.append({clear, 3});
    if (pixels.isEmpty()) {
        codes.append({end, 3});
        return packCodes(codes);
    }
    int prefix = pixels.at(0) & 3;
    for (qsizetype k = 1; k < pixels.size(); ++k) {
        const int pixel = pixels.at(k) & 3;
        const quint32 key = quint32(prefix) << 2 | quint32(pixel);
        const auto found = table.constFind(key);
        if (found != table.constEnd()) {
            prefix = found.value();
            continue;
        }
        put(prefix);
        table.insert(key, 6 + emitted - 1);
        if (6 + emitted >= 4000) {
            codes.append({clear, width()});
            table.clear();
            emitted = 0;
        }
        prefix = pixel;
    }
    put(prefix);
    codes.append({end, width()});
    return packCodes(codes);
}

inline QByteArray frame(const Image& image)
{
    QByteArray out("\x21\xF9\x04", 3);
    out.append(char(image.transparent >= 0 ? 0x01 : 0x00));
    appendWord(out, image.delayCs);
    out.append(char(image.transparent >= 0 ? image.transparent : 0));
    out.append(char(0));
    out.append(char(0x2C));
    appendWord(out, image.left);
    appendWord(out, image.top);
    appendWord(out, image.width);
    appendWord(out, image.height);
    out.append(char(0));
    const QByteArray pixels = image.pixels.isEmpty()
                                  ? QByteArray(image.width * image.height, char(1))
                                  : image.pixels;
    out.append(image.compressed ? compressedImageData(pixels) : imageData(pixels));
    return out;
}

// The file up to the first frame: header, screen, palette and (by default) the
// looping extension, whose terminator is the first marker's zero byte.
inline QByteArray head(int width, int height, bool loop = true)
{
    QByteArray out("GIF89a");
    appendWord(out, width);
    appendWord(out, height);
    out.append(char(0x81)); // global colour table of 4 entries
    out.append(char(0));
    out.append(char(0));
    for (int k = 0; k < 4; ++k) {
        const QColor c = colour(k);
        out.append(char(c.red()));
        out.append(char(c.green()));
        out.append(char(c.blue()));
    }
    if (loop)
        out.append(QByteArray("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19));
    return out;
}

inline QByteArray gif(int width, int height, const QList<Image>& images, bool loop = true)
{
    QByteArray out = head(width, height, loop);
    for (const Image& image : images)
        out.append(frame(image));
    out.append(char(0x3B));
    return out;
}

} // namespace GifBytes
