#include "media/SdlAudio.h"

#include "media/SdlApi.h"

#include <cstdio>

namespace {
enum class State { Closed, Open, Failed };
State state = State::Closed;
const SdlApi* sdl = nullptr;
} // namespace

namespace SdlAudio {

bool open()
{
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
    return true;
}

void close()
{
    if (state == State::Open) {
        // A device opened again later must not call into music that is gone.
        sdl->HookMusic(nullptr, nullptr);
        sdl->HaltChannel(-1);
        sdl->CloseAudio();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
}

const SdlApi& api()
{
    return *sdl;
}

} // namespace SdlAudio
