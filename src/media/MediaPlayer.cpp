#include "media/MediaPlayer.h"

#include <QFile>

#include <cstdio>

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    m_synth.shutdown();
    m_tune.clear();
    m_fileName.clear();
}

void SdlMediaPlayer::setFileName(const QString& path)
{
    if (!m_tune.isEmpty() && path == m_fileName)
        return;
    m_synth.stop();
    m_fileName = path;
    m_tune.clear();
    if (!m_synth.start())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tafix: tune not found: %s\n", qPrintable(path));
        return;
    }
    const QByteArray tune = file.readAll();
    // A standard MIDI file starts with its header chunk.
    if (!tune.startsWith("MThd")) {
        std::fprintf(stderr, "tafix: cannot play %s: not a MIDI file\n", qPrintable(path));
        return;
    }
    m_tune = tune;
    // Its instruments are loaded now, so that play starts at once.
    m_synth.prepare(m_tune);
}

void SdlMediaPlayer::play()
{
    // Play always starts the tune from the beginning.
    if (!m_tune.isEmpty())
        m_synth.play(m_tune, m_playCount > 0 ? m_playCount : 1);
}

void SdlMediaPlayer::stop()
{
    m_synth.stop();
}

int SdlMediaPlayer::playState() const
{
    return m_synth.isPlaying() ? Playing : Stopped;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    m_playCount = count;
}
