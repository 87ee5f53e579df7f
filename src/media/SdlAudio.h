#pragma once

struct SdlApi;

// The audio device, shared by the sound effects and the music. It is opened on
// first use and closed at the end of the program. Without a device (or with
// SDL_AUDIODRIVER set to something that cannot play) the game stays silent.
namespace SdlAudio {

bool open();
void close();
// The SDL functions; only to be used after open() returned true.
const SdlApi& api();

} // namespace SdlAudio
