// tafix-oefenplan on a history of 5 MB that is all one child's, the worst
// case: once inside this process (reading, model, planner), and once as the
// program itself, started and waited for as a caller would.
#include "history/HistoryFile.h"
#include "practice/OefenplanCommand.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <random>

#include <benchmark/benchmark.h>

namespace {

// A history of series three a day, of about maxBytes.
QString writeHistory(const QTemporaryDir& dir, qint64 maxBytes)
{
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    QByteArray bytes = HistoryFile::header();
    // The fixed seed gives the same history on every run, so timings can be compared.
    std::mt19937 random(7);
    QDateTime time(QDate(2024, 1, 8), QTime(16, 0));
    int series = 0;
    // Whole lines are added until the size is reached, so the file may pass maxBytes by less than
    // one line.
    while (bytes.size() < maxBytes) {
        SeriesRecord record;
        record.name = QStringLiteral("Anna");
        record.time = time;
        for (int i = 0; i < 10; ++i) {
            const int k = i + 1;
            const int d = int(random() % 10) + 1;
            const bool right = random() % 5 != 0;
            // A wrong answer is one too high: 7 x 8 is stored as 57. About one in five is wrong,
            // and the last value runs from 1500 to 8499.
            record.exercises[i] = {k, d, QString::number(right ? k * d : k * d + 1), right,
                                   1500 + int(random() % 7000)};
        }
        record.score = 8;
        bytes += HistoryFile::toLine(record);
        // Series start at 16:00, 16:04 and 16:08; after the third, a day forward and 480 seconds
        // back gives 16:00 again.
        time = ++series % 3 == 0 ? time.addDays(1).addSecs(-480) : time.addSecs(240);
    }
    QFile file(path);
    // An empty path tells the caller that the file could not be opened or fully taken.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Shared by both benchmarks, so that they do the same work and differ in how the command is
// started.
QStringList arguments(const QString& path)
{
    return {QStringLiteral("--history"), path, QStringLiteral("--name"), QStringLiteral("Anna"),
            QStringLiteral("--tables"), QStringLiteral("1-10"), QStringLiteral("--now"),
            QStringLiteral("2027-01-04 16:00:00"), QStringLiteral("7,8,54,6200"), QStringLiteral("3,4,12,2100")};
}

void BM_Oefenplan_InProcess(benchmark::State& state)
{
    // Must outlive the loop: the folder and the history in it are removed when this goes out of
    // scope.
    QTemporaryDir dir;
    const QString path = writeHistory(dir, 5 * 1024 * 1024);
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the history");
        return;
    }
    for (auto _ : state) {
        // New strings on every pass, so that output does not pile up from one pass to the next.
        QString printed;
        QString errors;
        QTextStream out(&printed);
        QTextStream err(&errors);
        if (OefenplanCommand::run(arguments(path), out, err) != 0) {
            state.SkipWithError("the command failed");
            break;
        }
        benchmark::DoNotOptimize(printed);
    }
}
BENCHMARK(BM_Oefenplan_InProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Oefenplan_Program(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writeHistory(dir, 5 * 1024 * 1024);
    const QString program = QStringLiteral(TAFIX_GAME_DIR "/tafix-oefenplan");
    if (path.isEmpty() || !QFile::exists(program)) {
        state.SkipWithError("no history or no tafix-oefenplan");
        return;
    }
    for (auto _ : state) {
        QProcess process;
        process.start(program, arguments(path));
        // Waits at most 10 seconds; a program that did not start also ends up here.
        if (!process.waitForFinished(10000) || process.exitCode() != 0) {
            state.SkipWithError("tafix-oefenplan failed");
            break;
        }
    }
}
// Real time matters here, since this process mostly sleeps while the child does the work.
BENCHMARK(BM_Oefenplan_Program)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
