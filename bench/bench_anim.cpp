// Splitting the shipped dice animation into its frames: the bytes and the
// decoding alone, and the whole load into the main window's image array. Also
// the whole load of damaged animations (refused) and of the heaviest one the
// limits let through: none may hold up the window for more than 50 ms.
#include "GifBytes.h"
#include "ShippedData.h"

#include "anim/AnimGifPlayer.h"
#include "anim/GifSplitter.h"

#include <QFile>
#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString kAnimation = QStringLiteral("Beeld/dobbelstenen.gif");

void BM_GifSplit(benchmark::State& state)
{
    ShippedData data;
    const QByteArray bytes = data.read(kAnimation);
    for (auto _ : state) {
        GifSplitter::Result result = GifSplitter::split(bytes);
        if (result.failed || result.frames.empty()) {
            state.SkipWithError("the shipped animation does not split");
            break;
        }
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_GifSplit)->Unit(benchmark::kMillisecond)->UseRealTime();

// The main window's stand-in: element 0 where the window puts it.
struct Stage {
    explicit Stage(const ShippedData& data)
    {
        auto* element0 = new QLabel(&window);
        element0->setGeometry(16, 40, 71, 46);
        player = std::make_unique<AnimGifPlayer>(element0, *data.services().dialogs, data.services().folders);
    }
    QWidget window;
    std::unique_ptr<AnimGifPlayer> player;
};

// Loads the copy's animation into a new stand-in each time, as at start-up;
// the index of the last element made.
int loadFresh(benchmark::State& state, const ShippedData& data)
{
    int last = -1;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>(data);
        state.ResumeTiming();
        stage->player->LaadAnimGif(kAnimation);
        state.PauseTiming();
        last = stage->player->lngLaatsteBeeld();
        stage.reset();
        state.ResumeTiming();
    }
    return last;
}

void BM_LaadAnimGif(benchmark::State& state)
{
    ShippedData data;
    if (loadFresh(state, data) < 1)
        state.SkipWithError("the shipped animation did not load");
}
BENCHMARK(BM_LaadAnimGif)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every new series loads the same file again into the same window.
void BM_LaadAnimGifAgain(benchmark::State& state)
{
    ShippedData data;
    Stage stage(data);
    stage.player->LaadAnimGif(kAnimation);
    for (auto _ : state)
        stage.player->LaadAnimGif(kAnimation);
    if (stage.player->lngLaatsteBeeld() < 1)
        state.SkipWithError("the shipped animation did not load");
}
BENCHMARK(BM_LaadAnimGifAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

// 64 frames filling a screen three times the element's design size each way:
// the most decoding a file may ask for.
QByteArray heaviestAllowed()
{
    // Compressed as an encoder would: written plainly, 64 such frames are
    // more bytes than the limits let through.
    const QList<GifBytes::Image> frames(GifSplitter::MaxFrames, GifBytes::Image{0, 0, 213, 138, 5, -1, {}, true});
    return GifBytes::gif(213, 138, frames);
}

// fixture: a file in tests/fixtures/anim, or empty for heaviestAllowed().
void BM_LaadAnimGifFile(benchmark::State& state, const char* fixture)
{
    ShippedData data;
    QByteArray bytes = heaviestAllowed();
    if (*fixture) {
        QFile file(QStringLiteral(TAFIX_FIXTURE_DIR "/anim/") + QLatin1String(fixture));
        bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    data.writeFile(kAnimation, bytes);
    const int last = loadFresh(state, data);
    if (bytes.isEmpty() || (!*fixture && last != GifSplitter::MaxFrames - 1))
        state.SkipWithError("the animation is missing, or the heaviest allowed one did not load");
}
BENCHMARK_CAPTURE(BM_LaadAnimGifFile, heaviest_allowed, "")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LaadAnimGifFile, fuzz_slowest, "fuzz_slowest.gif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LaadAnimGifFile, huge_screen, "huge_screen.gif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LaadAnimGifFile, many_frames, "many_frames.gif")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LaadAnimGifFile, lzw_bomb, "lzw_bomb.gif")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
