#include "media/SdlAudio.h"

#include "media/SdlApi.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

namespace {
enum class State { Closed, Open, Failed };
State state = State::Closed;
const SdlApi* sdl = nullptr;
SdlAudio::MusicSource* music = nullptr;

// Silence this long closes the device.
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

void closeWhenIdle()
{
    if (state != State::Open)
        return;
    if ((music && music->isPlaying()) || sdl->Playing(-1) > 0 || sdl->PlayingMusic())
        sinceSound.restart();
    else if (sinceSound.elapsed() >= kIdleMs)
        SdlAudio::close();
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
} // namespace

namespace SdlAudio {

bool open()
{
    if (state == State::Open)
        watchForSilence();
    if (state != State::Closed)
        return state == State::Open;
    state = State::Failed;
    sdl = sdlApi();
    if (!sdl)
        return false;
    // SDL would otherwise swallow SIGTERM and SIGINT, and the game would not
    // end when the desktop asks it to.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (sdl->InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", sdl->GetError());
        return false;
    }
    if (sdl->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", sdl->GetError());
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl->AllocateChannels(4);
    state = State::Open;
    hookMusic();
    watchForSilence();
    return true;
}

void close()
{
    if (state == State::Open) {
        sdl->HookMusic(nullptr, nullptr);
        sdl->HaltChannel(-1);
        sdl->CloseAudio();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
    if (idleCheck)
        idleCheck->stop();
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
