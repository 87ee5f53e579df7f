#pragma once

#include "media/MidiPresets.h"
#include "media/SdlAudio.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <fluidsynth/types.h>

#include <cstdint>
#include <mutex>

struct FluidApi;

// Renders MIDI tunes with FluidSynth straight into the music stream of the
// open audio device. Driving FluidSynth ourselves lets us keep it small: only
// the instruments a tune uses are loaded from the soundfont, their samples
// only once a note needs them, and 64 voices are plenty for the game's tunes.
class MidiSynth : public SdlAudio::MusicSource {
public:
    MidiSynth() = default;
    ~MidiSynth() override;
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Makes the synthesizer and joins the audio device, once. False when
    // there is no device, no FluidSynth or no soundfont: the music stays silent.
    bool start();
    // Loads the instruments the tune needs from the soundfont, in place of
    // those of the tune before.
    void prepare(const QByteArray& tune);
    // Plays the tune from its beginning, `times` times in a row.
    void play(const QByteArray& tune, int times);
    void stop();
    bool isPlaying() const override;
    // Leaves the audio device and frees the synthesizer.
    void shutdown();

private:
    void render(std::uint8_t* stream, int length) override;
    void dropPlayer();
    void unloadSoundFont();

    const FluidApi* m_fluid = nullptr;
    bool m_failed = false;
    QString m_soundFontPath;
    int m_soundFontId = -1;
    QByteArray m_soundFontName;           // the cut-down soundfont's name; empty when whole
    QList<SoundFontPreset> m_loadedPresets; // what the cut-down soundfont holds
    int m_channels = 2;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_player_t* m_player = nullptr;
    // Held by the audio thread while it renders, and by us while the player changes.
    mutable std::mutex m_lock;
};
