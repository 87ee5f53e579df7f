#pragma once

#include <QByteArray>

// Plays a whole WAV image from memory and returns when it has finished.
class AudioOut {
public:
    // The only flag the game passes: the image is a WAV file in memory.
    static constexpr unsigned SND_MEMORY = 4;

    virtual ~AudioOut() = default;
    virtual void sndPlaySound(const QByteArray& image, unsigned flags) = 0;
};

// The real player: each sound on an SDL device of its own with a short
// buffer, so it is heard at once. An empty or unplayable image means silence.
class SdlAudioOut : public AudioOut {
public:
    void sndPlaySound(const QByteArray& image, unsigned flags) override;
};
