#include "media/MediaPlayer.h"

#include "media/SdlApi.h"
#include "media/SdlAudio.h"

#include <QFile>

#include <cstdio>

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    if (m_music) {
        SdlAudio::api().HaltMusic();
        SdlAudio::api().FreeMusic(m_music);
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
    m_music = SdlAudio::api().LoadMUS(QFile::encodeName(path).constData());
    if (!m_music)
        std::fprintf(stderr, "tafix: cannot play %s: %s\n", qPrintable(path), SdlAudio::api().GetError());
}

void SdlMediaPlayer::play()
{
    // Play always starts the tune from the beginning.
    if (m_music)
        SdlAudio::api().PlayMusic(m_music, m_playCount > 0 ? m_playCount : 1);
}

void SdlMediaPlayer::stop()
{
    if (m_music)
        SdlAudio::api().HaltMusic();
}

int SdlMediaPlayer::playState() const
{
    return m_music && SdlAudio::api().PlayingMusic() ? Playing : Stopped;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    m_playCount = count;
}
