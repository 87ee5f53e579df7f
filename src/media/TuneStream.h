#pragma once

#include "media/SdlAudio.h"

#include <cstdint>
#include <memory>
#include <mutex>

class MidiSynth;
class RenderedTune;

// The music stream of the audio device: a rendering of the tune when there is
// one, otherwise the live synthesizer. A rendering that becomes ready while
// the synthesizer plays takes over at the same place of the tune, between two
// buffers of the device, so the child hears no seam.
class TuneStream : public SdlAudio::MusicSource {
public:
    explicit TuneStream(MidiSynth& live) : m_live(live) {}

    // Plays the rendering from its start, `times` passes.
    void playRendered(std::shared_ptr<const RenderedTune> tune, int times);
    // The rendering takes over from the synthesizer where it is, if it still plays.
    void takeOver(std::shared_ptr<const RenderedTune> tune, int times);
    // Counts as playing until play or stop comes: a rendering is being checked.
    void hold();
    // Stops the rendering; the synthesizer is stopped by its owner.
    void stop();
    bool isPlaying() const override;
    void render(std::uint8_t* stream, int length) override;

private:
    MidiSynth& m_live;
    mutable std::mutex m_lock;
    std::shared_ptr<const RenderedTune> m_tune;
    int m_times = 1;
    std::int64_t m_position = 0;
    std::int64_t m_passesEnd = 0; // after this the last notes only ring out
    bool m_playing = false;    // the rendering sounds
    bool m_takeOver = false;   // it starts where the synthesizer is, at the next buffer
    bool m_held = false;
};
