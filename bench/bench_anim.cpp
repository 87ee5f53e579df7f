// Splitting the shipped dice animation into its frames: the bytes and the
// decoding alone, and the whole load into the main window's image array.
#include "ShippedData.h"

#include "anim/AnimGifPlayer.h"
#include "anim/GifSplitter.h"

#include <QLabel>
#include <QWidget>

#include <benchmark/benchmark.h>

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

void BM_LaadAnimGif(benchmark::State& state)
{
    ShippedData data;
    QWidget window;
    auto* element0 = new QLabel(&window);
    element0->setGeometry(16, 40, 50, 46);
    AnimGifPlayer player(element0, *data.services().dialogs, data.services().folders);
    for (auto _ : state)
        player.LaadAnimGif(kAnimation);
    if (player.lngLaatsteBeeld() < 1)
        state.SkipWithError("the shipped animation did not load");
}
BENCHMARK(BM_LaadAnimGif)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
