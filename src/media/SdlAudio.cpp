#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>

#include <cstdio>

namespace {
enum class State { Closed, Open, Failed };
State state = State::Closed;

// FluidSynth needs a General MIDI soundfont; Debian's TimGM6mb is the one we ship with.
void chooseSoundFont()
{
    if (qEnvironmentVariableIsSet("SDL_SOUNDFONTS"))
        return;
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                             "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/sounds/sf2/FluidR3_GM.sf2"}) {
        if (QFile::exists(QString::fromLatin1(path))) {
            Mix_SetSoundFonts(path);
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
    // SDL would otherwise swallow SIGTERM and SIGINT, and the game would not
    // end when the desktop asks it to.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MID);
    chooseSoundFont();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        std::fprintf(stderr, "tafix: no sound: %s\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(4);
    state = State::Open;
    return true;
}

void close()
{
    if (state == State::Open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    state = State::Closed;
}

} // namespace SdlAudio
