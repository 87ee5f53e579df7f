// The load/reset step of the main window, run at start-up and for every
// "Opnieuw": it loads pictures and sounds and splits the dice animation.
#include "ShippedData.h"

#include "app/TafixApp.h"
#include "game/frmTafix.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_MainWindowReset(benchmark::State& state)
{
    ShippedData data;
    TafixApp app(data.services());
    frmTafix& form = app.tafix();
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.Form_Load();
        // The repaint that follows belongs to the event loop, not to the step.
        state.PauseTiming();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MainWindowReset)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
