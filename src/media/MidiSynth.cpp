/*
 * Turns a MIDI tune into 16-bit samples with FluidSynth, at the pace at which the audio side asks
 * for them. The calls go in order: start() makes the synthesizer, prepare() loads the soundfont,
 * play() sets up a player, and render() then pulls the samples. render() runs on the audio thread,
 * so m_lock keeps it apart from the calls that change the player. shutdown() undoes it all, after
 * which start() may run again.
 */
#include "media/MidiSynth.h"

#include "media/FluidApi.h"
#include "media/SdlApi.h"
#include "media/SdlAudio.h"

#include <QFile>
#include <QStringList>

#include <cstdio>

namespace {

// A General MIDI soundfont: Debian's TimGM6mb is the one the game is made
// with. SDL_SOUNDFONTS, as SDL_mixer reads it, may name another.
QString chooseSoundFont()
{
    // Paths from the variable come first and the first that exists wins: "/a.sf2::/b.sf2" gives
    // two candidates ahead of the three below, the empty part being dropped. Whether the file is a
    // usable soundfont shows only in prepare().
    QStringList candidates = qEnvironmentVariable("SDL_SOUNDFONTS").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    candidates << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2");
    for (const QString& path : candidates) {
        if (QFile::exists(path))
            return path;
    }
    return {};
}

} // namespace

MidiSynth::~MidiSynth()
{
    shutdown();
}

std::optional<MidiSynth::Settings> MidiSynth::settingsForDevice()
{
    if (!SdlAudio::open() || !fluidApi())
        return std::nullopt;
    Settings settings;
    settings.soundFont = chooseSoundFont();
    if (settings.soundFont.isEmpty()) {
        std::fprintf(stderr, "tafix: no music: no General MIDI soundfont in /usr/share/sounds/sf2\n");
        return std::nullopt;
    }
    Uint16 format = AUDIO_S16SYS;
    SdlAudio::api().QuerySpec(&settings.rate, &format, &settings.channels);
    // render() writes native signed 16-bit samples and divides by the channel count, so it can
    // serve no other format and no count of zero.
    if (format != AUDIO_S16SYS || settings.channels < 1) {
        std::fprintf(stderr, "tafix: no music: the sound device wants another sample format\n");
        return std::nullopt;
    }
    settings.gain = kGain;
    settings.voices = kVoices;
    return settings;
}

fluid_settings_t* MidiSynth::makeFluidSettings(const FluidApi& fluid, const Settings& settings)
{
    fluid_settings_t* made = fluid.newSettings();
    if (!made)
        return nullptr;
    // This must be the rate at which the samples are heard, or pitch and tempo shift.
    fluid.setNum(made, "synth.sample-rate", settings.rate);
    fluid.setNum(made, "synth.gain", settings.gain);
    fluid.setInt(made, "synth.polyphony", settings.voices);
    // The tune advances as its samples are rendered, so no timer thread runs.
    fluid.setStr(made, "player.timing-source", "sample");
    return made;
}

bool MidiSynth::start()
{
    // A failure is remembered, so later calls neither try again nor repeat the message until
    // shutdown() clears it.
    if (m_synth || m_failed)
        return m_synth != nullptr;
    const std::optional<Settings> settings = settingsForDevice();
    if (!settings) {
        m_failed = true;
        return false;
    }
    return start(*settings);
}

bool MidiSynth::start(const Settings& settings)
{
    if (m_synth || m_failed)
        return m_synth != nullptr;
    // Set ahead of the steps below, so that the early return without FluidSynth also counts as a
    // failure.
    m_failed = true;
    m_fluid = fluidApi();
    if (!m_fluid)
        return false;
    m_channels = settings.channels;
    m_settings = makeFluidSettings(*m_fluid, settings);
    if (m_settings)
        m_fluid->setInt(m_settings, "synth.dynamic-sample-loading", 1);
    m_synth = m_settings ? m_fluid->newSynth(m_settings) : nullptr;
    if (!m_synth) {
        std::fprintf(stderr, "tafix: no music: FluidSynth does not start\n");
        shutdown();
        // shutdown() has just cleared the flag; set again, it keeps the failure remembered.
        m_failed = true;
        return false;
    }
    m_soundFontPath = settings.soundFont;
    m_failed = false;
    return true;
}

void MidiSynth::prepare()
{
    // The whole soundfont, once; its samples load only as notes need them.
    if (!m_synth || m_soundFontId >= 0)
        return;
    std::lock_guard guard(m_lock);
    // The final 1 makes the channels pick their presets anew from this font.
    m_soundFontId = m_fluid->loadSoundFont(m_synth, QFile::encodeName(m_soundFontPath).constData(), 1);
    if (m_soundFontId == FLUID_FAILED) {
        // -1 stands for no font, so a later prepare() tries again.
        m_soundFontId = -1;
        std::fprintf(stderr, "tafix: no music: cannot load %s\n", qPrintable(m_soundFontPath));
    }
}

// Runs with m_lock held and before the synthesizer is deleted, since the font is unloaded through
// it.
void MidiSynth::unloadSoundFont()
{
    if (m_soundFontId >= 0)
        m_fluid->unloadSoundFont(m_synth, m_soundFontId, 0);
    m_soundFontId = -1;
}

void MidiSynth::play(const QByteArray& tune, int times)
{
    if (!m_synth)
        return;
    std::lock_guard guard(m_lock);
    dropPlayer();
    m_player = m_fluid->newPlayer(m_synth);
    if (!m_player)
        return;
    // FluidSynth keeps its own copy of the tune.
    m_fluid->addTune(m_player, tune.constData(), size_t(tune.size()));
    m_fluid->setLoop(m_player, times);
    m_fluid->play(m_player);
    m_framesPlayed = 0;
}

std::int64_t MidiSynth::framesPlayed() const
{
    std::lock_guard guard(m_lock);
    return m_framesPlayed;
}

bool MidiSynth::isSounding() const
{
    std::lock_guard guard(m_lock);
    return m_synth && m_fluid->activeVoices(m_synth) > 0;
}

int MidiSynth::tick() const
{
    std::lock_guard guard(m_lock);
    return m_player ? m_fluid->currentTick(m_player) : 0;
}

void MidiSynth::stop()
{
    std::lock_guard guard(m_lock);
    dropPlayer();
}

bool MidiSynth::isPlaying() const
{
    std::lock_guard guard(m_lock);
    // Turns false when the last pass ends, though notes may still ring; isSounding() tells that.
    return m_player && m_fluid->status(m_player) == FLUID_PLAYER_PLAYING;
}

void MidiSynth::shutdown()
{
    std::lock_guard guard(m_lock);
    // The player uses the synthesizer and the synthesizer its settings, so each goes before what
    // it depends on. The pointers are nulled afterwards, so a second call frees nothing twice.
    dropPlayer();
    if (m_synth) {
        unloadSoundFont();
        m_fluid->deleteSynth(m_synth);
    }
    if (m_settings)
        m_fluid->deleteSettings(m_settings);
    m_synth = nullptr;
    m_settings = nullptr;
    m_failed = false;
}

// The caller holds m_lock; taking it here as well would deadlock, since std::mutex is not
// recursive.
void MidiSynth::dropPlayer()
{
    if (!m_player)
        return;
    m_fluid->stop(m_player);
    m_fluid->deletePlayer(m_player);
    m_player = nullptr;
    // -1 means all channels; without this the dropped tune's notes would ring on into the next
    // one.
    m_fluid->allSoundsOff(m_synth, -1);
}

void MidiSynth::render(std::uint8_t* stream, int length)
{
    std::lock_guard guard(m_lock);
    if (!m_synth)
        return;
    // Between tunes the stream stays silent and costs nothing; a tune's last
    // notes still ring out.
    const bool playing = m_player && m_fluid->status(m_player) == FLUID_PLAYER_PLAYING;
    // Nothing is written on this path, so the stream is silent only if it came in silent.
    if (!playing && m_fluid->activeVoices(m_synth) == 0)
        return;
    // The length counts bytes: 4096 bytes in stereo are 2048 samples, or 1024 frames.
    const int frames = length / int(sizeof(std::int16_t)) / m_channels;
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    // Left and right go to the first two channels; a mono device gets the right one.
    const int right = m_channels > 1 ? 1 : 0;
    m_fluid->writeS16(m_synth, frames, samples, 0, m_channels, samples, right, m_channels);
    // Frames in which the last notes ring out count too.
    m_framesPlayed += frames;
}
