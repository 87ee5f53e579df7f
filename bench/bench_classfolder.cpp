// A class folder after a school year: 30 children, 8 PCs, 10,000 series.
// Opening the class view reads every PC's file and works out what each child
// knows; a PC adds a series to its own file at the end of a series (on the
// class folder's own thread, never the game's).
#include "history/ClassFolder.h"
#include "history/ClassLine.h"
#include "history/ClassReader.h"
#include "history/ClassWriter.h"
#include "practice/ClassOverview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kChildren = 30;
constexpr int kPcs = 8;
constexpr int kSeries = 10000;

// Series n of the year: children take turns, three series a school day.
SeriesRecord yearSeries(int n)
{
    SeriesRecord record;
    record.time = QDateTime(QDate(2026, 9, 1), QTime(8, 30)).addSecs(qint64(n) * 1500);
    record.name = QStringLiteral("Kind %1").arg(n % kChildren);
    for (int i = 0; i < 10; ++i) {
        const int k = 1 + (n + 3 * i) % 10;
        const int d = 1 + (n / 7 + i) % 10;
        const bool right = (n + i) % 6 != 0;
        record.exercises[i] = {k, d, QString::number(k * d + (right ? 0 : 1)), right, 1800 + (n * 37 + i * 91) % 6000};
        record.score += right ? 1 : 0;
    }
    return record;
}

// The folder as the PCs left it: each PC's series in its own file.
struct YearFolder {
    QTemporaryDir dir;
    YearFolder()
    {
        QList<QByteArray> files(kPcs, ClassLine::header());
        for (int n = 0; n < kSeries; ++n)
            files[(n * 5 + n / 3) % kPcs] += ClassLine::toLine(yearSeries(n));
        for (int pc = 0; pc < kPcs; ++pc) {
            QFile file(dir.filePath(ClassFolder::seriesFileName(QStringLiteral("pc%1").arg(pc), "leerling")));
            if (file.open(QIODevice::WriteOnly))
                file.write(files[pc]);
        }
    }
};

void BM_ClassViewOpen_10000Series(benchmark::State& state)
{
    const YearFolder folder;
    const QDateTime now = yearSeries(kSeries).time;
    for (auto _ : state) {
        ClassReader reader(folder.dir.path());
        reader.refresh();
        QList<SeriesRecord> records;
        records.reserve(reader.entries().size());
        for (const ClassLine::Entry& entry : reader.entries())
            records << entry.record;
        const ClassOverview overview(records, now);
        if (overview.seriesCount() != kSeries || overview.children().size() != kChildren) {
            state.SkipWithError("not every series was read");
            break;
        }
        benchmark::DoNotOptimize(overview);
    }
}
BENCHMARK(BM_ClassViewOpen_10000Series)->Unit(benchmark::kMillisecond)->UseRealTime();

// A refresh after one PC added a series: only the new line is read.
void BM_ClassViewRefresh_OneNewSeries(benchmark::State& state)
{
    const YearFolder folder;
    ClassReader reader(folder.dir.path());
    reader.refresh();
    ClassWriter writer(folder.dir.path(), ClassFolder::seriesFileName("pc0", "leerling"),
                       folder.dir.filePath(QStringLiteral("lock")));
    int n = kSeries;
    for (auto _ : state) {
        state.PauseTiming();
        writer.send({yearSeries(n++)});
        state.ResumeTiming();
        reader.refresh();
        benchmark::DoNotOptimize(reader.entries());
    }
}
BENCHMARK(BM_ClassViewRefresh_OneNewSeries)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a PC does at the end of a series: the new series into its own file of
// 1,250 series (its share of the year), which it read at the start.
void BM_ClassFolderAddSeries(benchmark::State& state)
{
    const YearFolder folder;
    ClassWriter writer(folder.dir.path(), ClassFolder::seriesFileName("pc0", "leerling"),
                       folder.dir.filePath(QStringLiteral("lock")));
    writer.send({});
    int n = kSeries;
    for (auto _ : state) {
        if (writer.send({yearSeries(n++)}) != ClassWriter::Outcome::Sent) {
            state.SkipWithError("the series was not sent");
            break;
        }
    }
}
BENCHMARK(BM_ClassFolderAddSeries)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first series after the game starts: the PC reads its own file first.
void BM_ClassFolderAddSeries_FirstAfterStart(benchmark::State& state)
{
    const YearFolder folder;
    int n = kSeries;
    for (auto _ : state) {
        ClassWriter writer(folder.dir.path(), ClassFolder::seriesFileName("pc0", "leerling"),
                           folder.dir.filePath(QStringLiteral("lock")));
        if (writer.send({yearSeries(n++)}) != ClassWriter::Outcome::Sent) {
            state.SkipWithError("the series was not sent");
            break;
        }
    }
}
BENCHMARK(BM_ClassFolderAddSeries_FirstAfterStart)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
