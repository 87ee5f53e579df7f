#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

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

    // The byte arithmetic alone: frames keep their bytes and get no image.
    // Fails when a chunk is too short for the bytes read from it, or when the
    // data yields no frame at all.
    static Result cut(const QByteArray& data);

    // Cuts and decodes; also fails at the first frame that does not decode.
    static Result split(const QByteArray& data);

    // One frame's stream as a picture of the frame's own size, transparent
    // colour see-through. Null when Qt's GIF reader cannot make a picture of it.
    static QImage decode(const QByteArray& frameBytes);

    // The place and size of the first image in a GIF stream, from its image
    // descriptor; null when the stream has none before something unexpected.
    static QRect firstImageRect(const QByteArray& gif);

private:
    // Hands each frame to onFrame in file order; onFrame returns false to stop.
    // False when the data failed or onFrame stopped.
    static bool walk(const QByteArray& data, const std::function<bool(Frame&)>& onFrame);
    static bool readChunk(int frameNumber, const QByteArray& header, const QByteArray& chunk,
                          Frame& frame);
};
