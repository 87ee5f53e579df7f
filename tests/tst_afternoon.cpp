// A child's afternoon: series after series through the real windows, by mouse
// and by keyboard, with the toolbar used in between.

#include "GameDriver.h"

#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "media/MediaPlayer.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <tuple>

namespace {

const QString kScoreWriter = QStringLiteral(TAFIX_HELPER_DIR "/scorewriter");

using Entry = std::tuple<QString, int, int>; // name, score, level

// The game as a child starts it: the intro's three seconds, a name, the main
// window. Every draw is r = 0.5: the die lands on 4, and each step of the hard
// shuffle falls exactly halfway between two places.
struct Child : GameDriver {
    explicit Child(const QString& name) : GameDriver(name, {0.5}) {}

    // Plays the ten exercises by mouse, wrong in the slots given, and checks
    // after each one what the child sees. Gives the multipliers in order.
    void playExercises(const QSet<int>& wrong, int pointsEach, int& score, QList<int>& order)
    {
        for (int slot = 0; slot < 10; ++slot) {
            roll();
            const int k = multiplier(slot);
            const int product = k * dieValue(slot);
            order << k;
            QVERIFY2(w->cmdGetal1[slot]->isVisible() && w->cmdGetal1[slot]->isEnabled(),
                     qPrintable(QString("exercise %1 cannot be opened").arg(slot)));
            QTest::mouseClick(w->cmdGetal1[slot], Qt::LeftButton);
            const bool right = !wrong.contains(slot);
            QTest::keyClicks(w->txtAntwoord1, QString::number(right ? product : product + 1));
            const int messages = t.dialogs.messages.size();
            QTest::mouseClick(w->cmdControleer, Qt::LeftButton);
            if (right)
                score += pointsEach;

            QVERIFY2(t.dialogs.messages.size() > messages,
                     qPrintable(QString("\"Juist ?\" checked nothing at exercise %1").arg(slot)));
            QCOMPARE(t.dialogs.messages.at(messages).title, right ? QString("PRIMA !") : QString("OEPS ! FOUT !"));
            QVERIFY(w->cmdGetal1[slot]->styleSheet().contains(right ? "#80FF80" : "#FF8080"));
            QVERIFY(w->lblGetal1[slot]->isVisible());
            QCOMPARE(w->lblGetal1[slot]->text(), QString("%1 x %2 = %3").arg(k).arg(dieValue(slot)).arg(product));
            QVERIFY(w->imgControle->isVisible());
            QCOMPARE(w->lblScore->text(), QString::number(score));
            // Rows answered earlier keep their colours.
            for (int earlier = 0; earlier < slot; ++earlier)
                QVERIFY(!w->cmdGetal1[earlier]->styleSheet().contains("#00FFFF"));
        }
    }

    // The easy level: ends after the tenth answer.
    void playEasySeries(const QSet<int>& wrong, int& score)
    {
        score = 0;
        QList<int> order;
        playExercises(wrong, 1, score, order);
        QCOMPARE(order, QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        QCOMPARE(t.dialogs.messages.last().title, QString("EINDE VAN DE OEFENING !"));
        QVERIFY(w->cmdOpnieuw->isVisible() && w->cmdOpnieuw->isEnabled());
        QVERIFY(!w->cmdStarten->isEnabled());
        QCOMPARE(w->lblScore->text().toInt(), score);
    }

    // The hard level: ten shuffled exercises, then the sum.
    void playHardSeries(const QSet<int>& wrong, bool sumRight, const QList<int>& expectedOrder, int& score)
    {
        score = 0;
        QList<int> order;
        playExercises(wrong, 2, score, order);
        QCOMPARE(order, expectedOrder);
        QVERIFY(w->fraAntwoord2->isVisible() && w->fraAntwoord2->isEnabled());
        QVERIFY(w->cmdControleer2->isEnabled());
        int sum = 0;
        for (int slot = 0; slot < 10; ++slot)
            sum += multiplier(slot) * dieValue(slot);
        QCOMPARE(w->txtTotaal, QString::number(sum));
        QTest::keyClicks(w->txtAntwoord2, QString::number(sumRight ? sum : sum - 1));
        QTest::mouseClick(w->cmdControleer2, Qt::LeftButton);
        if (sumRight)
            score += 10;
        QCOMPARE(t.dialogs.messages.last().title, QString("EINDE VAN DE OEFENING !"));
        QCOMPARE(t.dialogs.messages.last().text.startsWith("Je hebt het antwoord JUIST"), sumRight);
        QCOMPARE(w->lblScore->text(), QString::number(score));
        QVERIFY(w->cmdOpnieuw->isVisible() && w->cmdOpnieuw->isEnabled());
    }

    // Opens the settings, picks the level, closes them with "Sluiten".
    void chooseLevel(QRadioButton* level)
    {
        QTest::mouseClick(w->imgInstellen, Qt::LeftButton);
        QVERIFY(w->fraInstellen2->isVisible());
        QTest::mouseClick(level, Qt::LeftButton);
        QTest::mouseClick(w->cmdInstellen, Qt::LeftButton);
        QVERIFY(!w->fraInstellen->isVisible());
    }

    // Checks the start of a new series, as the child sees it.
    void checkStartOfSeries()
    {
        QVERIFY(w->cmdStarten->isVisible() && w->cmdStarten->isEnabled());
        QVERIFY(w->lblOpdracht->isVisible());
        QVERIFY(!w->cmdOpnieuw->isVisible());
        QVERIFY(!w->lblScore->isVisible());
        for (int slot = 0; slot < 10; ++slot) {
            QVERIFY(!w->cmdGetal1[slot]->isVisible());
            QVERIFY(!w->lblGetal1[slot]->isVisible());
            QVERIFY(w->cmdGetal1[slot]->styleSheet().contains("#00FFFF"));
        }
        QCOMPARE(w->lblScore->text().toInt(), 0);
    }

    QList<Entry> storedEntries() const
    {
        ScoreTable table;
        ScoreFile::read(ScoreFile::path(t.services.folders), table);
        QList<Entry> entries;
        for (int i = 1; i <= ScoreTable::Size; ++i) {
            if (!table.strNamen[i].isEmpty())
                entries << Entry{table.strNamen[i], int(table.dblScores[i]), int(table.dblNiveaus[i])};
        }
        return entries;
    }
};

// The best first; equal scores in the order they were played.
QList<Entry> ranked(QList<Entry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return std::get<1>(a) > std::get<1>(b); });
    return entries;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

} // namespace

class TestAfternoon : public QObject {
    Q_OBJECT
private slots:
    void fiveSeriesInARowWithTheToolbarInBetween();
    void aSeriesByKeyboardAlone();
    void resetsDuringASeriesAndDuringARollStartWhole();
    void seriesEndWaitsForAnotherGameHoldingTheScoreFile();
};

void TestAfternoon::fiveSeriesInARowWithTheToolbarInBetween()
{
    Child c("Lotte");
    frmTafix& w = *c.w;
    QCOMPARE(Algemeen::strNaam, QString("Lotte"));
    QCOMPARE(c.t.player.state, int(MediaPlayer::Playing));
    QList<Entry> expected;
    int score = 0;

    // 1. Easy, one wrong.
    c.checkStartOfSeries();
    c.playEasySeries({2}, score);
    QCOMPARE(score, 9);
    expected << Entry{"Lotte", 9, 1};
    QCOMPARE(c.storedEntries(), ranked(expected));

    // Music off and on again from the toolbar.
    QTest::mouseClick(w.imgMuziek, Qt::LeftButton);
    QCOMPARE(c.t.player.state, int(MediaPlayer::Stopped));
    QTest::mouseClick(w.imgMuziek, Qt::LeftButton);
    QCOMPARE(c.t.player.state, int(MediaPlayer::Playing));

    // 2. "Nog eens": easy again, all right.
    QTest::mouseClick(w.cmdOpnieuw, Qt::LeftButton);
    c.checkStartOfSeries();
    c.playEasySeries({}, score);
    QCOMPARE(score, 10);
    expected << Entry{"Lotte", 10, 1};
    QCOMPARE(c.storedEntries(), ranked(expected));

    // A help window opens over the game, and a click on the background closes it.
    QTest::mouseClick(w.imgHelp, Qt::LeftButton);
    QCOMPARE(c.app->helpWindows().size(), 1);
    frmHelp* help = c.app->helpWindows().first();
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowHandle()->transientParent(), w.windowHandle());
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(twips(120), twips(6000)));
    QTRY_VERIFY(c.app->helpWindows().isEmpty());

    // 3. The hard level through the settings; the sum right.
    //    With r = 0.5 every step j = round(9 x 0.5) = 4, halves to the even place.
    c.chooseLevel(w.opt2);
    c.checkStartOfSeries();
    QCOMPARE(w.intNiveau, 2);
    c.playHardSeries({}, true, {5, 1, 2, 3, 10, 4, 6, 7, 8, 9}, score);
    QCOMPARE(score, 30);
    expected << Entry{"Lotte", 30, 2};
    QCOMPARE(c.storedEntries(), ranked(expected));

    // 4. "Nog eens" at the hard level draws a new order: r = 0.25 puts every
    //    item in turn at place 2 (and the die on 2). Two wrong, the sum wrong.
    c.t.random.values = {0.25};
    c.t.random.next = 0;
    QTest::mouseClick(w.cmdOpnieuw, Qt::LeftButton);
    c.checkStartOfSeries();
    c.playHardSeries({0, 9}, false, {3, 1, 10, 2, 4, 5, 6, 7, 8, 9}, score);
    QCOMPARE(score, 16);
    expected << Entry{"Lotte", 16, 2};
    QCOMPARE(c.storedEntries(), ranked(expected));

    // 5. Back to easy through the settings.
    c.t.random.values = {0.5};
    c.chooseLevel(w.opt1);
    c.checkStartOfSeries();
    QCOMPARE(w.intNiveau, 1);
    c.playEasySeries({0, 5, 9}, score);
    QCOMPARE(score, 7);
    expected << Entry{"Lotte", 7, 1};
    QCOMPARE(c.storedEntries(), ranked(expected));
    QCOMPARE(c.t.audio.played.size(), 52); // one sound for every answer and sum

    // The closing flow: the top 10, then the end screen ends the game.
    c.t.dialogs.answers.enqueue(6);
    QTest::mouseClick(w.imgSluiten, Qt::LeftButton);
    QCOMPARE(c.t.dialogs.messages.last().title, QString("EINDE van Tafix."));
    frmScores1& scores = c.app->scores1();
    QVERIFY(scores.isVisible());
    QCOMPARE(scores.lstScores->count(), 10);
    QVERIFY(scores.lstScores->item(0)->text().contains("Lotte"));
    QTest::mouseClick(scores.cmdSluiten, Qt::LeftButton);
    QVERIFY(c.app->endWindow() && c.app->endWindow()->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(c.t.endProgramCalls, 1, 5000);
    QCOMPARE(c.storedEntries(), ranked(expected));
    // Every message the afternoon brought was one of the game's own.
    for (const FakeDialogs::Message& m : c.t.dialogs.messages)
        QVERIFY2(m.title != "OPGELET !" && m.title != "Bestand niet gevonden.", qPrintable(m.title));
}

void TestAfternoon::aSeriesByKeyboardAlone()
{
    Child c("Mo");
    frmTafix& w = *c.w;
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(focused(), w.cmdStarten);

    for (int series = 0; series < 2; ++series) {
        for (int slot = 0; slot < 10; ++slot) {
            QCOMPARE(focused(), w.cmdStarten);
            press(Qt::Key_Space);
            for (int tick = 0; tick < 3; ++tick)
                w.tmrDobbelsteen1_Timer();
            w.tmrTijd_Timer();
            // The new exercise has the focus: Enter opens it.
            QCOMPARE(focused(), w.cmdGetal1[slot]);
            press(Qt::Key_Return);
            QVERIFY(w.fraAntwoord->isVisible());
            QCOMPARE(focused(), w.txtAntwoord1);
            if (slot == 0) {
                // Tab moves on and back like anywhere else, with no message.
                const int messages = c.t.dialogs.messages.size();
                press(Qt::Key_Tab);
                QCOMPARE(focused(), w.cmdControleer);
                press(Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(focused(), w.txtAntwoord1);
                QCOMPARE(c.t.dialogs.messages.size(), messages);
            }
            QTest::keyClicks(focused(), QString::number(4 * (slot + 1)));
            press(Qt::Key_Backspace);
            QTest::keyClicks(focused(), QString::number(4 * (slot + 1)).right(1));
            press(Qt::Key_Return);
            QCOMPARE(w.intGemaakt, slot + 1);
            QCOMPARE(c.t.dialogs.messages.last().title, slot < 9 ? QString("PRIMA !")
                                                                  : QString("EINDE VAN DE OEFENING !"));
        }
        QCOMPARE(w.lblScore->text(), QString("10"));
        QCOMPARE(focused(), w.cmdOpnieuw);
        press(Qt::Key_Return);
        c.checkStartOfSeries();
    }
    QCOMPARE(c.storedEntries(), QList<Entry>({{"Mo", 10, 1}, {"Mo", 10, 1}}));
}

void TestAfternoon::resetsDuringASeriesAndDuringARollStartWhole()
{
    Child c("Noor");
    frmTafix& w = *c.w;
    c.chooseLevel(w.opt2);

    // Three answers, the last one checked, then the settings are closed.
    for (int slot = 0; slot < 3; ++slot) {
        c.roll();
        QTest::mouseClick(w.cmdGetal1[slot], Qt::LeftButton);
        QTest::keyClicks(w.txtAntwoord1, QString::number(4 * c.multiplier(slot)));
        QTest::mouseClick(w.cmdControleer, Qt::LeftButton);
    }
    c.chooseLevel(w.opt2);
    c.checkStartOfSeries();
    QCOMPARE(w.intGemaakt, 0);

    // A roll under way, then the settings are closed: the die keeps turning
    // and "Rollen" starts the series' first exercise.
    QTest::mouseClick(w.cmdStarten, Qt::LeftButton);
    c.chooseLevel(w.opt1);
    c.checkStartOfSeries();
    QVERIFY(w.tmrDobbelsteen1->isActive());

    int score = 0;
    c.playEasySeries({}, score);
    QCOMPARE(score, 10);
    QCOMPARE(c.storedEntries(), QList<Entry>({{"Noor", 10, 1}}));
    QVERIFY(!c.t.dialogs.titles().contains("OPGELET !"));
}

void TestAfternoon::seriesEndWaitsForAnotherGameHoldingTheScoreFile()
{
    Child c("Lotte");
    frmTafix& w = *c.w;
    const QString file = ScoreFile::path(c.t.services.folders);
    for (int slot = 0; slot < 9; ++slot) {
        c.roll();
        QTest::mouseClick(w.cmdGetal1[slot], Qt::LeftButton);
        QTest::keyClicks(w.txtAntwoord1, QString::number(4 * (slot + 1)));
        QTest::mouseClick(w.cmdControleer, Qt::LeftButton);
    }

    // Another game takes the lock, reads the table, and writes it back a
    // moment later with its own score added.
    QProcess other;
    other.start(kScoreWriter, {"add", file, "Ander", "1", "800"});
    QVERIFY(other.waitForReadyRead(5000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("ready"));
    other.write("go\n");
    QTRY_VERIFY(QFileInfo::exists(file + ".lock"));

    c.roll();
    QTest::mouseClick(w.cmdGetal1[9], Qt::LeftButton);
    QTest::keyClicks(w.txtAntwoord1, "40");
    QTest::mouseClick(w.cmdControleer, Qt::LeftButton);
    QVERIFY(other.waitForFinished(5000));
    QCOMPARE(other.exitCode(), 0);

    QTRY_COMPARE(c.storedEntries().size(), 2);
    const QList<Entry> entries = c.storedEntries();
    QVERIFY(entries.contains(Entry{"Lotte", 10, 1}));
    QVERIFY(entries.contains(Entry{"Ander", 1, 1}));
}

QTEST_MAIN(TestAfternoon)
#include "tst_afternoon.moc"
