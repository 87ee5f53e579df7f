#include "media/SdlApi.h"

#include <QLibrary>

#include <cstdio>

namespace {

template <typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

bool load(SdlApi& api)
{
    static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
    if (!sdl.load() || !mixer.load()) {
        std::fprintf(stderr, "tafix: no sound: %s\n", qPrintable(mixer.errorString()));
        return false;
    }
    return resolve(sdl, "SDL_InitSubSystem", api.InitSubSystem)
        && resolve(sdl, "SDL_QuitSubSystem", api.QuitSubSystem)
        && resolve(sdl, "SDL_SetHint", api.SetHint)
        && resolve(sdl, "SDL_GetError", api.GetError)
        && resolve(sdl, "SDL_Delay", api.Delay)
        && resolve(sdl, "SDL_RWFromConstMem", api.RWFromConstMem)
        && resolve(mixer, "Mix_Init", api.Init)
        && resolve(mixer, "Mix_Quit", api.Quit)
        && resolve(mixer, "Mix_OpenAudio", api.OpenAudio)
        && resolve(mixer, "Mix_CloseAudio", api.CloseAudio)
        && resolve(mixer, "Mix_AllocateChannels", api.AllocateChannels)
        && resolve(mixer, "Mix_SetSoundFonts", api.SetSoundFonts)
        && resolve(mixer, "Mix_LoadWAV_RW", api.LoadWAV_RW)
        && resolve(mixer, "Mix_FreeChunk", api.FreeChunk)
        && resolve(mixer, "Mix_PlayChannelTimed", api.PlayChannelTimed)
        && resolve(mixer, "Mix_Playing", api.Playing)
        && resolve(mixer, "Mix_HaltChannel", api.HaltChannel)
        && resolve(mixer, "Mix_LoadMUS", api.LoadMUS)
        && resolve(mixer, "Mix_FreeMusic", api.FreeMusic)
        && resolve(mixer, "Mix_PlayMusic", api.PlayMusic)
        && resolve(mixer, "Mix_HaltMusic", api.HaltMusic)
        && resolve(mixer, "Mix_PlayingMusic", api.PlayingMusic);
}

} // namespace

const SdlApi* sdlApi()
{
    static SdlApi api;
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}
