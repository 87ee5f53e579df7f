/*
 * Opens SDL2 and SDL2_mixer at run time and fills one table of function pointers from them. The
 * first call of sdlApi() does the work; later calls get the same table, or the same nullptr,
 * without another attempt.
 */
#include "media/SdlApi.h"

#include "media/SharedLibrary.h"

#include <cstdio>

namespace {

bool load(SdlApi& api)
{
    static QLibrary sdl(QStringLiteral("SDL2-2.0"), 0);
    static QLibrary mixer(QStringLiteral("SDL2_mixer-2.0"), 0);
    if (!sdl.load() || !mixer.load()) {
        std::fprintf(stderr, "tafix: no sound: %s\n", qPrintable(mixer.errorString()));
        return false;
    }
    // The chain ends at the first name that is not found, so one missing function fails the whole
    // load and callers never get a half-filled table.
    return resolveFunction(sdl, "SDL_InitSubSystem", api.InitSubSystem)
        && resolveFunction(sdl, "SDL_QuitSubSystem", api.QuitSubSystem)
        && resolveFunction(sdl, "SDL_SetHint", api.SetHint)
        && resolveFunction(sdl, "SDL_GetError", api.GetError)
        && resolveFunction(sdl, "SDL_Delay", api.Delay)
        && resolveFunction(sdl, "SDL_RWFromConstMem", api.RWFromConstMem)
        && resolveFunction(mixer, "Mix_OpenAudio", api.OpenAudio)
        && resolveFunction(mixer, "Mix_CloseAudio", api.CloseAudio)
        && resolveFunction(mixer, "Mix_AllocateChannels", api.AllocateChannels)
        && resolveFunction(mixer, "Mix_QuerySpec", api.QuerySpec)
        && resolveFunction(mixer, "Mix_LoadWAV_RW", api.LoadWAV_RW)
        && resolveFunction(mixer, "Mix_FreeChunk", api.FreeChunk)
        && resolveFunction(mixer, "Mix_PlayChannelTimed", api.PlayChannelTimed)
        && resolveFunction(mixer, "Mix_Playing", api.Playing)
        && resolveFunction(mixer, "Mix_HaltChannel", api.HaltChannel)
        && resolveFunction(mixer, "Mix_HookMusic", api.HookMusic);
}

} // namespace

const SdlApi* sdlApi()
{
    static SdlApi api;
    // Runs load() once, even when two threads make the first call together.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}
