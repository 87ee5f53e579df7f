/*
 * Opens SDL2 and SDL2_mixer at run time and fills one table of function pointers that all callers
 * share. The first call to sdlApi() does the loading, and later calls return its result. The table
 * is handed out only when both libraries opened and every function in the list was found.
 */
#include "media/SdlApi.h"

#include "media/SharedLibrary.h"

#include <cstdio>

namespace {

bool load(SdlApi& api)
{
    // The 0 is the library's major version, which on Linux makes Qt look for libSDL2-2.0.so.0.
    static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
    // Whichever library failed says why; the mixer's message would be
    // "Unknown error" when SDL itself is missing.
    for (QLibrary* library : {&sdl, &mixer}) {
        if (!library->load()) {
            std::fprintf(stderr, "tafix: no sound: %s\n", qPrintable(library->errorString()));
            return false;
        }
    }
    // The chain stops at the first name that is not found and leaves the pointers after it null;
    // the false result keeps such a half-filled table from callers. A function added to SdlApi
    // needs its line here too, or its pointer stays null although loading succeeds.
    return resolveFunction(sdl, "SDL_InitSubSystem", api.InitSubSystem)
        && resolveFunction(sdl, "SDL_QuitSubSystem", api.QuitSubSystem)
        && resolveFunction(sdl, "SDL_SetHint", api.SetHint)
        && resolveFunction(sdl, "SDL_GetError", api.GetError)
        && resolveFunction(sdl, "SDL_Delay", api.Delay)
        && resolveFunction(sdl, "SDL_RWFromConstMem", api.RWFromConstMem)
        && resolveFunction(sdl, "SDL_RWFromFP", api.RWFromFP)
        && resolveFunction(sdl, "SDL_free", api.Free)
        && resolveFunction(sdl, "SDL_GetDefaultAudioInfo", api.GetDefaultAudioInfo)
        && resolveFunction(sdl, "SDL_OpenAudioDevice", api.OpenAudioDevice)
        && resolveFunction(sdl, "SDL_CloseAudioDevice", api.CloseAudioDevice)
        && resolveFunction(sdl, "SDL_PauseAudioDevice", api.PauseAudioDevice)
        && resolveFunction(sdl, "SDL_QueueAudio", api.QueueAudio)
        && resolveFunction(sdl, "SDL_GetQueuedAudioSize", api.GetQueuedAudioSize)
        && resolveFunction(sdl, "SDL_LoadWAV_RW", api.LoadWavSamples)
        && resolveFunction(sdl, "SDL_FreeWAV", api.FreeWAV)
        && resolveFunction(sdl, "SDL_BuildAudioCVT", api.BuildAudioCVT)
        && resolveFunction(sdl, "SDL_ConvertAudio", api.ConvertAudio)
        && resolveFunction(mixer, "Mix_OpenAudio", api.OpenAudio)
        && resolveFunction(mixer, "Mix_CloseAudio", api.CloseAudio)
        && resolveFunction(mixer, "Mix_QuerySpec", api.QuerySpec)
        && resolveFunction(mixer, "Mix_HookMusic", api.HookMusic)
        && resolveFunction(mixer, "Mix_LoadMUS_RW", api.LoadMUS_RW)
        && resolveFunction(mixer, "Mix_FreeMusic", api.FreeMusic)
        && resolveFunction(mixer, "Mix_PlayMusic", api.PlayMusic)
        && resolveFunction(mixer, "Mix_HaltMusic", api.HaltMusic)
        && resolveFunction(mixer, "Mix_PlayingMusic", api.PlayingMusic)
        && resolveFunction(mixer, "Mix_GetMusicPosition", api.GetMusicPosition)
        && resolveFunction(mixer, "Mix_GetMusicLoopEndTime", api.GetMusicLoopEndTime);
}

} // namespace

const SdlApi* sdlApi()
{
    static SdlApi api;
    // Runs once, even if several threads come here first together. A failure is remembered as
    // well: the libraries are not tried again until the program restarts.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}
