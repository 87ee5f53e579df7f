#pragma once

#include "media/MidiSynth.h"

#include <QByteArray>
#include <QString>

#include <SDL_mixer.h>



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

// The real player, heard through the SDL2_mixer device. A tune that ships
// with its rendering (ShippedRendering) plays from it: SDL2_mixer decodes it
// as it plays and loops it, so the synthesizer never starts and nothing is
// written to the user's folders. Any other tune, and a single pass, which the
// rendering's loop cannot give, is synthesised live by FluidSynth.
class SdlMediaPlayer : public MediaPlayer {
public:
    SdlMediaPlayer();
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
    // Whether the tune now plays from its rendering (for tests and benchmarks).
    bool playsRendering() const;

private:
    bool playRendering(int times);
    void dropRendering();

    QString m_fileName;
    QByteArray m_tune;
    QString m_rendering; // the Ogg Vorbis file's path, empty when the tune has none
    MidiSynth m_synth;
    int m_playCount = 20;
    Mix_Music* m_music = nullptr; // the rendering as SDL2_mixer plays it
    double m_loopEnd = 0;         // seconds; after it the last notes only ring out
};
