#include "media/SdlAudio.h"

#include "media/SdlApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {
enum class State { Closed, Open, Failed };
State state = State::Closed; // of the music's device
bool started = false;
bool startFailed = false;
const SdlApi* sdl = nullptr;
int deviceRate = 0;
SdlAudio::MusicSource* music = nullptr;

// Servers and sound cards run at 48 kHz unless they say otherwise.
constexpr int kUsualRate = 48000;
// About a sixth of a second at 48 kHz: the server is asked for more music
// only about six times a second.
constexpr int kMusicBufferFrames = 8192;
// No music this long closes the device.
constexpr qint64 kIdleMs = 5000;
QElapsedTimer sinceSound;
QTimer* idleCheck = nullptr;

void renderMusic(void* source, Uint8* stream, int length)
{
    static_cast<SdlAudio::MusicSource*>(source)->render(stream, length);
}

void hookMusic()
{
    if (music)
        sdl->HookMusic(&renderMusic, music);
    else
        sdl->HookMusic(nullptr, nullptr);
}

void closeDevice()
{
    if (state == State::Open) {
        sdl->HookMusic(nullptr, nullptr);
        sdl->CloseAudio();
        state = State::Closed;
    }
    if (idleCheck)
        idleCheck->stop();
}

void closeWhenIdle()
{
    if (state != State::Open)
        return;
    if ((music && music->isPlaying()) || sdl->PlayingMusic())
        sinceSound.restart();
    else if (sinceSound.elapsed() >= kIdleMs)
        closeDevice();
}

void watchForSilence()
{
    sinceSound.restart();
    if (!idleCheck && QCoreApplication::instance()) {
        idleCheck = new QTimer(QCoreApplication::instance());
        idleCheck->setInterval(1000);
        QObject::connect(idleCheck, &QTimer::timeout, &closeWhenIdle);
        QObject::connect(idleCheck, &QObject::destroyed, [] { idleCheck = nullptr; });
    }
    if (idleCheck && !idleCheck->isActive())
        idleCheck->start();
}

// The rate of the sound server's (or the card's) default output, where SDL's
// driver can tell it; resampling there would cost the server more than the
// music's own decoder spends here.
int outputRate()
{
    SDL_AudioSpec spec{};
    char* name = nullptr;
    if (sdl->GetDefaultAudioInfo(&name, &spec, 0) != 0)
        return kUsualRate;
    sdl->Free(name);
    return spec.freq >= 22050 && spec.freq <= 96000 ? spec.freq : kUsualRate;
}
} // namespace

namespace SdlAudio {

const SdlApi* start()
{
    if (started || startFailed)
        return started ? sdl : nullptr;
    startFailed = true;
    sdl = sdlApi();
    if (!sdl)
        return nullptr;
    // SDL would otherwise swallow SIGTERM and SIGINT, and the game would not
    // end when the desktop asks it to.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Started once: connecting to a sound server again for every sound
    // would hold each one back by a tenth of a second and more.
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", sdl->GetError());
        return nullptr;
    }
    deviceRate = outputRate();
    startFailed = false;
    started = true;
    return sdl;
}

int rate()
{
    return deviceRate > 0 ? deviceRate : kUsualRate;
}

bool open()
{
    if (state == State::Open)
        watchForSilence();
    if (state != State::Closed)
        return state == State::Open;
    state = State::Failed;
    if (!start())
        return false;
    if (sdl->OpenAudio(rate(), MIX_DEFAULT_FORMAT, 2, kMusicBufferFrames) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", sdl->GetError());
        return false;
    }
    state = State::Open;
    hookMusic();
    watchForSilence();
    return true;
}

void close()
{
    closeDevice();
    if (started)
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    started = false;
    startFailed = false;
    state = State::Closed;
}

bool isOpen()
{
    return state == State::Open;
}

const SdlApi& api()
{
    return *sdl;
}

void attachMusic(MusicSource& source)
{
    music = &source;
    if (state == State::Open)
        hookMusic();
}

void detachMusic(MusicSource& source)
{
    if (music != &source)
        return;
    music = nullptr;
    if (state == State::Open)
        hookMusic();
}

} // namespace SdlAudio
