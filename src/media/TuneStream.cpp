/*
 * Fills the device's music buffers from a rendered tune while one is playing, and passes the
 * buffer on to the live synthesizer otherwise. The play, hold and stop calls only change state
 * under m_lock. The next call of render acts on that state under the same lock, so a change of
 * source falls between two buffers.
 */
#include "media/TuneStream.h"

#include "media/MidiSynth.h"
#include "media/RenderedTune.h"

#include <cstring>

void TuneStream::playRendered(std::shared_ptr<const RenderedTune> tune, int times)
{
    std::lock_guard guard(m_lock);
    m_tune = std::move(tune);
    m_times = times;
    m_position = 0;
    // The ring-out after the last pass is left out, so isPlaying can turn false while render is
    // still copying the tail.
    m_passesEnd = m_tune ? m_tune->totalFrames(times) - m_tune->tailFrames() : 0;
    m_playing = m_tune != nullptr;
    m_takeOver = false;
    m_held = false;
}

void TuneStream::takeOver(std::shared_ptr<const RenderedTune> tune, int times)
{
    std::lock_guard guard(m_lock);
    m_tune = std::move(tune);
    m_times = times;
    m_passesEnd = m_tune ? m_tune->totalFrames(times) - m_tune->tailFrames() : 0;
    m_takeOver = m_tune != nullptr;
}

void TuneStream::hold()
{
    std::lock_guard guard(m_lock);
    m_held = true;
}

void TuneStream::stop()
{
    std::lock_guard guard(m_lock);
    m_playing = false;
    m_takeOver = false;
    m_held = false;
}

bool TuneStream::isPlaying() const
{
    {
        std::lock_guard guard(m_lock);
        // Like the synthesizer's player, the tune has ended when its last
        // notes only ring out.
        if ((m_playing && m_position < m_passesEnd) || m_held)
            return true;
    }
    return m_live.isPlaying();
}

void TuneStream::render(std::uint8_t* stream, int length)
{
    std::lock_guard guard(m_lock);
    if (m_takeOver) {
        m_takeOver = false;
        if (m_live.isPlaying()) {
            // The position is read before the synthesizer is stopped, so the rendering goes on
            // from the frame reached.
            m_position = m_live.framesPlayed();
            m_live.stop();
            m_playing = true;
        }
    }
    if (!m_playing) {
        m_live.render(stream, length);
        return;
    }
    const int channels = m_tune->channels();
    const int frames = length / int(sizeof(std::int16_t)) / channels;
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    const int copied = m_tune->copyFrames(m_position, m_times, samples, frames);
    // The rendering can give fewer frames than asked: with 1024 asked and 1000 copied, the last 24
    // become silence.
    std::memset(samples + std::size_t(copied) * channels, 0,
                std::size_t(length) - std::size_t(copied) * channels * sizeof(std::int16_t));
    m_position += copied;
    if (m_position >= m_tune->totalFrames(m_times))
        m_playing = false;
}
