#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

// Small files that tests write into their temporary application folder.
namespace Fixtures {

// The whole file, or nothing when it cannot be read.
QByteArray fileBytes(const QString& path);
// Replaces the file with bytes; false when not all of them were written.
bool putFile(const QString& path, const QByteArray& bytes);
// Puts something other than a regular file at path, as a hostile
// environment leaves it: "FIFO", "link to a FIFO", "link to /dev/zero",
// "link to /dev/urandom" or "folder". False when it could not be made.
bool putOddFile(const QString& path, const QString& what);

// A 16-bit mono PCM WAV of a sine tone; the last sample's bytes can be forced
// to 0x20 0x20 to show that no trimming cuts a sound short.
QByteArray wav(int sampleRate, double seconds, double frequency, bool endsInSpaces = false);

// A format-0 MIDI file with one track of the given events (hex, spaces
// allowed), 96 ticks a beat; an end-of-track event is added.
QByteArray midi(const char* trackEventsHex);

// A tiny soundfont: presets "Piano" (bank 0, program 0, instrument 0),
// "Violin" (0:40, instruments 1 and 2) and "Drums" (128:0, instrument 2),
// each instrument zone playing sample 0 of one short sample.
QByteArray soundFont();

// A small one-colour JPEG or GIF picture.
QByteArray picture(const char* format, int width, int height, const QColor& colour);

} // namespace Fixtures
