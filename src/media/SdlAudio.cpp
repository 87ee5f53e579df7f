#include "media/SdlAudio.h"

#include "media/SdlApi.h"

#include <QFile>

#include <cstdio>

namespace {
enum class State { Closed, Open, Failed };
State state = State::Closed;
const SdlApi* sdl = nullptr;

// FluidSynth needs a General MIDI soundfont; Debian's TimGM6mb is the one we ship with.
void chooseSoundFont()
{
    if (qEnvironmentVariableIsSet("SDL_SOUNDFONTS"))
        return;
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                             "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            sdl->SetSoundFonts(path);
            return;
        }
    }
}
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
    sdl->Init(MIX_INIT_MID);
    chooseSoundFont();
    if (sdl->OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", sdl->GetError());
        sdl->Quit();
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
        sdl->HaltMusic();
        sdl->HaltChannel(-1);
        sdl->CloseAudio();
        sdl->Quit();
        sdl->QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
}

const SdlApi& api()
{
    return *sdl;
}

} // namespace SdlAudio
