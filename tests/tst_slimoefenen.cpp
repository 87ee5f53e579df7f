// "Slim oefenen" in the game, played as a child plays: the die stops on the
// table the planner chose, what went wrong comes back, the answer times go into
// the history; and with the option off the game is the game it always was.

#include "GameDriver.h"
#include "PracticeHistory.h"

#include "base/Algemeen.h"
#include "game/ExerciseRules.h"
#include "game/TableChoice.h"
#include "game/frmTafix.h"
#include "history/HistoryFile.h"
#include "parents/SlimOefenenBox.h"
#include "parents/frmVoortgang.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Ten tables with multipliers 1 to 10 make the 100 facts that the parents' text counts ("8 van de
// 100 sommen").
const QList<int> kAllTables{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// A week in which the child got 7 x 8 and 6 x 9 wrong every day.
void writeHistory(const TestServices& t, const QString& name)
{
    // WriteOnly replaces whatever history was there, so this has to run before anything is
    // appended. QVERIFY leaves the function with a plain return on failure, which is why the
    // helper is void.
    QFile file(HistoryFile::path(t.services.folders));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file closes when it goes out of scope here, so the history is on disk before the caller
    // opens a window or plays.
    file.write(historyWith7x8And6x9Wrong(name, QDateTime::currentDateTime().addDays(-7)));
}

// Clicks a child's name in the parents' window, where a parent clicks.
void chooseChild(frmVoortgang& window, const QString& name)
{
    // The name has to be in the list already: first() on an empty result is not allowed. The
    // history must therefore be written before the window is built.
    QListWidgetItem* item = window.lstNamen->findItems(name, Qt::MatchExactly).first();
    // A list item is no widget of its own. The click goes to the viewport, and visualItemRect
    // gives the item's place in the viewport's coordinates.
    QTest::mouseClick(window.lstNamen->viewport(), Qt::LeftButton, {}, window.lstNamen->visualItemRect(item).center());
    QCOMPARE(window.lstNamen->currentItem(), item);
}

// Clicks "Rollen" and lets the die turn; returns the index of the last number
// the die drew.
int rollAndSeeDraw(GameDriver& g)
{
    // The timer slots are called directly, so no test waits for the animation. The index is read
    // before tmrTijd_Timer, so it belongs to the number the last die tick drew. It keeps counting
    // over a whole game and can pass the end of the list of draws.
    QTest::mouseClick(g.w->cmdStarten, Qt::LeftButton);
    g.w->tmrDobbelsteen1_Timer();
    g.w->tmrDobbelsteen1_Timer();
    const int last = g.t.random.next - 1;
    g.w->tmrTijd_Timer();
    return last;
}
} // namespace

// Each test builds its own services or GameDriver, writes history and settings first, and only
// then clicks "Instellen" or opens the parents' window. What the tests do share is the static
// Algemeen::strNaam, which init() sets again.
class TestSlimOefenen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void optionOffGivesThePlainDieForTheSameDraws_data();
    void optionOffGivesThePlainDieForTheSameDraws();
    void seriesWithTheOptionOnBringsBackWhatGoesWrong();
    void answerTimesGoIntoTheHistory();
    void parentTurnsItOnPerChildAndReadsWhatComesBack();
    void childWhoGetsEverythingWrongGetsFactsItCanAnswer();
    void parentsReadThatATableIsKnown();
};

void TestSlimOefenen::init()
{
    // Runs before each test and each data row. The game tests write their history or option for
    // this same name, so another name here would cut them off from it.
    Algemeen::strNaam = QStringLiteral("Anna");
}

void TestSlimOefenen::optionOffGivesThePlainDieForTheSameDraws_data()
{
    // An empty table list means that no choice is written and the defaults apply; an empty onFor
    // means that the option is never written at all.
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<QString>("onFor");
    QTest::addColumn<bool>("offAgain");
    QTest::newRow("plain die, never turned on") << QList<int>{} << QString() << false;
    // The child playing is Anna, so an option that is on for Bram must leave her die alone.
    QTest::newRow("ten tables, on for another child") << kAllTables << "Bram" << false;
    QTest::newRow("three tables, on and off again") << QList<int>{3, 7, 9} << "Anna" << true;
}

void TestSlimOefenen::optionOffGivesThePlainDieForTheSameDraws()
{
    QFETCH(QList<int>, tables);
    QFETCH(QString, onFor);
    QFETCH(bool, offAgain);
    // With the draws fixed, the test can work out for itself which table the plain die must show.
    const QList<double> draws{0.05, 0.93, 0.41, 0.67, 0.12, 0.88, 0.30, 0.55, 0.71, 0.99, 0.0, 0.49, 0.62};
    GameDriver g(draws);
    writeHistory(g.t, QStringLiteral("Anna"));
    if (!tables.isEmpty())
        QVERIFY(TableChoice::write(g.t.settings, tables));
    if (!onFor.isEmpty())
        QVERIFY(TableChoice::writeSlimOefenen(g.t.settings, onFor, true));
    // The same name is turned on and then off, so the settings hold a choice that was made and
    // withdrawn, not one that was never made.
    if (offAgain)
        QVERIFY(TableChoice::writeSlimOefenen(g.t.settings, onFor, false));
    // Tables and option are in the settings before this click, an order the other tests with a
    // table choice keep too.
    g.w->cmdInstellen->click();
    const QList<int> faces = tables.isEmpty() ? TableChoice::defaults() : tables;
    for (int series = 0; series < 2; ++series) {
        for (int row = 0; row < 10; ++row) {
            // The index wraps round the 13 draws as the list is used again: index 15 gives 15 % 13
            // = 2, so 0.41.
            const int draw = rollAndSeeDraw(g);
            const int die = ExerciseRules::dieValue(draws[draw % draws.size()], faces);
            QCOMPARE(g.dieValue(row), die);
            // In the plain game the multiplier is the row number, 1 to 10 in order. A planner at
            // work would show here as well as in the die.
            QCOMPARE(g.multiplier(row), row + 1);
            QCOMPARE(g.w->imgDobbelsteen->accessibleName(), ExerciseRules::dieName(die));
            g.answer(QString::number((row + 1) * die));
        }
        QCOMPARE(g.w->lblScore->text(), QStringLiteral("10"));
        // The second series shows that the rows start at 1 again and that a finished series, now
        // in the history, does not steer the die.
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    }
}

void TestSlimOefenen::seriesWithTheOptionOnBringsBackWhatGoesWrong()
{
    GameDriver g({0.5, 0.2, 0.8});
    writeHistory(g.t, QStringLiteral("Anna"));
    QVERIFY(TableChoice::write(g.t.settings, kAllTables));
    QVERIFY(TableChoice::writeSlimOefenen(g.t.settings, QStringLiteral("Anna"), true));
    g.w->cmdInstellen->click();

    // Holds the facts of both series, because a fact from last week may return in either of them.
    QList<std::pair<int, int>> sitting;
    for (int series = 0; series < 2; ++series) {
        QList<std::pair<int, int>> facts;
        for (int row = 0; row < 10; ++row) {
            // Multiplier and die are read only after the roll, since with the option on the
            // exercise is not known from the row number.
            g.roll();
            const int k = g.multiplier(row);
            const int d = g.dieValue(row);
            facts << std::pair{k, d};
            // The die shows the table of the exercise.
            QCOMPARE(g.w->imgDobbelsteen->accessibleName(), ExerciseRules::dieName(d));
            QVERIFY(kAllTables.contains(d));
            // The first exercise of each series is answered wrong.
            g.answer(QString::number(row == 0 ? k * d + 1 : k * d));
            // The row shows the right product even after a wrong answer: for 7 x 8 the child types
            // 57 and the label reads 56.
            QCOMPARE(g.w->lblGetal1[row]->text(), ExerciseRules::resultText(QString::number(k), QString::number(d),
                                                                          QString::number(k * d)));
        }
        // Adding a list to a list appends its items, so sitting ends with 20 pairs.
        sitting << facts;
        // What went wrong in this series comes back three exercises later.
        QCOMPARE(facts[3], facts[0]);
        // Points and messages as always: one wrong, nine right.
        QCOMPARE(g.w->lblScore->text(), QStringLiteral("9"));
        // The titles pile up over the game: one wrong message after the first series, two after
        // the second. Row 3 repeats the fact of row 0 but is answered right, so it adds none.
        QCOMPARE(g.t.dialogs.titles().count(QStringLiteral("OEPS ! FOUT !")), series + 1);
        QVERIFY(g.w->cmdOpnieuw->isVisible());

        const QList<SeriesRecord> records = HistoryFile::read(HistoryFile::path(g.t.services.folders)).records;
        // Five series come from writeHistory; the one just played makes 6, and the next 7.
        QCOMPARE(records.size(), 6 + series);
        // The record must keep the exercises in the order asked, with multiplier and table not
        // swapped.
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(records.last().exercises[row].k, facts[row].first);
            QCOMPARE(records.last().exercises[row].d, facts[row].second);
        }
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    }
    // What went wrong last week comes back in this sitting.
    QVERIFY(sitting.contains(std::pair{7, 8}));
    QVERIFY(sitting.contains(std::pair{6, 9}));
}

void TestSlimOefenen::answerTimesGoIntoTheHistory()
{
    GameDriver g({0.5});
    // This choice adds the sum of all ten products as a last question, which is why the loop keeps
    // a running sum.
    g.w->opt2->setChecked(true);
    g.w->cmdInstellen->click();
    int sum = 0;
    for (int row = 0; row < 10; ++row) {
        g.roll();
        const int product = g.multiplier(row) * g.dieValue(row);
        sum += product;
        // The steps of answering are done one by one here, so that a wait fits between opening the
        // answer box and typing.
        QTest::mouseClick(g.w->cmdGetal1[row], Qt::LeftButton);
        // The child thinks a while before the first answer.
        if (row == 0)
            QTest::qWait(150);
        QTest::keyClicks(g.w->txtAntwoord1, QString::number(product));
        QTest::keyClick(g.w->txtAntwoord1, Qt::Key_Return);
    }
    // A second wait, apart from the first, shows that the sum gets a time of its own.
    QTest::qWait(60);
    QTest::keyClicks(g.w->txtAntwoord2, QString::number(sum));
    QTest::mouseClick(g.w->cmdControleer2, Qt::LeftButton);

    const QList<SeriesRecord> records = HistoryFile::read(HistoryFile::path(g.t.services.folders)).records;
    QCOMPARE(records.size(), 1);
    // Only lower limits are checked, as a slow machine may add any amount. Rows without a wait may
    // well take 0 ms.
    QVERIFY2(records[0].exercises[0].ms >= 150, qPrintable(QString::number(records[0].exercises[0].ms)));
    for (int row = 1; row < 10; ++row)
        QVERIFY(records[0].exercises[row].ms >= 0);
    QVERIFY2(records[0].sumMs >= 60, qPrintable(QString::number(records[0].sumMs)));
    QVERIFY(records[0].sumRight);
}

void TestSlimOefenen::parentTurnsItOnPerChildAndReadsWhatComesBack()
{
    TestServices t;
    writeHistory(t, QStringLiteral("Anna"));
    // Builds one series for Bram in the history's own line format. For i = 3 the exercise is 4 x
    // 3, answered "12", right, in 2000 ms.
    QByteArray bram = HistoryFile::toLine([] {
        SeriesRecord record;
        record.name = QStringLiteral("Bram");
        record.time = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {i + 1, 3, QString::number(3 * (i + 1)), true, 2000};
        return record;
    }());
    QFile file(HistoryFile::path(t.services.folders));
    // Append keeps Anna's week in front of Bram's line; WriteOnly alone would wipe it.
    QVERIFY(file.open(QIODevice::Append));
    file.write(bram);
    file.close();
    QVERIFY(TableChoice::write(t.settings, kAllTables));

    frmVoortgang window(t.services);
    window.show();
    SlimOefenenBox* box = window.fraSlimOefenen;
    auto choose = [&](const QString& name) { chooseChild(window, name); };
    // A click on the box itself, where a parent clicks.
    auto tick = [&] {
        // A check box reacts only on its mark and its text. The middle of a wide box can lie
        // beyond both, so the click goes near the left edge.
        QTest::mouseClick(box->chkSlimOefenen, Qt::LeftButton, {},
                          QPoint(10, box->chkSlimOefenen->height() / 2));
    };
    choose(QStringLiteral("Anna"));
    QVERIFY(!box->chkSlimOefenen->isChecked());
    // The table of 2 was right every day: 8 of its facts are known.
    QCOMPARE(box->lblSlimVolgende->text(), QStringLiteral("Gekend: 8 van de 100 sommen.\n7 x 8 en 6 x 9 komen vaak terug."));
    tick();
    QVERIFY(TableChoice::slimOefenen(t.settings, QStringLiteral("Anna")));
    QVERIFY(!TableChoice::slimOefenen(t.settings, QStringLiteral("Bram")));

    // Going from Anna, just ticked, to Bram shows that the box follows the chosen child and keeps
    // nothing of the one before.
    choose(QStringLiteral("Bram"));
    QVERIFY(!box->chkSlimOefenen->isChecked());
    QVERIFY2(!box->lblSlimVolgende->text().contains(QLatin1String("7 x 8")), qPrintable(box->lblSlimVolgende->text()));
    choose(QStringLiteral("Anna"));
    QVERIFY(box->chkSlimOefenen->isChecked());
    tick();
    // A second click has to store the option as off, not just clear the tick on the screen.
    QVERIFY(!TableChoice::slimOefenen(t.settings, QStringLiteral("Anna")));
}

void TestSlimOefenen::childWhoGetsEverythingWrongGetsFactsItCanAnswer()
{
    // No history: what a child may know already are the facts with a factor
    // 1, 2, 5 or 10. Every answer wrong, the series goes on giving those.
    GameDriver g({0.5, 0.2, 0.8});
    QVERIFY(TableChoice::write(g.t.settings, kAllTables));
    QVERIFY(TableChoice::writeSlimOefenen(g.t.settings, QStringLiteral("Anna"), true));
    g.w->cmdInstellen->click();
    QList<std::pair<int, int>> facts;
    for (int row = 0; row < 10; ++row) {
        g.roll();
        const int k = g.multiplier(row);
        const int d = g.dieValue(row);
        QCOMPARE(g.w->imgDobbelsteen->accessibleName(), ExerciseRules::dieName(d));
        // One more than the product is wrong for every fact, so the planner never sees a success.
        g.answer(QString::number(k * d + 1));
        facts << std::pair{k, d};
    }
    // One easy factor is enough: 2 x 7 counts, 7 x 8 does not.
    auto easy = [](const std::pair<int, int>& f) {
        for (int x : {f.first, f.second}) {
            if (x == 1 || x == 2 || x == 5 || x == 10)
                return true;
        }
        return false;
    };
    QStringList asked;
    for (const auto& [k, d] : facts)
        asked << QStringLiteral("%1x%2").arg(k).arg(d);
    // Half of the ten is the least allowed; on failure the message lists the facts in the order
    // asked.
    QVERIFY2(std::count_if(facts.begin(), facts.end(), easy) >= 5, qPrintable(asked.join(' ')));
    // A fact answered wrong may come back, but never straight after itself.
    for (int row = 1; row < 10; ++row)
        QVERIFY(facts[row] != facts[row - 1]);
    QCOMPARE(g.w->lblScore->text(), QStringLiteral("0"));
}

void TestSlimOefenen::parentsReadThatATableIsKnown()
{
    TestServices t;
    QFile file(HistoryFile::path(t.services.folders));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Cas is not the child in strNaam: the page must go by the name chosen in the list.
    file.write(historyWithTable3Known(QStringLiteral("Cas"), QDateTime::currentDateTime()));
    file.close();
    QVERIFY(TableChoice::write(t.settings, kAllTables));

    frmVoortgang window(t.services);
    window.show();
    chooseChild(window, QStringLiteral("Cas"));
    const QString text = window.fraSlimOefenen->lblSlimVolgende->text();
    // Only the opening line is fixed, line break included; what follows it may vary.
    QVERIFY2(text.startsWith(QLatin1String("De tafel van 3 is gekend.\n")), qPrintable(text));
}

// Makes the QApplication that the widgets need. The .moc include after it is required because a
// class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestSlimOefenen)
#include "tst_slimoefenen.moc"
