// libFuzzer target: the dice animation's splitter on arbitrary bytes, under the
// limits the game sets for its animation's place (71x46 pixels), decoding
// every frame with Qt's GIF reader as the game does. Built and run by tools/fuzz-gif.

#include "anim/GifSplitter.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Qt finds its image plugins through the application object.
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                                     static_cast<qsizetype>(size));
    const GifSplitter::Limits limits = GifSplitter::limitsFor(QSize(71, 46));
    const GifSplitter::Result split = GifSplitter::split(bytes, limits);
    if (split.frames.empty())
        return 0;

    // Decoding can only stop earlier than cutting, never produce more frames,
    // and never more than the limits allow. (Cutting alone has no limits, so
    // it runs only on files the limits let through.)
    if (split.frames.size() > GifSplitter::cut(bytes).frames.size()
        || split.frames.size() > std::size_t(limits.frames))
        __builtin_trap();
    for (const GifSplitter::Frame& frame : split.frames) {
        if (frame.image.isNull() || frame.image.width() > limits.screen.width()
            || frame.image.height() > limits.screen.height())
            __builtin_trap();
    }
    return 0;
}
