#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

// Cuts an animated GIF into one single-frame GIF stream per frame, the way the
// dice animation has always been cut: no parsing of the block structure, only
// a search for the marker 00 21 F9 (a block terminator followed by the start
// of a graphic control extension) and fixed-place reads after each marker.
//
// With D the file's bytes (positions from 1), L its length and P the first
// marker (0 if none): the header is D[1..P+1]; each further marker Q found
// from S on gives the chunk D[S-1..Q+1], after which S = Q+3; when no marker is
// left and S < L, the last chunk is D[S-1..L-2]. A frame's stream is the header
// followed by its chunk; its delay and (after the first frame) its offset are
// read at fixed places in the chunk.
class GifSplitter {
public:
    struct Frame {
        QByteArray bytes; // the frame's own GIF stream; dropped by split() once decoded
        int delayMs = 0;
        int left = 0; // offset in pixels; always 0 for the first frame
        int top = 0;
        QImage image; // null until decoded
    };

    struct Result {
        std::vector<Frame> frames; // every frame made before a failure
        bool failed = false;
    };

    // How much a file may ask of the picture loader. Qt decodes every frame at
    // the size of the file's logical screen, and its LZW decoder walks every
    // pixel the data spells out, wanted or not; a small damaged file could
    // otherwise hold up the window for minutes. A file beyond any limit is
    // refused before a single frame is decoded.
    struct Limits {
        QSize screen;        // the largest logical screen and image extent; empty: any
        int frames = 0;      // the most frames; 0: any
        qsizetype bytes = 0; // the most bytes of all frame streams together; 0: any
    };
    static constexpr int MaxFrames = 64;
    // Each way, at the place's design size: the animation is drawn at three
    // times its shown size so that it stays sharp when the windows are zoomed.
    static constexpr int MaxScreenFactor = 3;
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    // A frame's image data may spell out this many pixels more than the image
    // holds (some encoders pad); beyond that it is refused.
    static constexpr qint64 SparePixels = 4096;

    // The limits for an animation shown in a place of this size in pixels: a
    // screen at most MaxScreenFactor times the place each way, at most
    // MaxFrames frames and MaxBytes bytes. At these limits the heaviest file
    // decodes in about 10 ms of CPU time.
    static Limits limitsFor(QSize place);

    // The first image of a GIF stream: its place and size from its image
    // descriptor (null when the stream has none before something unexpected),
    // and the number of pixels its LZW data decodes to up to its end code (-1
    // when the data uses a code that no decoder could know).
    struct ImageInfo {
        QRect rect;
        qint64 pixels = -1;
    };
    static ImageInfo firstImage(QByteArrayView gif);

    // The byte arithmetic alone: frames keep their bytes and get no image.
    // Fails when a chunk is too short for the bytes read from it, or when the
    // data yields no frame at all.
    static Result cut(const QByteArray& data);

    // Cuts and decodes; also fails at the first frame that does not decode,
    // and, without decoding anything, when the file is beyond the limits.
    static Result split(const QByteArray& data, const Limits& limits);
    static Result split(const QByteArray& data); // no limits

    // One frame's stream as a picture of the frame's own size, transparent
    // colour see-through. Null when Qt's GIF reader cannot make a picture of it.
    static QImage decode(const QByteArray& frameBytes);

    // The place and size of the first image in a GIF stream, from its image
    // descriptor; null when the stream has none before something unexpected.
    static QRect firstImageRect(const QByteArray& gif);

private:
    // Hands each chunk to onChunk in file order, with its frame number;
    // onChunk returns false to stop. False when the data failed or onChunk stopped.
    static bool walk(const QByteArray& data,
                     const std::function<bool(int frameNumber, QByteArrayView chunk)>& onChunk);
    static bool readChunk(int frameNumber, const QByteArray& header, QByteArrayView chunk,
                          Frame& frame);
    // Everything before the first marker and the marker's first two bytes.
    static QByteArray header(const QByteArray& data);
    // Whether the whole file keeps to the limits, before any decoding.
    static bool withinLimits(const QByteArray& data, const Limits& limits);
    // Whether one frame's stream keeps to the limits.
    static bool frameWithinLimits(const QByteArray& frameBytes, const Limits& limits);
};
