#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small files that tests write into their temporary application folder.
namespace Fixtures {

// A 16-bit mono PCM WAV of a sine tone; the last sample's bytes can be forced
// to 0x20 0x20 to show that no trimming cuts a sound short.
QByteArray wav(int sampleRate, double seconds, double frequency, bool endsInSpaces = false);

// A small one-colour JPEG or GIF picture.
QByteArray picture(const char* format, int width, int height, const QColor& colour);

} // namespace Fixtures
