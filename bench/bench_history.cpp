// The history at the sizes a busy family reaches: opening the progress window
// on 20,000 series, and adding a series to a history at its 5 MB limit, as
// the main window does at the end of a series. The trim that follows runs
// away from the game's thread and is not part of the measure.
#include "ShippedData.h"

#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"

#include <QFile>

#include <optional>

#include <benchmark/benchmark.h>

namespace {

SeriesRecord series(int n)
{
    SeriesRecord record;
    record.time = QDateTime(QDate(2025, 1, 1).addDays(n / 8), QTime(8 + n % 8, 30, 5));
    record.name = QStringLiteral("Kind %1").arg(n % 3);
    record.level = 1 + n % 2;
    for (int i = 0; i < 10; ++i)
        record.exercises[i] = {i + 1, 1 + (n + i) % 10, QString::number((i + 1) * (1 + (n + i) % 10)), i != n % 10};
    if (record.level == 2) {
        record.sum = 300;
        record.sumAnswer = QStringLiteral("300");
        record.sumRight = true;
    }
    record.score = 9 + (record.level == 2 ? 10 : 0);
    return record;
}

QByteArray history(qint64 bytes)
{
    QByteArray file = HistoryFile::header();
    for (int n = 0; file.size() < bytes; ++n)
        file += HistoryFile::toLine(series(n));
    return file;
}

void BM_HistoryOpen_20000Series(benchmark::State& state)
{
    QByteArray file = HistoryFile::header();
    for (int n = 0; n < 20000; ++n)
        file += HistoryFile::toLine(series(n));
    for (auto _ : state) {
        const HistoryFile::Contents contents = HistoryFile::readBytes(file);
        if (contents.records.size() != 20000) {
            state.SkipWithError("not every series was read");
            break;
        }
        benchmark::DoNotOptimize(contents);
    }
}
BENCHMARK(BM_HistoryOpen_20000Series)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HistoryAppend_AtTheLimit(benchmark::State& state)
{
    ShippedData data;
    const QString path = HistoryFile::path(data.services().folders);
    if (!path.startsWith(data.path(QString()))) {
        state.SkipWithError("the history is not in the temporary copy");
        return;
    }
    const QByteArray full = history(HistoryFile::MaxBytes);
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(full) != full.size()) {
                state.SkipWithError("cannot write the history");
                break;
            }
        }
        std::optional<HistoryWriter> writer(std::in_place, data.services().folders, *data.services().dialogs);
        state.ResumeTiming();
        writer->add(series(++n));
        state.PauseTiming();
        // The writer waits for its trim as it goes.
        writer.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryAppend_AtTheLimit)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
