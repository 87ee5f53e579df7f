#include "media/AudioOut.h"

#include "media/SdlApi.h"
#include "media/SdlAudio.h"

#include <QElapsedTimer>

#include <cstring>

namespace {
// A device of a hundredth of a second: the sound starts that soon after
// "Juist ?", whatever the music's device holds in its long buffers.
constexpr Uint16 kEffectBufferFrames = 512;
// A sound effect lasts seconds; a WAV that would need more than this at the
// device's rate (about three minutes) is not one of ours.
constexpr qsizetype kMostDeviceBytes = 32 * 1024 * 1024;

// The stereo 16-bit samples of the image at the devices' rate; empty when
// the image is no WAV SDL can read.
QByteArray deviceSamples(const SdlApi& sdl, const QByteArray& image, int rate)
{
    SDL_RWops* rw = sdl.RWFromConstMem(image.constData(), int(image.size()));
    if (!rw)
        return {};
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!sdl.LoadWavSamples(rw, 1, &spec, &samples, &length))
        return {};
    QByteArray converted;
    SDL_AudioCVT cvt;
    if (sdl.BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, rate) >= 0
        && qsizetype(length) * qMax(cvt.len_mult, 1) <= kMostDeviceBytes) {
        converted.resize(qsizetype(length) * qMax(cvt.len_mult, 1));
        std::memcpy(converted.data(), samples, length);
        cvt.buf = reinterpret_cast<Uint8*>(converted.data());
        cvt.len = int(length);
        cvt.len_cvt = int(length);
        if (cvt.needed && sdl.ConvertAudio(&cvt) != 0)
            cvt.len_cvt = 0;
        converted.resize(cvt.len_cvt);
    }
    sdl.FreeWAV(samples);
    return converted;
}
} // namespace

void SdlAudioOut::sndPlaySound(const QByteArray& image, unsigned /*flags*/)
{
    const SdlApi* sdl = image.isEmpty() ? nullptr : SdlAudio::start();
    if (!sdl)
        return;
    const int rate = SdlAudio::rate();
    const QByteArray samples = deviceSamples(*sdl, image, rate);
    if (samples.isEmpty())
        return;
    SDL_AudioSpec wanted{};
    wanted.freq = rate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kEffectBufferFrames;
    // Opened for this one sound: an open device, even a silent one, keeps
    // the sound server busy.
    const SDL_AudioDeviceID device = sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0)
        return;
    sdl->QueueAudio(device, samples.constData(), Uint32(samples.size()));
    sdl->PauseAudioDevice(device, 0);
    // The game waits while the sound plays, like the player who hears it; a
    // device that is lost meanwhile (the sound server ended) no longer
    // drains, and holds the game no longer than the sound would have.
    const qint64 soundMs = samples.size() / 4 * 1000 / rate;
    QElapsedTimer playing;
    playing.start();
    while (sdl->GetQueuedAudioSize(device) > 0 && playing.elapsed() < soundMs + 1000)
        sdl->Delay(5);
    // The last buffers handed over are still on their way to the speaker.
    sdl->Delay(Uint32(2 * 1000 * kEffectBufferFrames / rate + 20));
    sdl->CloseAudioDevice(device);
}
