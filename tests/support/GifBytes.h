#pragma once

// Small GIF files written byte by byte for the animation tests (Qt reads GIF
// but cannot write it). Four colours; every frame has a graphic control
// extension, so each frame after a looping extension or an image starts with
// the marker 00 21 F9.

#include <QByteArray>
#include <QColor>
#include <QList>

namespace GifBytes {

struct Image {
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    int delayCs = 0;      // hundredths of a second
    int transparent = -1; // colour index shown see-through, -1 for none
    QByteArray pixels;    // colour indices 0..3, row by row; empty: all colour 1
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

// Image data with minimum code size 2: a clear code before every second pixel
// keeps every code 3 bits wide, so no compression needs doing.
inline QByteArray imageData(const QByteArray& pixels)
{
    QList<int> codes;
    for (qsizetype k = 0; k < pixels.size(); ++k) {
        if (k % 2 == 0)
            codes << 4;
        codes << (pixels.at(k) & 3);
    }
    codes << 5;

    QByteArray packed;
    int accumulator = 0;
    int bits = 0;
    for (const int code : codes) {
        accumulator |= code << bits;
        bits += 3;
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
    out.append(imageData(pixels));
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
