// One step of the help window's scroll: the frame drawn from the gradient and
// the lines in view. With the shipped help text and with a text as long as
// the window reads (3000 lines).
#include "ShippedData.h"

#include "help/HelpScroll.h"
#include "help/frmHelp.h"

#include <QCoreApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

QByteArray longHelpText()
{
    QByteArray text;
    for (int i = 1; i <= HelpScroll::kMaxLines; ++i)
        text += "Regel " + QByteArray::number(i) + ": klik op de knop 'Rollen' en los de oefeningen op.\r\n";
    return text;
}

void runSteps(benchmark::State& state, const ShippedData& data, int expectedLines)
{
    frmHelp help(data.services());
    if (help.lineCount() != expectedLines) {
        state.SkipWithError("the help text did not read as expected");
        return;
    }
    help.show();
    QCoreApplication::processEvents();
    help.tmrVeld->stop();
    for (auto _ : state) {
        help.tmrVeld_Timer();
        // The step restarts the timer at the end of a pass; only the step is timed here.
        state.PauseTiming();
        help.tmrVeld->stop();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_HelpStep_ShippedText(benchmark::State& state)
{
    ShippedData data;
    runSteps(state, data, int(HelpScroll::readHelpText(data.path(QStringLiteral("Data/Help.txt"))).size()));
}
BENCHMARK(BM_HelpStep_ShippedText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HelpStep_3000Lines(benchmark::State& state)
{
    ShippedData data;
    data.writeFile(QStringLiteral("Data/Help.txt"), longHelpText());
    runSteps(state, data, HelpScroll::kMaxLines);
}
BENCHMARK(BM_HelpStep_3000Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
