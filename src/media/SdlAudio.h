#pragma once

// The audio device, shared by the sound effects and the music. It is opened on
// first use and closed at the end of the program. Without a device (or with
// SDL_AUDIODRIVER set to something that cannot play) the game stays silent.
namespace SdlAudio {

bool open();
void close();

} // namespace SdlAudio
