// The game with a class folder: every series goes there too, the class's
// choice of tables holds where this PC chose none, Slim oefenen, Voortgang and
// tafix-oefenplan read a child's series from every PC, and a share that is
// gone is told once and caught up with later.

#include "Fixtures.h"
#include "GameDriver.h"

#include "game/SeriesFlow.h"
#include "game/TableChoice.h"
#include "game/frmTafix.h"
#include "history/ClassChoice.h"
#include "history/ClassFolder.h"
#include "history/ClassLine.h"
#include "history/ClassWriter.h"
#include "history/HistoryFile.h"
#include "parents/ClassFolderBox.h"
#include "parents/ProgressPage.h"
#include "parents/frmVoortgang.h"
#include "practice/OefenplanCommand.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

using Fixtures::fileBytes;

// Ten right answers of table d, k = 1 to 10, at 2500 each. n moves the start by ten minutes, so
// series("Lotte", 1) is at 09:10 and series("Lotte", 2) at 09:20: another n gives another series,
// the same arguments give the same one again.
SeriesRecord series(const QString& name, int n, int d = 7)
{
    SeriesRecord record;
    record.time = QDateTime(QDate(2027, 1, 4), QTime(9, 0)).addSecs(600 * n);
    record.name = name;
    for (int k = 1; k <= 10; ++k)
        record.exercises[k - 1] = {k, d, QString::number(k * d), true, 2500};
    record.score = 10;
    return record;
}

// A class folder beside the game, and another PC's series in it.
struct ClassGame {
    // Declared before g, so it is destroyed after it: the game is gone before the folders it
    // writes in are removed.
    QTemporaryDir other;
    QString folder;
    std::unique_ptr<GameDriver> g;

    // With folderThere false the game still gets the path, but no folder exists there: that is the
    // share that is gone. A test can bring it back later with mkpath().
    explicit ClassGame(bool folderThere = true, const QList<SeriesRecord>& fromPc2 = {})
    {
        // Set before the game is made, because the lambda below hands this path to the game's
        // services.
        folder = other.filePath(QStringLiteral("klas"));
        if (folderThere)
            QDir().mkpath(folder);
        // pc2's series are in the folder before the game starts, so its first look at the folder
        // can already find them. The lock path lies beside the class folder, not in it.
        if (!fromPc2.isEmpty()) {
            ClassWriter pc2(folder, ClassFolder::seriesFileName("pc2", "leerling"), other.filePath("lock"));
            pc2.send(fromPc2);
        }
        g = std::make_unique<GameDriver>(QStringLiteral("Lotte"), QList<double>{0.5},
                                         [this](TestServices& t) { t.services.givenClassFolder = folder; });
    }
    // Built from the host and account the test runs under, so the expected name holds on whichever
    // machine runs it.
    QString ownFile() const
    {
        return folder + QLatin1Char('/') + ClassFolder::seriesFileName(ClassFolder::thisHost(), ClassFolder::thisAccount());
    }
    // Reads the file afresh at each call, so that QTRY_COMPARE can poll it. The cast is there
    // because QCOMPARE wants the same type on both sides.
    int seriesInOwnFile() const { return int(ClassLine::read(fileBytes(ownFile())).entries.size()); }
    void nextSeries() const { QTest::mouseClick(g->w->cmdOpnieuw, Qt::LeftButton); }
    // The die of the ten exercises, by row. The tests compare it with QList<int>(10, 8), which is
    // ten times 8; with braces it would be a list of the two numbers 10 and 8.
    QList<int> dieValues() const
    {
        QList<int> values;
        for (int row = 0; row < 10; ++row)
            values << g->dieValue(row);
        return values;
    }
};

} // namespace

class tst_ClassGame : public QObject {
    Q_OBJECT

private slots:
    void everySeriesGoesToTheClassFolderToo();
    void theDieFollowsTheClassUnlessThisPcChose();
    void slimOefenenReadsTheChildsSeriesOfEveryPc();
    void aChildsOwnSlimOefenenWinsOverTheClass();
    void aShareThatIsGoneIsToldOnceAndCaughtUpWith();
    void voortgangShowsTheSeriesOfEveryPc();
    void theKlasmapIsChosenInVoortgang();
    void tafixOefenplanReadsAClassFolder();
};

void tst_ClassGame::everySeriesGoesToTheClassFolderToo()
{
    ClassGame c;
    c.g->playSeries();
    // Polled, because the series may reach the folder after playSeries() has returned.
    QTRY_COMPARE(c.seriesInOwnFile(), 1);
    c.nextSeries();
    // The 2 is the index of the exercise to answer wrongly; the last check finds it back as
    // exercises[2] in the shared file. That the two series differ also keeps their ids apart.
    c.g->playSeries({2});
    QTRY_COMPARE(c.seriesInOwnFile(), 2);
    // The same series as in the history, with the same ids.
    const QList<SeriesRecord> local = HistoryFile::read(HistoryFile::path(c.g->t.services.folders)).records;
    // The size goes first, as the next checks index into both lists.
    QCOMPARE(local.size(), 2);
    const ClassLine::Contents shared = ClassLine::read(fileBytes(c.ownFile()));
    // Entry 1 against record 1: this holds the order of the shared file to that of the history as
    // well as the id.
    QCOMPARE(shared.entries[1].id, ClassLine::idOf(local[1]));
    QVERIFY(!shared.entries[1].record.exercises[2].right);
}

void tst_ClassGame::theDieFollowsTheClassUnlessThisPcChose()
{
    ClassGame c;
    // The choice comes from another host and account, so it stands in a file of its own beside the
    // series files.
    QCOMPARE(ClassWriter::writeChoice(c.folder, ClassFolder::choiceFileName("pc9", "juf"),
                                      ClassChoice{QDateTime::currentDateTimeUtc(), QList<int>{8}, false}),
             ClassWriter::Outcome::Sent);
    // No die is checked for this series: it serves to have the folder read again once it is in.
    c.g->playSeries();
    QTRY_COMPARE(c.seriesInOwnFile(), 1);
    // The folder is read again after the series went into it; from the next
    // series on, the die lands on the class's table.
    QVERIFY(c.g->w->seriesFlow().waitForClassFolder(5000));
    c.nextSeries();
    c.g->playSeries();
    QCOMPARE(c.dieValues(), QList<int>(10, 8));
    // A choice on this PC wins.
    QVERIFY(TableChoice::write(c.g->t.settings, {3}));
    c.nextSeries();
    c.g->playSeries();
    QCOMPARE(c.dieValues(), QList<int>(10, 3));
}

void tst_ClassGame::slimOefenenReadsTheChildsSeriesOfEveryPc()
{
    ClassGame c(true, {series("Lotte", 1), series("Lotte", 2), series("Sam", 3)});
    c.g->playSeries();
    // The played series must be in the file before the new flow reads the folder, or Lotte could
    // come out at two.
    QTRY_COMPARE(c.seriesInOwnFile(), 1);
    // A second flow on the same services, apart from the game's own, so it has to gather the
    // history from disk itself. Its callback has nothing to do here.
    SeriesFlow flow(c.g->t.services, [] {});
    QVERIFY(flow.waitForClassFolder(5000));
    // Two from pc2 and the one played here, each once.
    QCOMPARE(flow.historyOf(QStringLiteral("Lotte")).size(), 3);
    // Sam never played here, so this one can only come from pc2's file.
    QCOMPARE(flow.historyOf(QStringLiteral("Sam")).size(), 1);
}

void tst_ClassGame::aChildsOwnSlimOefenenWinsOverTheClass()
{
    ClassGame c;
    // The class's choice switches Slim oefenen on, with table 7; nothing is chosen on this PC yet.
    QCOMPARE(ClassWriter::writeChoice(c.folder, ClassFolder::choiceFileName("pc9", "juf"),
                                      ClassChoice{QDateTime::currentDateTimeUtc(), QList<int>{7}, true}),
             ClassWriter::Outcome::Sent);
    SeriesFlow flow(c.g->t.services, [] {});
    QVERIFY(flow.waitForClassFolder(5000));
    flow.begin();
    flow.startPractice(QStringLiteral("Lotte"));
    QVERIFY(flow.practising());
    // Switched off for Lotte alone. The flow goes through begin() and startPractice() again after
    // the write, as it does for a new series.
    QVERIFY(TableChoice::writeSlimOefenen(c.g->t.settings, QStringLiteral("Lotte"), false));
    flow.begin();
    flow.startPractice(QStringLiteral("Lotte"));
    QVERIFY(!flow.practising());
    // Sam has no setting of his own, so the class's choice still holds for him in the same round
    // in which Lotte's was off.
    flow.startPractice(QStringLiteral("Sam"));
    QVERIFY(flow.practising());
}

void tst_ClassGame::aShareThatIsGoneIsToldOnceAndCaughtUpWith()
{
    ClassGame c(false);
    // Counts the boxes titled "Klasmap" among those shown so far, so a second notice would show up
    // as 2.
    const auto classBoxes = [&c] {
        int boxes = 0;
        for (const FakeDialogs::Message& message : c.g->t.dialogs.messages)
            boxes += message.title == QLatin1String("Klasmap") ? 1 : 0;
        return boxes;
    };
    // The end box is modal: the game's events go on while it is open, and
    // the class folder's answer comes in meanwhile.
    FakeDialogs& dialogs = c.g->t.dialogs;
    const SeriesFlow& flow = c.g->w->seriesFlow();
    // Runs while a faked box is open, and acts on the end box alone. The wait lets the folder's
    // answer arrive and processEvents() delivers it, so the notice has its chance to come too
    // early, over the open box.
    dialogs.whileOpen = [&dialogs, &flow] {
        if (dialogs.messages.last().title == QLatin1String("EINDE VAN DE OEFENING !")) {
            QVERIFY(flow.waitForClassFolder(5000));
            QCoreApplication::processEvents();
        }
    };
    // Each series its own (a series is known by what was played and when, to the second).
    c.g->playSeries({0});
    QCOMPARE(classBoxes(), 1);
    // The notice comes after the end box, not over the game.
    QCOMPARE(c.g->t.dialogs.messages.last().title, QStringLiteral("Klasmap"));
    c.nextSeries();
    c.g->playSeries({1});
    // The second series fails to reach the folder as well, but the count stays at one.
    QCOMPARE(classBoxes(), 1);
    // The share is back: the next series brings all three.
    QVERIFY(QDir().mkpath(c.folder));
    c.nextSeries();
    c.g->playSeries({2});
    // Two series held back and the new one make three.
    QTRY_COMPARE(c.seriesInOwnFile(), 3);
    QCOMPARE(classBoxes(), 1);
    // The local history has the three whether the share was there or not, each once.
    QCOMPARE(HistoryFile::read(HistoryFile::path(c.g->t.services.folders)).records.size(), 3);
}

void tst_ClassGame::voortgangShowsTheSeriesOfEveryPc()
{
    ClassGame c(true, {series("Lotte", 1), series("Sam", 2)});
    c.g->playSeries();
    QTRY_COMPARE(c.seriesInOwnFile(), 1);
    frmVoortgang w(c.g->t.services);
    // Polled, as the names may come in after the window is made. There are two: Lotte, from both
    // PCs, and Sam, from pc2 alone.
    QTRY_COMPARE(w.lstNamen->count(), 2);
    w.lstNamen->setCurrentRow(0);
    // One series from pc2 and one played here. The text also proves that row 0 is Lotte, since Sam
    // has a single series.
    QTRY_VERIFY(w.page->lblSamenvatting->text().startsWith(QStringLiteral("2 reeksen gespeeld")));
}

void tst_ClassGame::theKlasmapIsChosenInVoortgang()
{
    TestServices t;
    frmVoortgang w(t.services);
    ClassFolderBox* box = w.fraClassFolder;
    QCOMPARE(box->lblClassFolder->text(), QStringLiteral("Geen"));
    QVERIFY(!box->cmdNoClassFolder->isEnabled());
    // Stands in for the folder dialog, which would block the test. The path is never made here, so
    // choosing does not depend on the folder being there.
    box->askFolder = [](const QString&) { return QStringLiteral("/srv/klassen/4B"); };
    QTest::mouseClick(box->cmdClassFolder, Qt::LeftButton);
    QCOMPARE(t.settings.value(QStringLiteral("klasmap")), QStringLiteral("/srv/klassen/4B"));
    // The note matters: the setting changes at once, but the running program keeps the folder it
    // started with.
    QCOMPARE(box->lblClassFolderNote->text(), QStringLiteral("Geldt vanaf de volgende start."));
    QVERIFY(box->cmdNoClassFolder->isEnabled());
    QTest::mouseClick(box->cmdNoClassFolder, Qt::LeftButton);
    QCOMPARE(t.settings.value(QStringLiteral("klasmap")), QString());
    // Cancelled: nothing changes.
    box->askFolder = [](const QString&) { return QString(); };
    QTest::mouseClick(box->cmdClassFolder, Qt::LeftButton);
    QCOMPARE(t.settings.value(QStringLiteral("klasmap")), QString());
}

void tst_ClassGame::tafixOefenplanReadsAClassFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("klas"));
    QDir().mkpath(folder);
    // Lotte's series over both files are 1, 2, 2 and 3, with tables 7, 8, 8 and 9. The second 2 is
    // equal in name, time and answers, so it must count once.
    ClassWriter(folder, ClassFolder::seriesFileName("pc1", "leerling"), dir.filePath("l1"))
        .send({series("Lotte", 1, 7), series("Lotte", 2, 8)});
    // pc2 sent one of them again.
    ClassWriter(folder, ClassFolder::seriesFileName("pc2", "leerling"), dir.filePath("l2"))
        .send({series("Lotte", 2, 8), series("Lotte", 3, 9), series("Sam", 4)});
    // The same history as a plain file: Lotte's three series, each once. With 6 + n the tables are
    // 7, 8 and 9, as in the folder. Sam is left out, so equal answers also show that his series do
    // not weigh on Lotte's plan.
    QFile once(dir.filePath(QStringLiteral("once.csv")));
    QVERIFY(once.open(QIODevice::WriteOnly));
    once.write(HistoryFile::header());
    for (int n = 1; n <= 3; ++n)
        once.write(HistoryFile::toLine(series("Lotte", n, 6 + n)));
    // Closed before the command reads it, so that the buffered lines are on disk.
    once.close();
    // Runs the command inside the test and returns its status. Output and errors are joined, so a
    // warning in one of two runs would make them differ. The fixed --now, a day after the series,
    // keeps the plan free of today's date.
    const auto ask = [](const QString& history, QString& printed) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = OefenplanCommand::run({"--history", history, "--name", "Lotte", "--tables", "1-10",
                                                  "--now", "2027-01-05 16:00:00", "7,8,56,2500"},
                                                 outStream, errStream);
        printed = out + err;
        return status;
    };
    QString fromFolder;
    QString fromFile;
    QCOMPARE(ask(folder, fromFolder), 0);
    QCOMPARE(ask(once.fileName(), fromFile), 0);
    QCOMPARE(fromFolder, fromFile);
    QString empty;
    // section() cuts the last part off the path, which leaves the temporary folder; "nothing" does
    // not exist in it.
    QCOMPARE(ask(dir.filePath(QStringLiteral("l1")).section('/', 0, -2) + QStringLiteral("/nothing"), empty), 2);
    // A folder that exists but holds no file of Tafix gives the same status 2. printed is
    // overwritten at each call, so the message checked below is that of this last one.
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("leeg"))));
    QCOMPARE(ask(dir.filePath(QStringLiteral("leeg")), empty), 2);
    QVERIFY(empty.contains(QStringLiteral("geen klasmap van Tafix")));
}

// The game and Voortgang are widgets, so this test needs a full QApplication.
QTEST_MAIN(tst_ClassGame)
#include "tst_classgame.moc"
