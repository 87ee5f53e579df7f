// The game keeps a history of play: one record at the end of every series,
// and a history that cannot be written, or an odd file where it or the
// settings belong, never stops the game.

#include "Fixtures.h"
#include "FileDamage.h"
#include "GameDriver.h"
#include "UserHome.h"

#include "base/Algemeen.h"
#include "base/Folders.h"
#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "game/TableChoice.h"
#include "history/HistoryFile.h"
#include "parents/frmVoortgang.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QCheckBox>
#include <QProcess>
#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class TestGameHistory : public QObject {
    Q_OBJECT
private slots:
    void everySeriesIsRecorded();
    void resetSeriesIsNotRecorded();
    void seriesIsOnDiskBeforeTheEndBox_data();
    void seriesIsOnDiskBeforeTheEndBox();
    void damagedHistoryPlace_data();
    void damagedHistoryPlace();
    void onlyDataWritable_theHistoryGoesWhereItCanBeKept();
    void lockHeldByAnotherCopy_theGameGoesOn();
    void lockHeldByAnotherAccount_data();
    void lockHeldByAnotherAccount();
    void pastItsSizeTheHistoryIsTrimmedAfterTheSeriesWentIn();
    void fifosHangNeitherTheParentsWindowNorTheGame();
    void killedInPlayKeepsEverySeriesTheChildSaw();
};

void TestGameHistory::everySeriesIsRecorded()
{
    GameDriver g({0.5, 0.2, 0.9});
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QDateTime start = QDateTime::currentDateTime().addSecs(-1);
    g.playSeries({1, 4});
    const int easyScore = g.w->lblScore->text().toInt();
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.w->opt2->setChecked(true);
    g.w->cmdInstellen->click();
    g.playSeries({0}, false);
    const int hardScore = g.w->lblScore->text().toInt();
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

void TestGameHistory::seriesIsOnDiskBeforeTheEndBox_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<bool>("sumRight");
    QTest::newRow("easy") << false << false;
    QTest::newRow("hard, sum right") << true << true;
    QTest::newRow("hard, sum wrong") << true << false;
}

// The game may be cut off while the end box is open (a logout, a power cut):
// by then the series is in the top 10 and in the history, two series in a row.
void TestGameHistory::seriesIsOnDiskBeforeTheEndBox()
{
    QFETCH(bool, hard);
    QFETCH(bool, sumRight);
    GameDriver g({0.5, 0.2, 0.9});
    Algemeen::strNaam = QStringLiteral("Sanne");
    if (hard) {
        QTest::mouseClick(g.w->imgInstellen, Qt::LeftButton);
        QTest::mouseClick(g.w->opt2, Qt::LeftButton);
        QTest::mouseClick(g.w->cmdInstellen, Qt::LeftButton);
    }
    const QString historyPath = HistoryFile::path(g.t.services.folders);
    const QString scorePath = ScoreFile::path(g.t.services.folders);
    QList<int> historyAtEndBox;
    QStringList scoresAtEndBox;
    g.t.dialogs.whileOpen = [&] {
        if (g.t.dialogs.messages.last().title != QStringLiteral("EINDE VAN DE OEFENING !"))
            return;
        historyAtEndBox << int(HistoryFile::read(historyPath).records.size());
        ScoreTable onDisk;
        ScoreFile::read(scorePath, onDisk);
        scoresAtEndBox << onDisk.listing().filter(QStringLiteral("Sanne")).join('|');
    };

    for (int series = 1; series <= 2; ++series) {
        g.playSeries({2}, sumRight);
        QCOMPARE(historyAtEndBox.size(), series);
        QCOMPARE(historyAtEndBox.last(), series);
        QCOMPARE(scoresAtEndBox.last().count(QStringLiteral("Sanne")), series);
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    }
}

void TestGameHistory::resetSeriesIsNotRecorded()
{
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Mo");
    for (int row = 0; row < 4; ++row) {
        g.roll();
        g.answer(QString::number(4 * g.multiplier(row)));
    }
    g.w->cmdInstellen->click();
    QVERIFY(!QFileInfo::exists(g.t.path(QStringLiteral("geschiedenis.csv"))));
    g.playSeries();
    const HistoryFile::Contents history = HistoryFile::read(g.t.path(QStringLiteral("geschiedenis.csv")));
    QCOMPARE(history.records.size(), 1);
    // Only the new series' answers: the first row was asked again.
    QCOMPARE(history.records[0].exercises[0].k, 1);
    QCOMPARE(history.records[0].score, 10);
}

void TestGameHistory::damagedHistoryPlace_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("inUserFolder");
    QTest::newRow("history is a folder") << "folder" << true;
    QTest::newRow("history is a FIFO") << "FIFO" << true;
    QTest::newRow("read-only history") << "read-only" << true;
    QTest::newRow("link at the history") << "link at file" << true;
    QTest::newRow("link at its lock") << "link at lock" << true;
    QTest::newRow("disk full after the checks") << "disk full" << true;
    QTest::newRow("lock files left by a kill") << "killed" << false;
    QTest::newRow("damaged lines") << "damaged" << false;
}

void TestGameHistory::damagedHistoryPlace()
{
    // Two series in a row while the history beside the program is damaged:
    // both go in whole, beside the program or in the user's own history,
    // and nothing shows.
    QFETCH(QString, damage);
    QFETCH(bool, inUserFolder);
    UserHome home;
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QString beside = g.t.path(QStringLiteral("geschiedenis.csv"));
    const QString victim = g.t.path(QStringLiteral("elders.csv"));
    const QByteArray old = HistoryFile::header() + QByteArray("\x01 not a history\r\n,,,\r\n").repeated(60);
    g.t.writeFile(QStringLiteral("elders.csv"), old);
    g.t.writeFile(QStringLiteral("geschiedenis.csv"), old);
    FileDamage damaged(beside, victim);
    if (damage != QLatin1String("damaged"))
        QVERIFY(damaged.apply(damage));

    g.playSeries();
    damaged.release();
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.playSeries();

    QCOMPARE(g.w->lblScore->text().toInt(), 10);
    QCOMPARE(g.t.dialogs.titles().filter(QStringLiteral("FOUT")), QStringList());
    const QString saved = inUserFolder ? home.dataHome() + QStringLiteral("/tafix/geschiedenis.csv") : beside;
    QCOMPARE(HistoryFile::path(g.t.services.folders), saved);
    const HistoryFile::Contents history = HistoryFile::read(saved);
    QCOMPARE(history.records.size(), 2);
    QCOMPARE(history.records.last().name, QStringLiteral("Lotte"));
    // Nothing outside the game's own files changed; links stay links.
    QCOMPARE(Fixtures::fileBytes(victim), old);
    if (damage == QLatin1String("link at file"))
        QCOMPARE(QFileInfo(beside).symLinkTarget(), victim);
    if (!inUserFolder)
        QVERIFY(Fixtures::fileBytes(beside).startsWith(old));
    const QStringList left = QDir(QFileInfo(saved).path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    QCOMPARE(left.filter(QRegularExpression(QStringLiteral("^geschiedenis\\.csv\\.(lock|[A-Za-z0-9]{6})"))),
             QStringList());
}

void TestGameHistory::onlyDataWritable_theHistoryGoesWhereItCanBeKept()
{
    // As some schools set it up: the program's folder is read-only, its Data
    // folder is not. The scores stay in Data, the history goes to the user's
    // own folder rather than nowhere.
    UserHome home;
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QString data = g.t.path(QStringLiteral("Data"));
    const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                          | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                          | QFile::ExeOther;
    QVERIFY(QFile::setPermissions(data, everyone));
    QVERIFY(QFile::setPermissions(home.path(), everyone));
    FileDamage readOnly(g.t.path(QStringLiteral("geschiedenis.csv")), QString());
    QVERIFY(readOnly.apply(QStringLiteral("read-only folder")));

    g.playSeries();
    readOnly.release();

    QCOMPARE(g.t.dialogs.titles().filter(QStringLiteral("FOUT")), QStringList());
    QVERIFY(Fixtures::fileBytes(g.t.path(QStringLiteral("Data/scores1.dat"))).startsWith("\"Lotte\",10,1\r\n"));
    QVERIFY(!QFileInfo::exists(g.t.path(QStringLiteral("geschiedenis.csv"))));
    const HistoryFile::Contents history = HistoryFile::read(home.dataHome() + QStringLiteral("/tafix/geschiedenis.csv"));
    QCOMPARE(history.records.size(), 1);
    QCOMPARE(history.records.first().score, 10);
}

void TestGameHistory::lockHeldByAnotherCopy_theGameGoesOn()
{
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Mo");
    const QString path = g.t.path(QStringLiteral("geschiedenis.csv"));
    FileDamage held(path, QString());
    QVERIFY(held.apply(QStringLiteral("lock held")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    // The last answer ends the series: the game waits half a second for the
    // lock at most, not the five seconds it once did, and never writes without it.
    for (int row = 0; row < 9; ++row) {
        g.roll();
        g.answer(QString::number(g.multiplier(row) * g.dieValue(row)));
    }
    g.roll();
    QElapsedTimer ending;
    ending.start();
    g.answer(QString::number(g.multiplier(9) * g.dieValue(9)));
    QVERIFY2(ending.elapsed() < 2500, qPrintable(QString::number(ending.elapsed())));
    QVERIFY(g.w->cmdOpnieuw->isVisible());
    QVERIFY(!QFileInfo::exists(path));

    held.release();
    QTRY_COMPARE(HistoryFile::read(path).records.size(), 1);
    QCOMPARE(g.t.dialogs.titles().filter(QStringLiteral("FOUT")), QStringList());
}

void TestGameHistory::lockHeldByAnotherAccount_data()
{
    QTest::addColumn<bool>("userFolderBlocked");
    QTest::newRow("the user's own history takes the series") << false;
    QTest::newRow("nowhere to keep them: the child is told") << true;
}

void TestGameHistory::lockHeldByAnotherAccount()
{
    // In a game folder shared by several accounts, another account's game
    // holds the history's lock for as long as it likes. The series go to the
    // user's own history at once, as the scores do, and nothing shows; only
    // when that cannot be written either does a box say so, after the end box.
    QFETCH(bool, userFolderBlocked);
    UserHome home;
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QString beside = g.t.path(QStringLiteral("geschiedenis.csv"));
    const QString own = home.dataHome() + QStringLiteral("/tafix/geschiedenis.csv");
    if (userFolderBlocked)
        QVERIFY(Fixtures::putFile(home.dataHome(), "not a folder\n"));
    FileDamage held(beside, QString());
    if (!held.apply(QStringLiteral("lock held by another account")))
        QSKIP("Only root can hold a lock as another account");

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock .* another account")));
    if (userFolderBlocked) {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock .*xdg-data")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: the history could not be saved")));
    }
    g.playSeries();
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.playSeries();

    QVERIFY(!QFileInfo::exists(beside));
    const QStringList titles = g.t.dialogs.titles();
    QCOMPARE(titles.filter(QStringLiteral("FOUT")).size(), userFolderBlocked ? 2 : 0);
    if (userFolderBlocked) {
        // Each after its series' end box, and the score was saved all the same.
        const QList<FakeDialogs::Message>& shown = g.t.dialogs.messages;
        QCOMPARE(shown.last().text, QStringLiteral("Deze reeks kon niet bewaard worden."));
        QCOMPARE(shown[shown.size() - 2].title, QStringLiteral("EINDE VAN DE OEFENING !"));
        QVERIFY(Fixtures::fileBytes(g.t.path(QStringLiteral("Data/scores1.dat"))).startsWith("\"Lotte\",10,1\r\n"));
    } else {
        QCOMPARE(HistoryFile::path(g.t.services.folders), own);
        QCOMPARE(HistoryFile::read(own).records.size(), 2);
    }
}

void TestGameHistory::pastItsSizeTheHistoryIsTrimmedAfterTheSeriesWentIn()
{
    // A history at its limit, with a parent's note in it: the series goes in
    // at once, and the oldest series go afterwards, the note stays.
    GameDriver g;
    Algemeen::strNaam = QStringLiteral("Lotte");
    const QString path = g.t.path(QStringLiteral("geschiedenis.csv"));
    SeriesRecord old;
    old.time = QDateTime(QDate(2025, 1, 6), QTime(15, 0));
    old.name = QStringLiteral("Oud");
    for (int i = 0; i < 10; ++i)
        old.exercises[i] = {i + 1, 2, QString::number(2 * (i + 1)), true};
    old.score = 10;
    const QByteArray line = HistoryFile::toLine(old);
    const QByteArray note("Lotte had griep deze week\r\n");
    QByteArray bytes = HistoryFile::header() + line + note;
    bytes += line.repeated(int((HistoryFile::MaxBytes - bytes.size()) / line.size()));
    g.t.writeFile(QStringLiteral("geschiedenis.csv"), bytes);

    g.playSeries();

    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).size() <= HistoryFile::TrimmedBytes, 20000);
    const QByteArray after = Fixtures::fileBytes(path);
    QVERIFY(after.startsWith(HistoryFile::header() + note));
    const HistoryFile::Contents history = HistoryFile::read(path);
    QCOMPARE(history.records.last().name, QStringLiteral("Lotte"));
    QCOMPARE(history.skipped, 1);
}

void TestGameHistory::fifosHangNeitherTheParentsWindowNorTheGame()
{
    // FIFOs where the history (beside the program and in the user's folder)
    // and the parents' choice of tables belong: nothing waits on them.
    UserHome home;
    GameDriver g;
    const QStringList fifos{g.t.path(QStringLiteral("geschiedenis.csv")),
                            home.dataHome() + QStringLiteral("/tafix/geschiedenis.csv"), g.t.settings.path()};
    for (const QString& fifo : fifos) {
        QVERIFY(QDir().mkpath(QFileInfo(fifo).path()));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0644) == 0);
    }
    // Should anything wait on a FIFO after all, a writer comes along after a
    // while, so that the test ends and says so.
    std::atomic<bool> done = false;
    std::atomic<bool> unblocked = false;
    std::thread watchdog([&] {
        for (int wait = 0; wait < 200 && !done; ++wait)
            QThread::msleep(50);
        while (!done) {
            for (const QString& fifo : fifos) {
                const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    unblocked = true;
                    ::close(fd);
                }
            }
            QThread::msleep(50);
        }
    });
    const auto stop = qScopeGuard([&] {
        done = true;
        watchdog.join();
    });

    {
        frmVoortgang w(g.t.services);
        w.show();
        QCOMPARE(w.lstNamen->count(), 0);
        for (int table = 1; table <= 10; ++table)
            QCOMPARE(w.chkTafel[table - 1]->isChecked(), table <= 6);
        QTest::mouseClick(w.chkTafel[6], Qt::LeftButton);
    }
    Algemeen::strNaam = QStringLiteral("Lotte");
    g.playSeries();
    QCOMPARE(g.w->lblScore->text().toInt(), 10);
    QVERIFY(!unblocked);
    for (const QString& fifo : fifos)
        QVERIFY(!QFileInfo(fifo).isFile());
}

void TestGameHistory::killedInPlayKeepsEverySeriesTheChildSaw()
{
    // The game is killed (a power cut, a logout) at many moments of play:
    // every series whose end box the child saw is in the history and in the
    // top 10, and both files read whole.
    const QString player = QStringLiteral(TAFIX_HELPER_DIR "/seriesplayer");
    for (int run = 0; run < 16; ++run) {
        QProcess game;
        game.start(player, {});
        QVERIFY(game.waitForReadyRead(20000));
        const QByteArray first = game.readLine().trimmed();
        QVERIFY2(first.startsWith("folder "), first.constData());
        const QString folder = QString::fromLocal8Bit(first.sliced(7));
        // Killed after one to four series, at a different point of the next.
        int shown = 0;
        while (shown < 1 + run % 4) {
            QVERIFY(game.waitForReadyRead(20000));
            while (game.canReadLine())
                shown = game.readLine().sliced(6).trimmed().toInt();
        }
        QThread::usleep(unsigned(run * 1500));
        game.kill();
        QVERIFY(game.waitForFinished(5000));
        for (const QByteArray& line : game.readAllStandardOutput().split('\n')) {
            if (line.startsWith("shown "))
                shown = line.sliced(6).toInt();
        }

        const Folders folders(folder, folder);
        const HistoryFile::Contents history = HistoryFile::read(HistoryFile::path(folders));
        QVERIFY2(history.records.size() >= shown, qPrintable(QStringLiteral("run %1: %2 series kept of %3 shown")
                                                                 .arg(run).arg(history.records.size()).arg(shown)));
        QCOMPARE(history.skipped, 0);
        ScoreTable table;
        ScoreFile::read(ScoreFile::path(folders), table);
        int inTopTen = 0;
        for (int i = 1; i <= ScoreTable::Size; ++i)
            inTopTen += table.strNamen[i].trimmed().isEmpty() ? 0 : 1;
        QVERIFY2(inTopTen >= std::min(shown, int(ScoreTable::Size)), qPrintable(QString::number(run)));
        QDir(folder).removeRecursively();
    }
}

QTEST_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
