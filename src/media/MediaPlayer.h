#pragma once

#include "media/MidiSynth.h"

#include <QByteArray>
#include <QString>

// A MIDI-capable player with the five operations the music needs.
class MediaPlayer {
public:
    enum PlayState { Stopped = 0, Playing = 2 };

    virtual ~MediaPlayer() = default;
    // Loads the tune in place of the previous one.
    virtual void setFileName(const QString& path) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // 2 while playing, 0 when stopped; other values mean neither.
    virtual int playState() const = 0;
    // How many times in a row the tune plays before the player stops by itself.
    virtual void setPlayCount(int count) = 0;
};

// The real player: FluidSynth, heard through the SDL2_mixer device.
class SdlMediaPlayer : public MediaPlayer {
public:
    SdlMediaPlayer() = default;
    ~SdlMediaPlayer() override;
    SdlMediaPlayer(const SdlMediaPlayer&) = delete;
    SdlMediaPlayer& operator=(const SdlMediaPlayer&) = delete;

    void setFileName(const QString& path) override;
    void play() override;
    void stop() override;
    int playState() const override;
    void setPlayCount(int count) override;

    // Stops the music and frees the synthesizer; the audio device is closed after this.
    void release();

private:
    QString m_fileName;
    QByteArray m_tune;
    MidiSynth m_synth;
    int m_playCount = 20;
};
