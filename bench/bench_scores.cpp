// The top-10 update at the end of a series, as the main window does it: under
// the lock, read the file, insert the score, write the file; then read it again
// for the list. Also the same update while another copy of the game holds the
// lock: the game may wait for it, but not for more than a second.
#include "ShippedData.h"

#include "base/Services.h"
#include "game/SeriesFlow.h"
#include "scores/ScoreFile.h"
#include "base/FileLock.h"
#include "scores/ScoreTable.h"

#include <optional>

#include <benchmark/benchmark.h>

namespace {

void BM_ScoreTableUpdate(benchmark::State& state)
{
    ShippedData data;
    const QString path = ScoreFile::path(data.services().folders);
    // Never the player's own score file: only the copy in the temporary folder.
    if (!path.startsWith(data.path(QString()))) {
        state.SkipWithError("the score file is not in the temporary copy");
        return;
    }
    double score = 100;
    for (auto _ : state) {
        {
            FileLock lock(path);
            ScoreTable table;
            ScoreFile::read(path, table);
            // Each score beats the last, so every update really changes the file.
            table.VoegScoreToe(QStringLiteral("Bench"), ++score, 1);
            if (!ScoreFile::write(path, table)) {
                state.SkipWithError("cannot write the score file");
                break;
            }
        }
        ScoreTable shown;
        ScoreFile::read(path, shown);
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_ScoreTableUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScoreTableUpdate_LockHeld(benchmark::State& state)
{
    ShippedData data;
    // The end of a series as the main window runs it, with the list left out.
    SeriesFlow series(data.services(), [&series] { series.readScores(); });
    const QString path = ScoreFile::path(data.services().folders);
    // A lock of its own is as good as another process's: flock() locks
    // exclude each other per open file, not per process.
    std::optional<FileLock> other(std::in_place, path);
    if (!other->isLocked()) {
        state.SkipWithError("cannot take the lock");
        return;
    }
    for (auto _ : state)
        series.finish(QStringLiteral("Bench"), 100, 1, -1);
    // Let go, so that the kept scores reach the file when the window goes.
    other.reset();
}
BENCHMARK(BM_ScoreTableUpdate_LockHeld)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
