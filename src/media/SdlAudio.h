#pragma once

#include <cstdint>

struct SdlApi;

// SDL's audio and the music's device. A desktop's sound server does the
// least work for a stream that comes at its own rate and in large buffers, so
// the device runs at the server's rate (48 kHz when it does not tell) with
// buffers of about a sixth of a second. Such buffers would hold back a sound
// effect as long; the effects play on short-lived devices of their own
// (SdlAudioOut). The music's device is opened on first use and closed again
// after a few seconds in which no music plays, so that neither the game nor
// the server wakes for it while a child thinks. Without a device (or with
// SDL_AUDIODRIVER set to something that cannot play) the game stays silent.
namespace SdlAudio {

// What the device plays as its music stream.
class MusicSource {
public:
    virtual ~MusicSource() = default;
    // Called on the audio thread: fills `length` bytes of the device's format.
    virtual void render(std::uint8_t* stream, int length) = 0;
    virtual bool isPlaying() const = 0;
};

// SDL's audio, started once and kept until close(); nullptr without sound.
const SdlApi* start();
// The sample rate every device of the game opens with (16-bit stereo).
int rate();
// Opens the music's device if it is closed; each call also counts as music,
// so the device stays open for the next few seconds.
bool open();
// Closes the device and SDL's audio: the program ends.
void close();
bool isOpen();
// The SDL functions; only to be used after start() or open() succeeded.
const SdlApi& api();
// The music joins the device now and each time it opens again.
void attachMusic(MusicSource& source);
// It leaves, unless another music has taken its place.
void detachMusic(MusicSource& source);

} // namespace SdlAudio
