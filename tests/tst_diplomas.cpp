// Table diplomas: when a table is earned, how a diploma is kept whatever
// happens to its file, and what the child sees at the end of a series (and
// that a child who earns nothing sees the series as it always was).

#include "AccessibleTree.h"
#include "FileDamage.h"
#include "LayoutCheck.h"
#include "GameDriver.h"
#include "ShownWindow.h"

#include "base/Algemeen.h"
#include "base/FileLock.h"
#include "base/Language.h"
#include "base/Look.h"
#include "game/TableChoice.h"
#include "game/frmDiploma.h"
#include "game/SeriesFlow.h"
#include "game/frmTafix.h"
#include "history/ClassFolder.h"
#include "history/ClassReader.h"
#include "history/ClassSync.h"
#include "history/ClassWriter.h"
#include "history/HistoryFile.h"
#include "history/DiplomaFile.h"
#include "practice/DiplomaKeeper.h"
#include "practice/Diplomas.h"
#include "parents/ClassView.h"
#include "parents/DiplomaBox.h"
#include "parents/frmVoortgang.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {
// How the child answered one series of table 3 (k 1..10 in order).
enum class Way { Fast, Slow, Untimed, SevenWrong };

// Builds one finished series of ten exercises, 1 x table up to 10 x table, with the answer text,
// the verdict and the time in milliseconds that the given way calls for. Only SevenWrong changes
// an answer: 7 x 3 gets 22 instead of 21, and its times stay those of Fast.
SeriesRecord series(const QString& name, const QDateTime& end, Way way, int table = 3)
{
    SeriesRecord record;
    record.name = name;
    record.time = end;
    for (int i = 0; i < 10; ++i) {
        const int k = i + 1;
        const bool right = !(way == Way::SevenWrong && k == 7);
        // Slow takes 7000 ms for each answer, Untimed stores -1 for a time that is not known, and
        // the other ways run from 1800 ms for the first exercise to 2700 ms for the tenth.
        const int ms = way == Way::Slow ? 7000 : way == Way::Untimed ? -1 : 1800 + 100 * i;
        record.exercises[i] = {k, table, QString::number(right ? k * table : k * table + 1), right, ms};
    }
    // The score is 10 for SevenWrong too, so a slip shows only in the exercises themselves.
    record.score = 10;
    return record;
}

// Series of table 3: on each day (days before today), the ways given, an
// hour apart from 16:00.
QList<SeriesRecord> days(const QString& name, const QList<QPair<int, QList<Way>>>& plan)
{
    // The records come out in the order of the plan, so a plan must name its oldest day first to
    // give a history in order of time.
    QList<SeriesRecord> records;
    for (const auto& [daysAgo, ways] : plan) {
        QDateTime at(QDate::currentDate().addDays(-daysAgo), QTime(16, 0));
        for (Way way : ways) {
            records << series(name, at, way);
            // An hour apart keeps up to eight series on the same date (16:00 to 23:00); a ninth
            // would fall on the next day and count for another date.
            at = at.addSecs(3600);
        }
    }
    return records;
}

// Replaces the whole history file by a header and these records, in the line format of HistoryFile
// itself. QVERIFY leaves only this function when the open fails; the calling test is marked as
// failed but runs on.
void writeHistory(const TestServices& t, const QList<SeriesRecord>& records)
{
    QByteArray bytes = HistoryFile::header();
    for (const SeriesRecord& record : records)
        bytes += HistoryFile::toLine(record);
    QFile file(HistoryFile::path(t.services.folders));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Table 3 right and fast at the first try on four days in a row of the days
// it was asked: one good series today, the fifth such day, earns it.
QList<SeriesRecord> nearlyTable3(const QString& name)
{
    // Six series on four dates. Today must stay out of the plan, because the tests add today's
    // series themselves as the fifth day.
    return days(name, {{14, {Way::Fast, Way::Fast}}, {10, {Way::Fast}}, {5, {Way::Fast, Way::Fast}}, {2, {Way::Fast}}});
}

// A game on table 3 only, for Anna, with this history.
void startOnTable3(GameDriver& g, const QList<SeriesRecord>& history)
{
    // The name is shared by the whole process, so it is set for each game. It has to match the
    // name in the history records, or the child would start without those four days.
    Algemeen::strNaam = QStringLiteral("Anna");
    g.t.copyShipped(QStringLiteral("Beeld/hond14.jpg"));
    writeHistory(g.t, history);
    // The history and the choice of table are both written before the click below, because that
    // click already starts the series.
    QVERIFY(TableChoice::write(g.t.settings, {3}));
    // "Sluiten" in the settings starts a series with the new choice.
    g.w->cmdInstellen->click();
}
} // namespace

// The tests work on files of their own, from TestServices or GameDriver, and share only what
// belongs to the process: the child's name, the language and the zoom. Standings and badges are
// indexed by table minus one, so [2] is table 3 and [6] is table 7.
class TestDiplomas : public QObject {
    Q_OBJECT
private slots:
    void tableIsEarnedOnlyWhenKnownAndFluentOnFiveDays_data();
    void tableIsEarnedOnlyWhenKnownAndFluentOnFiveDays();
    void diplomaStaysWhenAFactSlipsAndIsGivenOnce();
    void fileKeepsWhatItCannotRead();
    void damagedPlaceNeverCostsADiploma_data();
    void damagedPlaceNeverCostsADiploma();
    void childEarnsTable3AndSeesTheWindow();
    void childWhoEarnsNothingSeesTheSeriesAsBefore();
    void parentCanSwitchTheWindowOff();
    void aDiplomaEarnedOnOnePcShowsInTheClassView();
    void parentSeesTheDiplomasAndPrintsOne();
    void windowWholeOnEveryScreen_data();
    void windowWholeOnEveryScreen();
};

// Each row is a history of table 3 and whether it earns the diploma. The rows come in near pairs,
// so that each one isolates a single condition: number of days, speed, known times, or the first
// try of a day.
void TestDiplomas::tableIsEarnedOnlyWhenKnownAndFluentOnFiveDays_data()
{
    QTest::addColumn<QList<SeriesRecord>>("history");
    QTest::addColumn<bool>("earned");
    const QString anna = QStringLiteral("Anna");
    QTest::newRow("right and fast on five days over two weeks")
        << days(anna, {{14, {Way::Fast, Way::Fast}}, {10, {Way::Fast}}, {5, {Way::Fast}}, {2, {Way::Fast}}, {1, {Way::Fast}}})
        << true;
    // The days need not be spread out: five dates in a row count as much as five over two weeks.
    QTest::newRow("right and fast on five days in a row")
        << days(anna, {{5, {Way::Fast}}, {4, {Way::Fast}}, {3, {Way::Fast}}, {2, {Way::Fast}}, {1, {Way::Fast}}}) << true;
    // Days are counted, not series: six good series on one date are still one day.
    QTest::newRow("right and fast six times, all on one day")
        << days(anna, {{1, {Way::Fast, Way::Fast, Way::Fast, Way::Fast, Way::Fast, Way::Fast}}}) << false;
    QTest::newRow("right and fast on four days in a row")
        << days(anna, {{4, {Way::Fast}}, {3, {Way::Fast}}, {2, {Way::Fast}}, {1, {Way::Fast}}}) << false;
    // All answers are right here, but four of the five days have answers of 7000 ms, so knowing
    // the table is not enough without speed.
    QTest::newRow("right but slow on the later days")
        << days(anna, {{14, {Way::Fast}}, {10, {Way::Slow}}, {5, {Way::Slow}}, {2, {Way::Slow}}, {1, {Way::Slow}}})
        << false;
    // A time of -1 must not pass for a very fast answer, which a plain "less than" comparison
    // would make of it.
    QTest::newRow("right on five days, times not known")
        << days(anna, {{14, {Way::Untimed}}, {10, {Way::Untimed}}, {5, {Way::Untimed}}, {2, {Way::Untimed}},
                       {1, {Way::Untimed}}})
        << false;
    // The first try of a day decides. The wrong 7 x 3 comes at 16:00 and the right one at 17:00,
    // and the later one does not make up for it.
    QTest::newRow("7 x 3 wrong at the first try of the last day, right after")
        << days(anna, {{14, {Way::Fast}}, {10, {Way::Fast}}, {5, {Way::Fast}}, {2, {Way::Fast}},
                       {1, {Way::SevenWrong, Way::Fast}}})
        << false;
    // The other way round: the first try is right on all five days, but the last answer known for
    // 7 x 3 is wrong, and that holds the diploma back as well.
    QTest::newRow("7 x 3 wrong in the last series")
        << days(anna, {{14, {Way::Fast}}, {10, {Way::Fast}}, {5, {Way::Fast}}, {2, {Way::Fast}},
                       {1, {Way::Fast, Way::SevenWrong}}})
        << false;
    QTest::newRow("four good days") << nearlyTable3(anna) << false;
    // Days 14, 10, 5 and 2 ago make four; the series of today makes five and turns the result of
    // the row above.
    QList<SeriesRecord> today = nearlyTable3(anna);
    today << series(anna, QDateTime::currentDateTime(), Way::Fast);
    QTest::newRow("the same, and one good series today") << today << true;
}

void TestDiplomas::tableIsEarnedOnlyWhenKnownAndFluentOnFiveDays()
{
    QFETCH(QList<SeriesRecord>, history);
    QFETCH(bool, earned);
    Diplomas rules;
    rules.addHistory(history);
    // The same history is asked in two ways: for table 3 alone, and as the full list, which must
    // not name a table besides 3.
    QCOMPARE(rules.earned(3), earned);
    QCOMPARE(rules.earnedTables(), earned ? QList<int>{3} : QList<int>{});
    // Only table 3 was practised; the others stay untouched.
    QCOMPARE(rules.standing(7), Diplomas::Standing::NotYet);
}

// Two series in a row, each judged before it is added to the history file. The first earns table
// 3, the second has a wrong 7 x 3 and must change nothing about the diploma.
void TestDiplomas::diplomaStaysWhenAFactSlipsAndIsGivenOnce()
{
    TestServices t;
    const QString anna = QStringLiteral("Anna");
    writeHistory(t, nearlyTable3(anna));
    DiplomaKeeper keeper(t.services.folders);
    const SeriesRecord good = series(anna, QDateTime::currentDateTime(), Way::Fast);
    // The file holds only the four earlier days, so the keeper has to count the series it is
    // handed as the fifth.
    DiplomaKeeper::Outcome outcome = keeper.afterSeries(good);
    QCOMPARE(outcome.earned, QList<int>{3});
    QCOMPARE(outcome.standings[2], Diplomas::Standing::Earned);
    QCOMPARE(outcome.standings[6], Diplomas::Standing::NotYet);
    // Now the file holds all five days, as the next keeper should find it.
    HistoryFile::append(HistoryFile::path(t.services.folders), good);

    // 7 x 3 slips: the diploma is kept and not given again; another child has none.
    const SeriesRecord slipped = series(anna, QDateTime::currentDateTime().addSecs(60), Way::SevenWrong);
    // A new keeper remembers nothing of the first one, so what it knows about the diploma has to
    // come from the files.
    outcome = DiplomaKeeper(t.services.folders).afterSeries(slipped);
    QVERIFY(outcome.earned.isEmpty());
    QCOMPARE(outcome.standings[2], Diplomas::Standing::Earned);
    const QList<Diploma> kept = DiplomaFile::read(DiplomaFile::path(t.services.folders), anna);
    // One diploma with the date of today: the second series has neither added a line nor changed
    // the first.
    QCOMPARE(kept, (QList<Diploma>{{anna, 3, QDate::currentDate()}}));
    QVERIFY(DiplomaFile::read(DiplomaFile::path(t.services.folders), QStringLiteral("Bram")).isEmpty());
}

// Adding to the diploma file must leave the existing bytes as they are, including lines that the
// reader skips.
void TestDiplomas::fileKeepsWhatItCannotRead()
{
    TestServices t;
    const QString path = DiplomaFile::path(t.services.folders);
    // A line by hand, a torn one, a name that looks like a formula.
    const QByteArray before = DiplomaFile::header() + "een regel van de juf\r\n11,2027-01-01,\"Anna\"\r\n"
        + DiplomaFile::toLine({QStringLiteral("=Mo de Vries, jr."), 5, QDate(2026, 12, 30)}) + "7,2027-01-0";
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(before);
    file.close();
    // The name comes back exactly as it was given: the quotes keep its comma inside one field, and
    // the apostrophe written before the = is taken off again.
    QCOMPARE(DiplomaFile::read(path),
             (QList<Diploma>{{QStringLiteral("=Mo de Vries, jr."), 5, QDate(2026, 12, 30)}}));
    // Read as text by a spreadsheet, never as a formula.
    QVERIFY(before.contains(",\"'=Mo de Vries, jr.\"\r\n"));
    // Two diplomas are offered, but only Anna's is new. The other child already has table 5, and a
    // later date does not make it a second diploma.
    QVERIFY(DiplomaFile::add(path, {{QStringLiteral("Anna"), 7, QDate(2027, 1, 2)},
                                    {QStringLiteral("=Mo de Vries, jr."), 5, QDate(2027, 1, 2)}}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The line end before the new line closes the torn one. Without it the two would run together
    // as 7,2027-01-07,2027-01-02,"Anna" and Anna's diploma would be lost in an unreadable line.
    QCOMPARE(file.readAll(), before + "\r\n7,2027-01-02,\"Anna\"\r\n");
}

// The names in the list are passed on to FileDamage::apply, so they must be spelled as it knows
// them. The huge file stands apart because the test makes that one itself.
void TestDiplomas::damagedPlaceNeverCostsADiploma_data()
{
    QTest::addColumn<QString>("damage");
    for (const char* damage : {"FIFO", "folder", "link at file", "link at lock", "read-only", "lock held",
                               "disk full"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
    QTest::newRow("huge file") << QStringLiteral("huge file");
}

// The diploma is earned while its file cannot be used, and reaches the file at a later series. The
// child hears of it at the first series only.
void TestDiplomas::damagedPlaceNeverCostsADiploma()
{
    QFETCH(QString, damage);
    TestServices t;
    const QString anna = QStringLiteral("Anna");
    writeHistory(t, nearlyTable3(anna));
    const QString path = DiplomaFile::path(t.services.folders);
    // The second path is a file elsewhere, elders.csv, whose contents are compared before and
    // after to show that nothing was written to it.
    FileDamage place(path, t.path(QStringLiteral("elders.csv")));
    if (damage == QLatin1String("huge file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Ten bytes more than MaxBytes, so the file is over the limit that DiplomaFile sets.
        file.write(QByteArray(DiplomaFile::MaxBytes + 10, 'x'));
    } else {
        // These two kinds of damage start from a diploma file that already exists, with only its
        // header in it; the other kinds start without one.
        if (damage == QLatin1String("read-only") || damage == QLatin1String("disk full")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(DiplomaFile::header());
        }
        QVERIFY(place.apply(damage));
    }
    const QByteArray target = t.readFile(QStringLiteral("elders.csv"));

    // The same keeper must serve both series. The file holds no diploma and the history still has
    // four days, so a new keeper would take the second series for the first time table 3 is
    // earned.
    DiplomaKeeper keeper(t.services.folders);
    QCOMPARE(keeper.afterSeries(series(anna, QDateTime::currentDateTime(), Way::Fast)).earned, QList<int>{3});
    // The child is told, yet no diploma can be read from the damaged place. On the FIFO row a
    // plain open that waits for the other end would hang the test around here.
    QVERIFY(DiplomaFile::read(path).isEmpty());
    QCOMPARE(t.readFile(QStringLiteral("elders.csv")), target);

    // Once the place is whole again, the next series brings it to the file,
    // and the child is not told a second time.
    place.release();
    // Clears away whatever the row left at the path: a file or link, its lock, or an empty folder.
    // The calls that do not fit the row simply fail, and their results are ignored on purpose.
    QFile::remove(path);
    QFile::remove(FileLock::lockName(path));
    QDir().rmdir(path);
    const DiplomaKeeper::Outcome next =
        keeper.afterSeries(series(anna, QDateTime::currentDateTime().addSecs(60), Way::Fast));
    QVERIFY(next.earned.isEmpty());
    QCOMPARE(next.standings[2], Diplomas::Standing::Earned);
    // One line for Anna, though two series have now met the conditions.
    QCOMPARE(DiplomaFile::read(path, anna).size(), 1);
}

// Follows the whole way from the last answer to the next series: the window, its texts, its sound,
// the keyboard, the file, and then a second series without a window.
void TestDiplomas::childEarnsTable3AndSeesTheWindow()
{
    GameDriver g;
    startOnTable3(g, nearlyTable3(QStringLiteral("Anna")));
    g.playSeries();
    auto* diploma = shownWindow<frmDiploma>();
    QVERIFY(diploma);
    // The window is modal, and still playSeries has returned while it is open, so the game does
    // not wait inside the call that opened it.
    QVERIFY(diploma->isModal());
    QCOMPARE(diploma->lblTitel->text(), QStringLiteral("Je kent de tafel van 3!"));
    QCOMPARE(diploma->lblNaam->text(), QStringLiteral("Goed gedaan, Anna!"));
    QCOMPARE(diploma->lblBadge[2]->accessibleName(), QStringLiteral("tafel van 3: verdiend"));
    QCOMPARE(diploma->lblBadge[6]->accessibleName(), QStringLiteral("tafel van 7: nog niet"));
    QVERIFY(!diploma->imgHond->pixmap().isNull());
    // A screen reader reads the window as the screen shows it: a dialog under
    // its title, the texts and the button; a badge, which shows its table's
    // number in its standing's colour, says both in words.
    QStringList differs = whatDiffersFromTheScreen(diploma);
    // The badges are left out because their spoken words differ from the number on screen by
    // design; they are checked by name below. What remains must be empty, and joining it puts the
    // offending controls in the failure message.
    differs.removeIf([](const QString& line) { return line.startsWith(QStringLiteral("lblBadge")); });
    QCOMPARE(differs.join('\n'), QString());
    QCOMPARE(spokenName(diploma), QStringLiteral("Tafeldiploma"));
    QCOMPARE(spokenName(diploma->lblTitel), QStringLiteral("Je kent de tafel van 3!"));
    QCOMPARE(spokenName(diploma->lblBadge[2]), QStringLiteral("tafel van 3: verdiend"));
    QCOMPARE(spokenRole(diploma->cmdVerder), QAccessible::Button);
    // The sound may start a moment after the window appears, so this waits for it instead of
    // looking once.
    QTRY_COMPARE(g.t.audio.played.last(), g.t.readFile(QStringLiteral("Geluid/goed.wav")));
    QCOMPARE(diploma->focusWidget(), diploma->cmdVerder);

    // Space goes to the button that has the focus, so a child at the keyboard can close the window
    // without the mouse.
    QTest::keyClick(diploma->cmdVerder, Qt::Key_Space);
    QTRY_VERIFY(!shownWindow<frmDiploma>());
    // The keyboard back on the game, where the next series starts.
    QCOMPARE(g.w->focusWidget(), g.w->cmdOpnieuw);
    QCOMPARE(DiplomaFile::read(DiplomaFile::path(g.t.services.folders), QStringLiteral("Anna")).size(), 1);

    // The next series earns nothing new.
    QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.playSeries();
    // Table 3 was earned a moment ago, so this equally good series brings no window.
    QVERIFY(!shownWindow<frmDiploma>());
}

// With an empty history two good series still make only one day, far from the five that are
// needed.
void TestDiplomas::childWhoEarnsNothingSeesTheSeriesAsBefore()
{
    GameDriver g;
    startOnTable3(g, {});
    for (int round = 0; round < 2; ++round) {
        // The fakes collect messages and sounds over the whole test, so each round counts only
        // what came after these marks.
        const qsizetype before = g.t.dialogs.messages.size();
        const qsizetype sounds = g.t.audio.played.size();
        g.playSeries();
        // Ten answers and the end box, ten sounds, nothing else.
        QCOMPARE(g.t.dialogs.messages.size() - before, 11);
        QCOMPARE(g.t.audio.played.size() - sounds, 10);
        QVERIFY(!shownWindow<frmDiploma>());
        QVERIFY(g.w->cmdOpnieuw->isVisible());
        QCOMPARE(g.w->focusWidget(), g.w->cmdOpnieuw);
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    }
    // Not even an empty diploma file or a bare header may appear for a child without a diploma.
    QVERIFY(!QFile::exists(DiplomaFile::path(g.t.services.folders)));
}

void TestDiplomas::parentCanSwitchTheWindowOff()
{
    GameDriver g;
    startOnTable3(g, nearlyTable3(QStringLiteral("Anna")));
    // The window is on as long as nobody has chosen otherwise; the test relies on that before it
    // switches it off.
    QVERIFY(DiplomaKeeper::windowOn(g.t.settings));
    QVERIFY(DiplomaKeeper::setWindowOn(g.t.settings, false));
    g.playSeries();
    QVERIFY(!shownWindow<frmDiploma>());
    QCOMPARE(g.w->focusWidget(), g.w->cmdOpnieuw);
    // Earned all the same.
    QCOMPARE(DiplomaFile::read(DiplomaFile::path(g.t.services.folders), QStringLiteral("Anna")).size(), 1);
}

// Two PCs share one class folder, each with its own series file and diploma file. The test follows
// a diploma from the game through the folder to the class view, and then on to a PC that has not
// seen it before.
void TestDiplomas::aDiplomaEarnedOnOnePcShowsInTheClassView()
{
    QTemporaryDir school;
    const QString folder = school.filePath(QStringLiteral("4B"));
    QVERIFY(QDir().mkpath(folder));
    // Bram played on the other PC of the class and earned table 5 there.
    ClassWriter pc2(folder, ClassFolder::seriesFileName("pc2", "leerling"), school.filePath("lock"));
    QCOMPARE(pc2.send({series(QStringLiteral("Bram"), QDateTime::currentDateTime().addDays(-2), Way::Fast, 5)}),
             ClassWriter::Outcome::Sent);
    // One series of table 5 would not earn anything, so Bram's diploma is written to the folder
    // directly.
    QCOMPARE(ClassWriter::writeDiplomas(folder, ClassFolder::diplomaFileName("pc2", "leerling"),
                                        {{QStringLiteral("Bram"), 5, QDate(2026, 12, 21)}}),
             ClassWriter::Outcome::Sent);

    // Anna earns table 3 on this PC.
    GameDriver g(QStringLiteral("Anna"), {0.5}, [&](TestServices& t) { t.services.givenClassFolder = folder; });
    startOnTable3(g, nearlyTable3(QStringLiteral("Anna")));
    g.playSeries();
    auto* window = shownWindow<frmDiploma>();
    QVERIFY(window);
    QTest::keyClick(window->cmdVerder, Qt::Key_Space);
    QTRY_VERIFY(!shownWindow<frmDiploma>());
    // Sending to the class folder goes on after the window has closed; reading without this wait
    // could miss Anna's files.
    QVERIFY(g.w->seriesFlow().waitForClassFolder(5000));
    ClassReader reader(folder);
    reader.refresh();
    const QList<Diploma> both{{QStringLiteral("Anna"), 3, QDate::currentDate()},
                              {QStringLiteral("Bram"), 5, QDate(2026, 12, 21)}};
    // The diplomas of both files come back as one list, Anna's before Bram's.
    QCOMPARE(reader.diplomas(), both);
    QCOMPARE(reader.report().diplomaFiles, 2);

    // The teacher sees both children's diplomas, on whichever PC they were earned.
    ClassView view(g.t.services, folder, school.filePath(QStringLiteral("geschiedenis.csv")));
    view.show();
    QVERIFY(view.sync().waitUntilIdle(5000));
    QTRY_COMPARE(view.tblClass->rowCount(), 2);
    // The column number is the table number here: row 0 is Anna with a star at table 3, row 1 is
    // Bram with a star at table 5 and none at table 3.
    QVERIFY(view.tblClass->item(0, 3)->text().startsWith(QStringLiteral("\u2605")));
    QVERIFY(view.tblClass->item(1, 5)->text().startsWith(QStringLiteral("\u2605")));
    QVERIFY(!view.tblClass->item(1, 3)->text().startsWith(QStringLiteral("\u2605")));
    QCOMPARE(view.lstDiplomas->count(), 2);
    // A no-break space keeps the table number and the bracket after it on one line.
    QVERIFY(view.lstDiplomas->item(0)->text().startsWith(QStringLiteral("Anna: 3\u00A0(")));
    QVERIFY(view.lstDiplomas->item(1)->text().startsWith(QStringLiteral("Bram: 5\u00A0(")));

    // On a second PC, whose own files know nothing of it, Anna's table 3 is
    // earned already: never told a second time.
    TestServices pc2Files;
    writeHistory(pc2Files, nearlyTable3(QStringLiteral("Anna")));
    // The same four days and the same good series earn table 3 when no class diplomas are given.
    // The third argument is what makes the difference.
    const DiplomaKeeper::Outcome there = DiplomaKeeper(pc2Files.services.folders)
                                             .afterSeries(series(QStringLiteral("Anna"), QDateTime::currentDateTime(), Way::Fast),
                                                          nearlyTable3(QStringLiteral("Anna")), reader.diplomas());
    QVERIFY(there.earned.isEmpty());
    QCOMPARE(there.standings[2], Diplomas::Standing::Earned);
    // Bram's diploma for table 5 is in the same list and must not count for Anna.
    QCOMPARE(there.standings[4], Diplomas::Standing::NotYet);
}

void TestDiplomas::parentSeesTheDiplomasAndPrintsOne()
{
    TestServices t;
    t.copyShipped(QStringLiteral("Beeld/hond14.jpg"));
    // Both children have a series because both names must be in the list: first() below needs a
    // match. Bram has no diploma, so only the history can bring his name there.
    QList<SeriesRecord> history = days(QStringLiteral("Anna"), {{3, {Way::Fast}}});
    history << days(QStringLiteral("Bram"), {{2, {Way::Slow}}});
    writeHistory(t, history);
    // Table 7 is added before table 3, while the box must show table 3 first.
    QVERIFY(DiplomaFile::add(DiplomaFile::path(t.services.folders),
                             {{QStringLiteral("Anna"), 7, QDate(2027, 1, 2)},
                              {QStringLiteral("Anna"), 3, QDate(2026, 12, 28)}}));
    frmVoortgang v(t.services);
    v.show();
    DiplomaBox* box = v.fraDiplomas;
    QVERIFY(box->chkDiplomaVenster->isChecked());

    // Bram comes before Anna, so that the switch to her also shows that the list fills and the
    // button is enabled again.
    v.lstNamen->setCurrentItem(v.lstNamen->findItems(QStringLiteral("Bram"), Qt::MatchExactly).first());
    QCOMPARE(box->cboDiplomas->count(), 0);
    QCOMPARE(box->cboDiplomas->placeholderText(), QStringLiteral("Nog geen diploma."));
    QVERIFY(!box->cmdDiplomaAfdrukken->isEnabled());

    v.lstNamen->setCurrentItem(v.lstNamen->findItems(QStringLiteral("Anna"), Qt::MatchExactly).first());
    QCOMPARE(box->cboDiplomas->count(), 2);
    QVERIFY(box->cboDiplomas->itemText(0).startsWith(QStringLiteral("tafel van 3: ")));
    QVERIFY(box->cboDiplomas->itemText(1).startsWith(QStringLiteral("tafel van 7: ")));
    QVERIFY(box->cmdDiplomaAfdrukken->isEnabled());

    box->cboDiplomas->setCurrentIndex(1);
    const QString pdf = t.path(QStringLiteral("diploma.pdf"));
    QString suggested;
    // Takes the place of the question for a file name: it notes the suggested path and answers
    // with a path in the test's own folder.
    v.askPdfPath = [&](const QString& suggestion) {
        suggested = suggestion;
        return pdf;
    };
    QTest::mouseClick(box->cmdDiplomaAfdrukken, Qt::LeftButton);
    QVERIFY(suggested.endsWith(QStringLiteral("/Diploma tafel van 7 Anna.pdf")));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // One A4 page in landscape, with the dog on it.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);
    // A4 is 297 by 210 mm, which is 842 by 595 points; the wide side first means landscape.
    QVERIFY(bytes.contains("/MediaBox [0 0 842.000000 595.000000]"));
    QVERIFY(bytes.contains("/Subtype /Image"));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QVERIFY(t.dialogs.messages[0].text.contains(pdf));
    // This folder does not exist, so the PDF cannot be written and the parent must get a message
    // that says so.
    v.askPdfPath = [&](const QString&) { return t.path(QStringLiteral("geen/map/diploma.pdf")); };
    QTest::mouseClick(box->cmdDiplomaAfdrukken, Qt::LeftButton);
    QVERIFY(t.dialogs.messages[1].text.contains(QStringLiteral("kon niet gemaakt worden")));

    // The switch for the child's window.
    QTest::mouseClick(box->chkDiplomaVenster, Qt::LeftButton);
    QVERIFY(!DiplomaKeeper::windowOn(t.settings));
    QTest::mouseClick(box->chkDiplomaVenster, Qt::LeftButton);
    QVERIFY(DiplomaKeeper::windowOn(t.settings));
}

void TestDiplomas::windowWholeOnEveryScreen_data()
{
    // The shared rows must supply the columns language, factor and screen that the test fetches.
    addEveryScreenRows();
}

void TestDiplomas::windowWholeOnEveryScreen()
{
    QFETCH(QString, language);
    QFETCH(double, factor);
    QFETCH(QSize, screen);
    // The measurements depend on the font, so without it the test is skipped rather than judged on
    // another font.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        QSKIP("Liberation fonts are not installed");
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // Language and zoom count for the whole process and must be set before the window is built,
    // which takes its texts and sizes from them.
    Language::install(language);
    Look::useZoom(factor);
    TestServices t;
    t.copyShipped(QStringLiteral("Beeld/hond14.jpg"));
    // Three tables at once, and a long name: the longest title.
    DiplomaKeeper::Outcome outcome;
    outcome.earned = {3, 7, 10};
    // OnTheWay for all tables does not match the three earned ones, but here only the layout
    // counts.
    outcome.standings.fill(Diplomas::Standing::OnTheWay);
    frmDiploma diploma(t.services, QStringLiteral("Anne-Sophie Vandenbroucke"), outcome);
    diploma.show();
    const QString title = diploma.lblTitel->text();
    // Put back before the first check, because a failing check leaves the function at once and
    // would pass this zoom and language on to the next row.
    Look::useZoom(1.0);
    Language::install(QStringLiteral("nl"));
    // The height leaves 60 pixels of the screen free: on a screen 768 high the window may be 708
    // at most.
    QVERIFY(diploma.width() <= screen.width() && diploma.height() + 60 <= screen.height());
    QCOMPARE(controlsThatDoNotFit(&diploma).join(','), QString());
    QCOMPARE(controlsOutsideTheWindow(&diploma).join(','), QString());
    QCOMPARE(overlappingControls(&diploma).join(','), QString());
    // The title in two lines at most.
    const QFontMetrics metrics(diploma.lblTitel->font());
    // Wraps the title in the width of its label, as the label does, and compares the height this
    // takes with the height there is.
    QVERIFY(metrics.boundingRect(diploma.lblTitel->rect(), Qt::TextWordWrap | Qt::AlignCenter, title).height()
            <= diploma.lblTitel->height());
}

// Widgets need a QApplication, which this main function creates. The .moc file below it is needed
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestDiplomas)
#include "tst_diplomas.moc"
