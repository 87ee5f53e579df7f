#pragma once

#include "media/SdlAudio.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <fluidsynth/types.h>

#include <cstdint>
#include <mutex>
#include <optional>

struct FluidApi;

// Renders MIDI tunes with FluidSynth straight into the music stream of the
// open audio device, as it plays. Driving FluidSynth ourselves lets us keep it
// small: samples load only once a note needs them, and 64 voices are plenty
// for the game's tunes.
class MidiSynth : public SdlAudio::MusicSource {
public:
    // What the music sounds like: the same on the device as in a rendering.
    struct Settings {
        QString soundFont;
        int rate = 44100;
        int channels = 2;
        double gain = 0;
        int voices = 0;
        bool operator==(const Settings&) const = default;
    };
    // As loud as SDL_mixer plays FluidSynth at full music volume.
    static constexpr double kGain = 1.2;
    static constexpr int kVoices = 64;

    // The settings for the open audio device; none without a device, without
    // FluidSynth, without a soundfont or for a device that takes another sample format.
    static std::optional<Settings> settingsForDevice();
    // A FluidSynth settings object for them; the caller deletes it.
    static fluid_settings_t* makeFluidSettings(const FluidApi& fluid, const Settings& settings);

    MidiSynth() = default;
    ~MidiSynth() override;
    MidiSynth(const MidiSynth&) = delete;
    MidiSynth& operator=(const MidiSynth&) = delete;

    // Makes the synthesizer for the audio device, once. False when there is
    // no device, no FluidSynth or no soundfont: the music stays silent.
    bool start();
    // The same for other settings, without a device: for rendering ahead.
    bool start(const Settings& settings);
    // Loads the soundfont, so that play starts at once.
    void prepare();
    // Plays the tune from its beginning, `times` times in a row.
    void play(const QByteArray& tune, int times);
    void stop();
    bool isPlaying() const override;
    // Frees the synthesizer.
    void shutdown();
    // Fills the stream with the music; silence when nothing plays.
    void render(std::uint8_t* stream, int length) override;
    // How many frames the tune has sounded since play().
    std::int64_t framesPlayed() const;
    // Whether notes still ring out.
    bool isSounding() const;
    // The tune's place in MIDI ticks; it starts again at 0 when the tune repeats.
    int tick() const;

private:
    void dropPlayer();
    void unloadSoundFont();

    const FluidApi* m_fluid = nullptr;
    bool m_failed = false;
    QString m_soundFontPath;
    int m_soundFontId = -1;
    int m_channels = 2;
    fluid_settings_t* m_settings = nullptr;
    fluid_synth_t* m_synth = nullptr;
    fluid_player_t* m_player = nullptr;
    std::int64_t m_framesPlayed = 0;
    // Held by the audio thread while it renders, and by us while the player changes.
    mutable std::mutex m_lock;
};
