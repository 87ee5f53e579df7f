#include "media/MediaPlayer.h"

#include "media/RenderedTune.h"

#include <QFile>
#include <QObject>
#include <QPointer>

#include <atomic>
#include <cstdio>
#include <thread>

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// A rendering checked, or made and checked, on a thread of its own.
struct SdlMediaPlayer::Job {
    QByteArray tune;
    MidiSynth::Settings settings;
    QString path;
    bool renderIfMissing = true;
    std::atomic<bool> cancel{false};
    std::shared_ptr<const RenderedTune> result; // set before done is reported
    std::thread thread;
};

SdlMediaPlayer::SdlMediaPlayer()
    : m_stream(std::make_unique<TuneStream>(m_synth)), m_receiver(std::make_unique<QObject>())
{
}

SdlMediaPlayer::~SdlMediaPlayer()
{
    release();
}

void SdlMediaPlayer::release()
{
    finishJob();
    SdlAudio::detachMusic(*m_stream);
    m_stream->stop();
    m_synth.shutdown();
    m_tune.clear();
    m_fileName.clear();
    m_rendering.reset();
    m_renderingPlays = false;
}

bool SdlMediaPlayer::playsRendering() const
{
    return m_renderingPlays && m_stream->isPlaying();
}

void SdlMediaPlayer::setFileName(const QString& path)
{
    if (!m_tune.isEmpty() && path == m_fileName)
        return;
    finishJob();
    m_stream->stop();
    m_synth.stop();
    m_rendering.reset();
    m_renderingPlays = false;
    m_fileName = path;
    m_tune.clear();
    m_settings = MidiSynth::settingsForDevice();
    if (!m_settings)
        return;
    SdlAudio::attachMusic(*m_stream);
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
    // A rendering that looks whole is checked before the tune plays: the
    // synthesizer need not start at all. Otherwise it starts now, so that
    // play starts at once, and the rendering is made meanwhile.
    const QString rendering = RenderedTune::cachePath(m_tune, *m_settings);
    m_waitForJob = RenderedTune::looksValid(rendering, *m_settings);
    if (!m_waitForJob && m_synth.start())
        m_synth.prepare(m_tune);
    // One that fails its check is made again only once the synthesizer plays.
    startJob(!m_waitForJob);
}

void SdlMediaPlayer::startJob(bool renderIfMissing)
{
    if (!m_settings || m_tune.isEmpty())
        return;
    auto job = std::make_shared<Job>();
    job->tune = m_tune;
    job->settings = *m_settings;
    job->path = RenderedTune::cachePath(m_tune, *m_settings);
    job->renderIfMissing = renderIfMissing;
    m_job = job;
    QPointer<QObject> receiver(m_receiver.get());
    job->thread = std::thread([this, job, receiver] {
        // Behind the game and the music that plays meanwhile.
        setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 15);
        std::shared_ptr<const RenderedTune> tune = RenderedTune::open(job->path, job->settings);
        if (!tune && job->renderIfMissing && !job->cancel
            && RenderedTune::render(job->tune, job->settings, job->path, job->cancel))
            tune = RenderedTune::open(job->path, job->settings);
        job->result = std::move(tune);
        if (!job->cancel && receiver)
            QMetaObject::invokeMethod(receiver, [this, job] { jobDone(job); }, Qt::QueuedConnection);
    });
}

void SdlMediaPlayer::finishJob()
{
    if (!m_job)
        return;
    m_job->cancel = true;
    if (m_job->thread.joinable())
        m_job->thread.join();
    m_job.reset();
    m_waitForJob = false;
    m_playWhenReady = false;
}

void SdlMediaPlayer::jobDone(const std::shared_ptr<Job>& job)
{
    if (job != m_job)
        return;
    if (job->thread.joinable())
        job->thread.join();
    m_job.reset();
    const bool waited = m_waitForJob;
    const bool playNow = m_playWhenReady;
    m_waitForJob = false;
    m_playWhenReady = false;
    m_rendering = job->result;
    if (!m_rendering) {
        // A damaged rendering is made again, while the synthesizer plays.
        if (waited) {
            m_stream->stop();
            if (startLive() && playNow)
                m_synth.play(m_tune, m_playCount > 0 ? m_playCount : 1);
            startJob(true);
        }
        return;
    }
    if (playNow) {
        m_stream->playRendered(m_rendering, m_playCount > 0 ? m_playCount : 1);
        m_renderingPlays = true;
    } else if (m_synth.isPlaying()) {
        m_stream->takeOver(m_rendering, m_playCount > 0 ? m_playCount : 1);
        m_renderingPlays = true;
    } else if (waited) {
        m_stream->stop();
    }
    // The synthesizer's instruments are no longer needed.
    if (!m_synth.isPlaying())
        m_synth.shutdown();
}

bool SdlMediaPlayer::startLive()
{
    if (!m_synth.start())
        return false;
    m_synth.prepare(m_tune);
    return true;
}

void SdlMediaPlayer::play()
{
    // Play always starts the tune from the beginning.
    if (m_tune.isEmpty() || !SdlAudio::open())
        return;
    const int times = m_playCount > 0 ? m_playCount : 1;
    m_synth.stop();
    if (m_rendering) {
        m_stream->playRendered(m_rendering, times);
        m_renderingPlays = true;
        return;
    }
    m_stream->stop();
    m_renderingPlays = false;
    if (m_waitForJob) {
        m_playWhenReady = true;
        m_stream->hold();
        return;
    }
    if (startLive())
        m_synth.play(m_tune, times);
}

void SdlMediaPlayer::stop()
{
    m_playWhenReady = false;
    m_stream->stop();
    m_synth.stop();
}

int SdlMediaPlayer::playState() const
{
    return m_stream->isPlaying() ? Playing : Stopped;
}

void SdlMediaPlayer::setPlayCount(int count)
{
    m_playCount = count;
}
