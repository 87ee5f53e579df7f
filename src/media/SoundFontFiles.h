#pragma once

#include <QByteArray>

#include <fluidsynth/types.h>

#include <memory>

class SoundFontSubset;
struct FluidApi;

// Lets FluidSynth open cut-down soundfonts by name. FluidSynth reads a
// soundfont through file functions of the loader; ours serve a published
// subset under its name, and any other name as an ordinary file.
namespace SoundFontFiles {

// The name FluidSynth can load `subset` by, until it is withdrawn.
QByteArray publish(std::shared_ptr<const SoundFontSubset> subset);
void withdraw(const QByteArray& name);

// Puts our loader in front of the synthesizer's own.
bool addLoader(const FluidApi& fluid, fluid_synth_t* synth, fluid_settings_t* settings);

} // namespace SoundFontFiles
