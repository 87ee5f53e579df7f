// Renders one tune as the game synthesises it live, for tools/render-tunes:
//   tafix-render-tune <tune.mid> <out.wav>
// writes the first pass, one repeat and the last notes ringing out as a WAV
// file, and prints where the repeat starts and ends, in frames. The frames are
// the ones the game's live synthesizer plays for the tune played in a loop.

#include "media/MidiSynth.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// FluidSynth's own block; the end of a pass is found to within one.
constexpr int kBlockFrames = 64;
constexpr std::int64_t kMostSeconds = 600;
constexpr std::int64_t kMostTailSeconds = 10;
constexpr std::int64_t kHeadSeconds = 10;

QByteArray wavHeader(int rate, int channels, qint64 dataBytes)
{
    QByteArray h(44, '\0');
    auto put32 = [&](int at, quint32 v) { qToLittleEndian(v, h.data() + at); };
    auto put16 = [&](int at, quint16 v) { qToLittleEndian(v, h.data() + at); };
    h.replace(0, 4, "RIFF");
    put32(4, quint32(36 + dataBytes));
    h.replace(8, 8, "WAVEfmt ");
    put32(16, 16);
    put16(20, 1);
    put16(22, quint16(channels));
    put32(24, quint32(rate));
    put32(28, quint32(rate * channels * 2));
    put16(32, quint16(channels * 2));
    put16(34, 16);
    h.replace(36, 4, "data");
    put32(40, quint32(dataBytes));
    return h;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: tafix-render-tune <tune.mid> <out.wav>\n");
        return 2;
    }
    QFile in(QFile::decodeName(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tafix-render-tune: cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray tune = in.readAll();
    // The settings the game uses on its stereo device, at the rate of most
    // sound servers and cards, so that the game need not resample the tune.
    MidiSynth::Settings settings;
    settings.soundFont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
    settings.rate = 48000;
    settings.channels = 2;
    settings.gain = MidiSynth::kGain;
    settings.voices = MidiSynth::kVoices;
    MidiSynth synth;
    if (!QFile::exists(settings.soundFont) || !synth.start(settings)) {
        std::fprintf(stderr, "tafix-render-tune: FluidSynth or TimGM6mb is missing\n");
        return 2;
    }
    synth.prepare();
    synth.play(tune, 2);

    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(std::size_t(kBlockFrames) * settings.channels);
    const auto renderBlock = [&] {
        std::fill(block.begin(), block.end(), 0);
        synth.render(reinterpret_cast<std::uint8_t*>(block.data()), int(block.size() * sizeof(std::int16_t)));
        samples.insert(samples.end(), block.begin(), block.end());
    };
    // The first pass, up to the block in which the tune starts again: that
    // block belongs to the repeat.
    std::int64_t passFrames = 0;
    bool repeated = false;
    while (!repeated && synth.isPlaying() && passFrames < kMostSeconds * settings.rate) {
        const int before = synth.tick();
        renderBlock();
        repeated = synth.tick() < before;
        if (!repeated)
            passFrames += kBlockFrames;
    }
    if (!repeated || passFrames == 0) {
        std::fprintf(stderr, "tafix-render-tune: %s does not repeat\n", argv[1]);
        return 1;
    }
    // A repeat differs from the first pass only while the notes of the pass
    // before still ring: its first seconds are kept, and the rest of it is
    // the first pass's. So the repeat ends as the first pass does, and runs
    // on into its own beginning without a seam.
    const std::int64_t headFrames = std::min(passFrames, kHeadSeconds * settings.rate / kBlockFrames * kBlockFrames);
    const auto frames = [&] { return std::int64_t(samples.size()) / settings.channels; };
    while (frames() < passFrames + headFrames)
        renderBlock();
    samples.resize(std::size_t((passFrames + headFrames) * settings.channels));
    const std::vector<std::int16_t> rest(samples.begin() + headFrames * settings.channels,
                                         samples.begin() + passFrames * settings.channels);
    samples.insert(samples.end(), rest.begin(), rest.end());
    // The second pass plays on unheard, then its last notes ring out.
    std::vector<std::int16_t> repeat;
    std::swap(samples, repeat);
    for (std::int64_t f = headFrames; f < passFrames; f += kBlockFrames)
        renderBlock();
    samples.clear();
    for (std::int64_t tail = 0; (synth.isPlaying() || synth.isSounding()) && tail < kMostTailSeconds * settings.rate;
         tail += kBlockFrames)
        renderBlock();
    repeat.insert(repeat.end(), samples.begin(), samples.end());
    std::swap(samples, repeat);

    QFile out(QFile::decodeName(argv[2]));
    const qint64 bytes = qint64(samples.size() * sizeof(std::int16_t));
    if (!out.open(QIODevice::WriteOnly) || out.write(wavHeader(settings.rate, settings.channels, bytes)) != 44
        || out.write(reinterpret_cast<const char*>(samples.data()), bytes) != bytes) {
        std::fprintf(stderr, "tafix-render-tune: cannot write %s\n", argv[2]);
        return 1;
    }
    std::printf("%lld %lld\n", static_cast<long long>(passFrames), static_cast<long long>(2 * passFrames));
    return 0;
}
