#pragma once

#include "media/MidiSynth.h"
#include "media/TuneStream.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

class QObject;
class RenderedTune;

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

// The real player, heard through the SDL2_mixer device. Each tune is rendered
// once by FluidSynth, in the background the first time it plays, and kept in
// the user's cache folder; from then on it plays from that rendering, which
// costs next to nothing while a child thinks. Until the rendering is ready,
// or when it cannot be made or read, FluidSynth plays the tune live.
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
    struct Job;
    void startJob(bool renderIfMissing);
    void finishJob();
    void jobDone(const std::shared_ptr<Job>& job);
    bool startLive();

    QString m_fileName;
    QByteArray m_tune;
    MidiSynth m_synth;
    std::unique_ptr<TuneStream> m_stream;
    int m_playCount = 20;
    std::optional<MidiSynth::Settings> m_settings;
    std::shared_ptr<const RenderedTune> m_rendering;
    std::shared_ptr<Job> m_job;
    bool m_waitForJob = false; // a rendering that looks whole is being checked
    bool m_playWhenReady = false;
    bool m_renderingPlays = false;
    std::unique_ptr<QObject> m_receiver; // where a finished job reports, on this thread
};
