#include "media/AudioOut.h"

#include "media/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

void SdlAudioOut::sndPlaySound(const QByteArray& image, unsigned /*flags*/)
{
    if (image.isEmpty() || !SdlAudio::open())
        return;
    SDL_RWops* rw = SDL_RWFromConstMem(image.constData(), int(image.size()));
    if (!rw)
        return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk)
        return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    // The game waits while the sound plays, like the player who hears it.
    while (channel >= 0 && Mix_Playing(channel))
        SDL_Delay(10);
    Mix_FreeChunk(chunk);
}
