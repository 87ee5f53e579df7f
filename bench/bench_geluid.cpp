// Loading a sound effect into memory, done twice by every reset step.
#include "ShippedData.h"

#include "media/Geluid.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LaadGeluid(benchmark::State& state, const char* name)
{
    // The copy is made before the loop, so its cost stays out of the timing.
    ShippedData data;
    const QString file = QString::fromLatin1(name);
    for (auto _ : state) {
        const QByteArray sound = Geluid::LaadGeluid(data.services().folders, file);
        if (sound.isEmpty()) {
            // SkipWithError only marks the run as failed, so the break is needed to leave the
            // loop.
            state.SkipWithError("the shipped sound does not load");
            break;
        }
        // Keeps the compiler from dropping a result nobody uses.
        benchmark::DoNotOptimize(sound);
    }
}
BENCHMARK_CAPTURE(BM_LaadGeluid, goed_wav, "goed.wav")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_LaadGeluid, fout_wav, "fout.wav")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
