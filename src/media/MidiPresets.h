#pragma once

#include <QByteArray>
#include <QList>

#include <compare>
#include <optional>

// One instrument of a soundfont, as a MIDI channel selects it.
struct SoundFontPreset {
    int bank = 0;
    int program = 0;
    auto operator<=>(const SoundFontPreset&) const = default;
};

// The presets a standard MIDI file can make FluidSynth use, so that only
// those need loading from the soundfont.
namespace MidiPresets {

// The bank the tenth channel plays its drums from.
constexpr int kDrumBank = 128;

// Every preset the tune's bank selects and program changes can reach, with
// the ones FluidSynth falls back to when a preset is missing, and the piano
// and drum kit that every channel starts with. Sorted, without repeats.
// A damaged tune gives what could be read before the damage.
QList<SoundFontPreset> usedBy(const QByteArray& midi);

} // namespace MidiPresets
