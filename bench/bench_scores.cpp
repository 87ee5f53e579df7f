// The top-10 update at the end of a series, as the main window does it: under
// the lock, read the file, insert the score, write the file; then read it again
// for the list.
#include "ShippedData.h"

#include "scores/ScoreFile.h"
#include "scores/ScoreFileLock.h"
#include "scores/ScoreTable.h"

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
            ScoreFileLock lock(path);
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

} // namespace
