#pragma once

#include <QByteArray>
#include <QString>

// A tune rendered once, by tools/render-tunes with the synthesizer and the
// soundfont the game plays live, into an Ogg Vorbis file beside its MIDI
// file. The rendering's name holds a digest of the MIDI bytes, so it plays
// only for the very tune it was made from; a changed or unknown tune has none
// and is synthesised live.
//
// The file holds the first pass, then one repeat (which starts with what
// still rings of the pass before), then the last notes ringing out. Its
// LOOPSTART and LOOPEND tags mark the repeat, so SDL2_mixer plays the tune
// as often as asked, seamlessly, and rings out after the last pass.
namespace ShippedRendering {

// "<name without .mid>-<16 hex digits of the SHA-256 of the MIDI bytes>.ogg".
QString fileNameFor(const QString& midiPath, const QByteArray& midi);

// The rendering's path; empty when there is none, or when its name leads to
// anything but a regular file of plausible size made from this tune. The
// music is read from the file as it plays, not held in memory.
QString find(const QString& midiPath, const QByteArray& midi);

// The longest shipped rendering is under 3 MB; a larger file is not one of ours.
inline constexpr qint64 MostBytes = 16 * 1024 * 1024;

} // namespace ShippedRendering
