// The flow of a series without a window: the tables, what was answered, and
// at the end the top 10 and the history, as the main window drives it.

#include "TestServices.h"
#include "UserHome.h"

#include "game/SeriesFlow.h"
#include "history/HistoryFile.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"

#include <QFile>
#include <QTest>

// Runs series straight through SeriesFlow, without a window, and compares what it holds in memory
// with the score and history files on disk. The calls follow the order of play: begin,
// startPractice, the answers, the sum, and finish, which does the saving. Each test gets a fresh
// home folder, made before its services and removed after it, so no scores carry over. A failed
// save stays silent until showHeldNotices is called.
class TestSeriesFlow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void finishedSeriesGoesIntoTheTopTenAndTheHistory_data();
    void finishedSeriesGoesIntoTheTopTenAndTheHistory();
    void aSaveThatFailsIsToldOnlyWhenLetGo();

private:
    std::unique_ptr<UserHome> m_home;
};

namespace {
// A series of ten exercises k x 3, right unless the row is in wrongRows.
void answerSeries(SeriesFlow& series, const QList<int>& wrongRows)
{
    // The multiplier runs from 1 to 10 against a fixed 3. A wrong answer is one too high: row 3
    // gives 4 x 3 and answers 13.
    for (int row = 0; row < 10; ++row) {
        const int k = row + 1;
        const bool right = !wrongRows.contains(row);
        series.answered(row, {k, 3, QString::number(k * 3 + (right ? 0 : 1)), right, 1200 + row});
    }
}
} // namespace

void TestSeriesFlow::init()
{
    m_home = std::make_unique<UserHome>();
    QVERIFY(m_home->isValid());
}

void TestSeriesFlow::cleanup()
{
    m_home.reset();
}

void TestSeriesFlow::finishedSeriesGoesIntoTheTopTenAndTheHistory_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("sum");
    QTest::addColumn<QList<int>>("wrongRows");
    QTest::newRow("easy, all right") << 1 << -1 << QList<int>();
    // 165 is the sum of the ten products, 3 x (1 + 2 + ... + 10). The easy row passes -1, which
    // must come back unchanged in the record.
    QTest::newRow("hard, two wrong") << 2 << 165 << QList<int>{3, 7};
}

void TestSeriesFlow::finishedSeriesGoesIntoTheTopTenAndTheHistory()
{
    QFETCH(int, level);
    QFETCH(int, sum);
    QFETCH(QList<int>, wrongRows);
    TestServices t;
    int listed = 0;
    // The callback needs the flow that is still being built, so it goes through this pointer. It
    // is null until the constructor has returned; a callback before that would crash.
    SeriesFlow* flow = nullptr;
    SeriesFlow series(t.services, [&] {
        ++listed;
        flow->readScores();
    });
    flow = &series;

    // The second round shows that a series is added to both files and does not replace the first,
    // even with the same name and score.
    for (int round = 1; round <= 2; ++round) {
        series.begin();
        QCOMPARE(series.tables(), (QList<int>{1, 2, 3, 4, 5, 6}));
        series.startPractice(QStringLiteral("Noor"));
        QVERIFY(!series.practising());
        QVERIFY(!series.nextFact());
        answerSeries(series, wrongRows);
        series.sumAnswered(QStringLiteral("165"), true, 4000);
        // Hard with two wrong gives 8 x 2 + 10 = 26; easy without mistakes gives 10.
        const int score = (10 - int(wrongRows.size())) * level + (level == 2 ? 10 : 0);
        series.finish(QStringLiteral("Noor"), score, level, sum);

        // Listed before and after the update; the table holds what the file holds.
        QCOMPARE(listed, 2 * round);
        ScoreTable onDisk;
        // Read again from disk, so the comparison does not rest on the flow's own copy.
        ScoreFile::read(ScoreFile::path(t.services.folders), onDisk);
        QCOMPARE(series.scores(), onDisk);
        QCOMPARE(onDisk.listing().filter(QStringLiteral("Noor")).size(), round);

        const HistoryFile::Contents history = HistoryFile::read(HistoryFile::path(t.services.folders));
        QCOMPARE(history.records.size(), round);
        const SeriesRecord& record = history.records.last();
        QCOMPARE(record.name, QStringLiteral("Noor"));
        QCOMPARE(record.level, level);
        QCOMPARE(record.sum, sum);
        QCOMPARE(record.score, score);
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(record.exercises[row].k, row + 1);
            QCOMPARE(record.exercises[row].right, !wrongRows.contains(row));
        }
    }
    QVERIFY(t.dialogs.messages.isEmpty());
}

// The end box comes first: a save that failed is told after it.
void TestSeriesFlow::aSaveThatFailsIsToldOnlyWhenLetGo()
{
    TestServices t;
    // Writing a file below this path makes scores1.dat a folder, and the blocker takes the place
    // of the user's data folder. Both places for the score are then closed.
    t.writeFile(QStringLiteral("Data/scores1.dat/nietsnut"), "a folder where the file belongs");
    QFile blocker(m_home->dataHome());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    SeriesFlow series(t.services, [] {});

    series.begin();
    answerSeries(series, {});
    series.finish(QStringLiteral("Noor"), 10, 1, -1);
    QVERIFY(t.dialogs.messages.isEmpty());
    // The score that was not saved must not stay in the table either.
    QCOMPARE(series.scores(), ScoreTable());

    series.showHeldNotices();
    QCOMPARE(t.dialogs.titles(), QStringList{QStringLiteral("OEPS ! EEN FOUT !")});
    // Nothing is told twice.
    series.showHeldNotices();
    QCOMPARE(t.dialogs.messages.size(), 1);
}

QTEST_GUILESS_MAIN(TestSeriesFlow)
#include "tst_seriesflow.moc"
