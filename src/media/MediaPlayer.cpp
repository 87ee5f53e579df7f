#include "media/MediaPlayer.h"

#include "media/SdlAudio.h"

#include <SDL_mixer.h>

#include <QFile>

#include <cstdio>

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

void SdlMediaPlayer::setFileName(const QString& path)
{
    // Loading a tune also loads the soundfont; the same tune again needs neither.
    if (m_music && path == m_fileName)
        return;
    release();
    m_fileName = path;
    if (!SdlAudio::open())
        return;
    if (!QFile::exists(path)) {
        std::fprintf(stderr, "tafix: tune not found: %s\n", qPrintable(path));
        return;
    }
    m_music = Mix_LoadMUS(QFile::encodeName(path).constData());
    if (!m_music)
        std::fprintf(stderr, "tafix: cannot play %s: %s\n", qPrintable(path), Mix_GetError());
}

void SdlMediaPlayer::play()
{
    // Play always starts the tune from the beginning.
    if (m_music)
        Mix_PlayMusic(m_music, m_playCount > 0 ? m_playCount : 1);
}

void SdlMediaPlayer::stop()
{
    if (m_music)
        Mix_HaltMusic();
}

int SdlMediaPlayer::playState() const
{
    return m_music && Mix_PlayingMusic() ? Playing : Stopped;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    m_playCount = count;
}
