// The game keeps a history of play: one record at the end of every series,
// and a history that cannot be written never stops the game.

#include "GameDriver.h"

#include "base/Algemeen.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "history/HistoryFile.h"
#include "scores/frmScores1.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

class TestGameHistory : public QObject {
    Q_OBJECT
private slots:
    void everySeriesIsRecorded();
    void resetSeriesIsNotRecorded();
    void unwritableHistoryDoesNotDisturbTheGame_data();
    void unwritableHistoryDoesNotDisturbTheGame();
};

void TestGameHistory::everySeriesIsRecorded()
{
    GameDriver g({0.5, 0.2, 0.9});
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    g.playSeries({1, 4});
    const int easyScore = g.w->intScore;
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.w->opt2->setChecked(true);
    g.w->cmdInstellen_Click();
    g.playSeries({0}, false);
    const int hardScore = g.w->intScore;
    QCOMPARE(easyScore, 8);
    QCOMPARE(hardScore, 18);

    const QString path = g.t.path(QStringLiteral("geschiedenis.csv"));
    QCOMPARE(HistoryFile::path(g.t.services.folders), path);
    const HistoryFile::Contents history = HistoryFile::read(path);
    QCOMPARE(history.skipped, 0);
    QCOMPARE(history.records.size(), 2);

    const SeriesRecord& easy = history.records[0];
    QCOMPARE(easy.name, QStringLiteral("Lotte"));
    QCOMPARE(easy.level, 1);
    QCOMPARE(easy.score, easyScore);
    QCOMPARE(easy.sum, -1);
    QVERIFY(easy.time >= start && easy.time <= QDateTime::currentDateTime());
    for (int row = 0; row < 10; ++row) {
        const SeriesRecord::Exercise& exercise = easy.exercises[row];
        QCOMPARE(exercise.k, row + 1);
        QVERIFY(exercise.d >= 1 && exercise.d <= 6);
        const bool wrong = row == 1 || row == 4;
        QCOMPARE(exercise.right, !wrong);
        QCOMPARE(exercise.answer, QString::number(exercise.k * exercise.d + (wrong ? 1 : 0)));
    }

    const SeriesRecord& hard = history.records[1];
    QCOMPARE(hard.level, 2);
    QCOMPARE(hard.score, hardScore);
    int sum = 0;
    QSet<int> multipliers;
    for (int row = 0; row < 10; ++row) {
        const SeriesRecord::Exercise& exercise = hard.exercises[row];
        // The rows hold the exercises in the order they were asked.
        QCOMPARE(exercise.k, g.multiplier(row));
        QCOMPARE(exercise.d, g.dieValue(row));
        QCOMPARE(exercise.right, row != 0);
        multipliers << exercise.k;
        sum += exercise.k * exercise.d;
    }
    QCOMPARE(multipliers.size(), 10);
    QCOMPARE(hard.sum, sum);
    QCOMPARE(hard.sumAnswer, QString::number(sum + 1));
    QVERIFY(!hard.sumRight);
}

void TestGameHistory::resetSeriesIsNotRecorded()
{
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Mo");
    for (int row = 0; row < 4; ++row) {
        g.roll();
        g.answer(QString::number(4 * g.multiplier(row)));
    }
    g.w->cmdInstellen_Click();
    QVERIFY(!QFileInfo::exists(g.t.path(QStringLiteral("geschiedenis.csv"))));
    g.playSeries();
    const HistoryFile::Contents history = HistoryFile::read(g.t.path(QStringLiteral("geschiedenis.csv")));
    QCOMPARE(history.records.size(), 1);
    // Only the new series' answers: the first row was asked again.
    QCOMPARE(history.records[0].exercises[0].k, 1);
    QCOMPARE(history.records[0].score, 10);
}

void TestGameHistory::unwritableHistoryDoesNotDisturbTheGame_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("history is a folder") << "folder";
    QTest::newRow("history is damaged") << "damaged";
}

void TestGameHistory::unwritableHistoryDoesNotDisturbTheGame()
{
    QFETCH(QString, how);
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QString path = g.t.path(QStringLiteral("geschiedenis.csv"));
    const QByteArray damaged("\x01 not a history\r\n,,,\r\n\"half");
    if (how == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        g.t.writeFile(QStringLiteral("geschiedenis.csv"), damaged);

    g.playSeries();
    QCOMPARE(g.w->intScore, 10);
    QVERIFY(g.w->cmdOpnieuw->isVisible());
    QCOMPARE(g.t.dialogs.titles().last(), QStringLiteral("EINDE VAN DE OEFENING !"));
    QVERIFY(g.app->scores1().lstScores->item(0)->text().contains(QStringLiteral("Lotte")));
    if (how == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
    } else {
        // The damaged lines stay as they were; the series is added after them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith(damaged));
        QCOMPARE(HistoryFile::read(path).records.size(), 1);
    }
    // And the next series is played as usual.
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.playSeries();
    QCOMPARE(g.w->intScore, 10);
}

QTEST_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
