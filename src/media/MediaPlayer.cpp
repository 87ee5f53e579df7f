#include "media/MediaPlayer.h"

#include "base/RegularFile.h"

#include "media/SdlApi.h"
#include "media/SdlAudio.h"
#include "media/ShippedRendering.h"

#include <cstdio>

#include <unistd.h>

namespace {
// A standard MIDI file of a few minutes is a few tens of kilobytes.
constexpr qint64 kMostTuneBytes = 4 * 1024 * 1024;
} // namespace

SdlMediaPlayer::SdlMediaPlayer() = default;

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    stop();
    SdlAudio::detachMusic(m_synth);
    m_synth.shutdown();
    m_tune.clear();
    m_rendering.clear();
    m_fileName.clear();
}

bool SdlMediaPlayer::playsRendering() const
{
    return m_music && playState() == Playing;
}

void SdlMediaPlayer::setFileName(const QString& path)
{
    if (!m_tune.isEmpty() && path == m_fileName)
        return;
    stop();
    m_fileName = path;
    m_tune.clear();
    m_rendering.clear();
    const std::optional<QByteArray> read = RegularFile::read(path, kMostTuneBytes + 1);
    if (!read || read->size() > kMostTuneBytes) {
        std::fprintf(stderr, "tafix: tune not found: %s\n", qPrintable(path));
        return;
    }
    const QByteArray& tune = *read;
    // A standard MIDI file starts with its header chunk.
    if (!tune.startsWith("MThd")) {
        std::fprintf(stderr, "tafix: cannot play %s: not a MIDI file\n", qPrintable(path));
        return;
    }
    m_tune = tune;
    m_rendering = ShippedRendering::find(path, tune);
    // Only a tune without a rendering needs the synthesizer; it loads the
    // soundfont now, so that play starts at once.
    if (m_rendering.isEmpty() && m_synth.start())
        m_synth.prepare();
}

void SdlMediaPlayer::play()
{
    // Play always starts the tune from the beginning.
    if (m_tune.isEmpty() || !SdlAudio::open())
        return;
    stop();
    const int times = m_playCount > 0 ? m_playCount : 1;
    if (times > 1 && !m_rendering.isEmpty() && playRendering(times))
        return;
    if (!m_synth.start())
        return;
    m_synth.prepare();
    SdlAudio::attachMusic(m_synth);
    m_synth.play(m_tune, times);
}

bool SdlMediaPlayer::playRendering(int times)
{
    const SdlApi& sdl = SdlAudio::api();
    // SDL2_mixer plays its own music only while no other music is hooked in.
    SdlAudio::detachMusic(m_synth);
    m_music = nullptr;
    // Read as it plays: the file is in the system's cache already, and a copy
    // of its megabytes in the game's memory would be a second one.
    qint64 size = 0;
    const int fd = RegularFile::open(m_rendering, &size);
    FILE* file = fd >= 0 && size <= ShippedRendering::MostBytes ? ::fdopen(fd, "rb") : nullptr;
    if (!file && fd >= 0)
        ::close(fd);
    SDL_RWops* bytes = file ? sdl.RWFromFP(file, SDL_TRUE) : nullptr;
    if (file && !bytes)
        std::fclose(file);
    // The music owns the file from here on and closes it when freed.
    m_music = bytes ? sdl.LoadMUS_RW(bytes, 1) : nullptr;
    m_loopEnd = m_music ? sdl.GetMusicLoopEndTime(m_music) : 0;
    // The first pass and the repeat, then the repeat again until `times` passes have sounded.
    if (m_loopEnd > 0 && sdl.PlayMusic(m_music, times - 1) == 0)
        return true;
    std::fprintf(stderr, "tafix: cannot play the rendering of %s: %s\n", qPrintable(m_fileName), sdl.GetError());
    dropRendering();
    return false;
}

void SdlMediaPlayer::dropRendering()
{
    if (!m_music)
        return;
    const SdlApi& sdl = SdlAudio::api();
    sdl.HaltMusic();
    sdl.FreeMusic(m_music);
    m_music = nullptr;
}

void SdlMediaPlayer::stop()
{
    dropRendering();
    m_synth.stop();
}

int SdlMediaPlayer::playState() const
{
    if (!m_music)
        return m_synth.isPlaying() ? Playing : Stopped;
    const SdlApi& sdl = SdlAudio::api();
    // Like the synthesizer's player, the tune has ended when its last notes
    // only ring out.
    const bool playing = SdlAudio::isOpen() && sdl.PlayingMusic() && sdl.GetMusicPosition(m_music) < m_loopEnd;
    return playing ? Playing : Stopped;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    m_playCount = count;
}
