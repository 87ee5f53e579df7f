#pragma once

#include <cstdint>

struct SdlApi;

// The audio device, shared by the sound effects and the music. It is opened on
// first use, and closed again after a few seconds in which nothing sounds, so
// that its thread does not wake twenty times a second while a child thinks.
// Without a device (or with SDL_AUDIODRIVER set to something that cannot play)
// the game stays silent.
namespace SdlAudio {

// What the device plays as its music stream.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    // Called on the audio thread: fills `length` bytes of the device's format.
    virtual void render(std::uint8_t* stream, int length) = 0;
    virtual bool isPlaying() const = 0;
};

// Opens the device if it is closed; each call also counts as sound, so the
// device stays open for the next few seconds.
bool open();
void close();
bool isOpen();
// The SDL functions; only to be used after open() returned true.
const SdlApi& api();
// The music joins the device now and each time it opens again.
void attachMusic(MusicSource& source);
// It leaves, unless another music has taken its place.
void detachMusic(MusicSource& source);

} // namespace SdlAudio
