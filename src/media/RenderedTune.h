#pragma once

#include "media/MidiSynth.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

// A tune rendered once by FluidSynth into a file of the user's cache folder
// ($XDG_CACHE_HOME/tafix), then played from that file mapped into memory:
// the synthesizer need not run while a child plays. The MIDI file stays the
// source; the file's name is a digest of the tune and of everything that
// shapes its sound (soundfont, rate, channels, gain, voices). A file that is
// damaged, cut short or made otherwise never plays: it is made again.
//
// The rendering holds the first pass of the tune, up to where a looping
// player starts it again; the first seconds of a repeat, where the notes of
// the pass before still ring (after them a repeat sounds as the first pass);
// and the last notes ringing out after the last pass.
class RenderedTune {
public:
    ~RenderedTune();
    RenderedTune(const RenderedTune&) = delete;
    RenderedTune& operator=(const RenderedTune&) = delete;

    // $XDG_CACHE_HOME/tafix, or ~/.cache/tafix.
    static QString cacheFolder();
    // Where the rendering of this tune with these settings lives.
    static QString cachePath(const QByteArray& tune, const MidiSynth::Settings& settings);

    // Renders the tune into path, written whole before it takes the name.
    // Stops early, and writes nothing, when cancel is set. False on any failure.
    static bool render(const QByteArray& tune, const MidiSynth::Settings& settings, const QString& path,
                       const std::atomic<bool>& cancel);

    // Whether path starts like a rendering made with these settings, of a
    // plausible length; reads only the header.
    static bool looksValid(const QString& path, const MidiSynth::Settings& settings);
    // The rendering at path, its samples checked against their digest; none
    // when it is missing, damaged or made with other settings.
    static std::unique_ptr<RenderedTune> open(const QString& path, const MidiSynth::Settings& settings);

    int channels() const { return m_channels; }
    std::int64_t passFrames() const { return m_passFrames; }
    std::int64_t tailFrames() const { return m_tailFrames; }
    // Frame f of the tune played `times` times in a row, then ringing out;
    // copies up to `count` frames into out and returns how many it copied.
    int copyFrames(std::int64_t f, int times, std::int16_t* out, int count) const;
    // All frames of `times` passes and the ringing out.
    std::int64_t totalFrames(int times) const { return m_passFrames * times + m_tailFrames; }

private:
    RenderedTune() = default;
    // Lets the pages before this frame go from the game's memory.
    void forgetBefore(std::int64_t frame) const;

    QFile m_file;
    const std::int16_t* m_samples = nullptr;
    int m_channels = 2;
    std::int64_t m_passFrames = 0;
    std::int64_t m_tailFrames = 0;
    std::int64_t m_headFrames = 0; // of the repeat, kept apart from the first pass
    mutable std::uintptr_t m_forgotten = 0; // played only on the audio thread
};
