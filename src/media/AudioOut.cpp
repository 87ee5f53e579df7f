#include "media/AudioOut.h"

#include "media/SdlApi.h"
#include "media/SdlAudio.h"

void SdlAudioOut::sndPlaySound(const QByteArray& image, unsigned /*flags*/)
{
    if (image.isEmpty() || !SdlAudio::open())
        return;
    const SdlApi& sdl = SdlAudio::api();
    SDL_RWops* rw = sdl.RWFromConstMem(image.constData(), int(image.size()));
    if (!rw)
        return;
    Mix_Chunk* chunk = sdl.LoadWAV_RW(rw, 1);
    if (!chunk)
        return;
    const int channel = sdl.PlayChannelTimed(-1, chunk, 0, -1);
    // The game waits while the sound plays, like the player who hears it.
    while (channel >= 0 && sdl.Playing(channel))
        sdl.Delay(10);
    sdl.FreeChunk(chunk);
}
