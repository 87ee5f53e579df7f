// A child who cannot use a mouse: a whole series and every toolbar function
// with Tab, Space, Enter and the arrow keys alone.

#include "Fixtures.h"
#include "Keyboard.h"
#include "ShownWindow.h"
#include "TestServices.h"

#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "media/frmMuziek.h"
#include "scores/frmScores1.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>


// Plays the game through key presses and checks after them where the focus went and what changed.
// Each test builds its own TestServices and TafixApp, so the rolls, dialogs, player log and opened
// links it looks at belong to that test. The tests on the hard level share helpers:
// chooseHardLevel comes first, then rollAndOpen for the rows in rising order, and multiplier tells
// which product to type. Each test waits until the window is active before its first key, because
// the keyboard focus follows the active window.
class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    void toolbarIconsFollowEachOtherInTheTabOrder();
    void aSeriesAndEveryToolbarFunctionWithoutAMouse();
    void aHardSeriesEndsWithEnterInTheSumBox_data();
    void aHardSeriesEndsWithEnterInTheSumBox();
    void okInTheMusicPanelGivesTheOpenExerciseTheKeys_data();
    void okInTheMusicPanelGivesTheOpenExerciseTheKeys();
};

namespace {
// Switches to the hard level by keys: the settings icon, the arrow, "Sluiten".
void chooseHardLevel(frmTafix& w)
{
    QVERIFY(tabTo(w.imgInstellen));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(tabTo(w.opt1));
    // The arrow moves within the group of radio buttons and checks the one it lands on, so no
    // Space is needed here. The level is compared only after the panel has been closed.
    pressKey(&w, Qt::Key_Down);
    QVERIFY(tabTo(w.cmdInstellen));
    pressKey(&w, Qt::Key_Space);
    QCOMPARE(w.intNiveau, 2);
}

// One roll by keys, then Space on the new exercise; the die shows a 4.
void rollAndOpen(frmTafix& w, int row)
{
    // The start button must be reachable again, so the previous exercise has to be answered before
    // the next call.
    QVERIFY(tabTo(w.cmdStarten));
    pressKey(&w, Qt::Key_Space);
    // Both timer handlers are called by hand, so the roll ends at once instead of in real time.
    // Only after them is the button of the row expected to take the focus.
    w.tmrDobbelsteen1_Timer();
    w.tmrTijd_Timer();
    QVERIFY(tabTo(w.cmdGetal1[row]));
    pressKey(&w, Qt::Key_Space);
    // Callers type straight after this, so the answer box must have the focus already.
    QCOMPARE(w.focusWidget(), w.txtAntwoord1);
}

// Reads the first number from the caption of the row, up to the first space. A caption that starts
// with "7 " gives 7, and with a roll of 4 the answer to type is 28. The tests on the hard level
// use this instead of assuming that row i holds i + 1.
int multiplier(const frmTafix& w, int row)
{
    return w.cmdGetal1[row]->text().section(QLatin1Char(' '), 0, 0).toInt();
}
} // namespace

void TestKeyboard::toolbarIconsFollowEachOtherInTheTabOrder()
{
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The order of this list is the expected tab order; an icon that is added or moved in the
    // toolbar must be placed here as well.
    const QList<ClickableImage*> icons{w.imgInfo, w.imgMuziek, w.imgMuziek2, w.imgHelp, w.imgInstellen,
                                       w.imgSluiten};
    QVERIFY(tabTo(icons.first()));
    for (int i = 1; i < icons.size(); ++i) {
        pressKey(&w, Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), icons[i]);
    }
    // The focus is on the last icon, index 5, when this loop starts, so the first step back must
    // land on index 4.
    for (int i = icons.size() - 2; i >= 0; --i) {
        pressKey(&w, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(w.focusWidget(), icons[i]);
    }
}

void TestKeyboard::aSeriesAndEveryToolbarFunctionWithoutAMouse()
{
    TestServices t;
    t.random.values = {0.5}; // every roll a 4
    t.copyShipped("Beeld/dobbelstenen.gif");
    t.writeFile("Data/Help.txt", "Tafix\r\nRol, reken, klik.\r\n");
    TafixApp app(t.services);
    frmMuziek& muziek = app.music();
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    // An easy series: roll, open the exercise, type, Enter.
    for (int i = 0; i < 10; ++i) {
        QVERIFY(tabTo(w.cmdStarten));
        pressKey(&w, Qt::Key_Space);
        // The button is off while the die rolls, so a second Space cannot start another roll.
        QVERIFY(!w.cmdStarten->isEnabled());
        w.tmrDobbelsteen1_Timer();
        w.tmrTijd_Timer();
        QVERIFY2(tabTo(w.cmdGetal1[i]), qPrintable(QString::number(i)));
        pressKey(&w, Qt::Key_Space);
        QCOMPARE(w.focusWidget(), w.txtAntwoord1);
        // Row 5 gets 23 instead of 4 x 6 = 24, the one wrong answer of the series. That is why the
        // score below is 9 and not 10.
        typeText(&w, QString::number(i == 5 ? 23 : 4 * (i + 1)));
        pressKey(&w, Qt::Key_Return);
        // The count goes up for the wrong answer too: it tells how many exercises were done, not
        // how many were right.
        QCOMPARE(w.intGemaakt, i + 1);
    }
    QCOMPARE(w.lblScore->text(), QString("9"));
    QCOMPARE(t.dialogs.titles().last(), QString("EINDE VAN DE OEFENING !"));
    QVERIFY(tabTo(w.cmdOpnieuw));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.lblScore->isVisible());
    QVERIFY(w.cmdStarten->isEnabled());

    // Music off and on again.
    const int playing = t.player.playState();
    // The state is read beforehand and compared with itself, so the test does not depend on which
    // value stands for playing. Space must change it and Enter, on the same icon, must bring it
    // back.
    QVERIFY(tabTo(w.imgMuziek));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(t.player.playState() != playing);
    pressKey(&w, Qt::Key_Return);
    QCOMPARE(t.player.playState(), playing);

    // A tune: open the panel, choose with Space, confirm with "O.K.".
    QVERIFY(tabTo(w.imgMuziek2));
    pressKey(&w, Qt::Key_Return);
    QVERIFY(w.fraMuziek->isVisible());
    QRadioButton* chosen = nullptr;
    // Tabs on until a radio button that sits directly in the music panel has the focus; one with
    // another parent is dropped and the search goes on. The limit of 80 makes a missing button end
    // in a failed check instead of an endless loop.
    for (int presses = 0; presses < 80 && !chosen; ++presses) {
        pressKey(&w, Qt::Key_Tab);
        chosen = qobject_cast<QRadioButton*>(w.focusWidget());
        if (chosen && chosen->parentWidget() != w.fraMuziek)
            chosen = nullptr;
    }
    QVERIFY(chosen);
    pressKey(&w, Qt::Key_Space);
    QVERIFY(chosen->isChecked());
    // The tune is handed to the music form as soon as the button is checked, before "O.K." is
    // pressed.
    QCOMPARE(muziek.txtMuziek, chosen->property("Tag").toString());
    QVERIFY(tabTo(w.cmdMuziekKeuze));
    // Remembers the length of the log, so that a "play" from the music icon earlier on cannot
    // satisfy the check below.
    const qsizetype logged = t.player.log.size();
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.fraMuziek->isVisible());
    QVERIFY(w.imgMuziek2->isEnabled());
    QVERIFY(t.player.log.mid(logged).contains("play"));

    // Help: the icon and F1 bring up one window that takes the keyboard;
    // its "Sluiten" closes it.
    QVERIFY(tabTo(w.imgHelp));
    pressKey(&w, Qt::Key_Space);
    QCOMPARE(app.helpWindows().size(), 1);
    // The game must be active again, otherwise F1 would not be tested from the game window. The
    // count has to stay 1: F1 may not open a second help window.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    pressKey(&w, Qt::Key_F1);
    QCOMPARE(app.helpWindows().size(), 1);
    // A QPointer turns null when the window is deleted, which is how the test sees further on that
    // "Sluiten" really got rid of it.
    QPointer<frmHelp> help = app.helpWindows().first();
    // Steps the timer of the help window by hand until its closing button appears, with 5000 steps
    // as the limit.
    for (int step = 0; step < 5000 && !help->cmdEinde->isVisible(); ++step)
        help->tmrVeld_Timer();
    QVERIFY(help->cmdEinde->isVisible());
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QVERIFY(tabTo(help->cmdEinde));
    pressKey(help, Qt::Key_Space);
    QTRY_VERIFY(!help);
    QVERIFY(app.helpWindows().isEmpty());

    // Settings: the hard level with the arrow keys, sound off, "Sluiten".
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(tabTo(w.imgInstellen));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(w.fraInstellen->isVisible() && w.fraInstellen2->isVisible());
    QVERIFY(tabTo(w.opt1));
    pressKey(&w, Qt::Key_Down);
    QVERIFY(w.opt2->isChecked());
    QVERIFY(tabTo(w.chkGeluid));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.chkGeluid->isChecked());
    QVERIFY(tabTo(w.cmdInstellen));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.fraInstellen->isVisible());
    QCOMPARE(w.intNiveau, 2);

    // Info: both links, then Alt+A back to the game.
    QVERIFY(tabTo(w.imgInfo));
    pressKey(&w, Qt::Key_Space);
    frmGebruik* info = shownWindow<frmGebruik>();
    QVERIFY(info);
    QVERIFY(!w.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(info));
    QVERIFY(tabTo(info->lblMail));
    pressKey(info, Qt::Key_Space);
    QVERIFY(tabTo(info->lblURL));
    pressKey(info, Qt::Key_Return);
    // The list holds the links in the order they were opened: the mail link by Space, then the URL
    // by Enter.
    QCOMPARE(t.links.opened, (QStringList{frmGebruik::mailLink(), info->lblURL->text()}));
    pressKey(info, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(w.isVisible());

    // Closing: Enter on the door, Yes to the top 10, Enter to leave it.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(tabTo(w.imgSluiten));
    pressKey(&w, Qt::Key_Return);
    QCOMPARE(t.dialogs.titles().last(), QString("EINDE van Tafix."));
    frmScores1& scores = app.scores1();
    QVERIFY(scores.isVisible());
    QVERIFY(app.helpWindows().isEmpty());
    QVERIFY(QTest::qWaitForWindowActive(&scores));
    pressKey(&scores, Qt::Key_Return);
    QVERIFY(app.endWindow() && app.endWindow()->isVisible());
}

// The macro may stand before the last test bodies, because the class above already declares them.
// The moc file is included because the class with Q_OBJECT lives in this source file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

void TestKeyboard::aHardSeriesEndsWithEnterInTheSumBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // Qt tells the two keys apart: Key_Return is the one on the main keyboard, Key_Enter the one
    // on the keypad. Both have to end a series.
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestKeyboard::aHardSeriesEndsWithEnterInTheSumBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    TestServices t;
    t.random.values = {0.5};
    t.copyShipped("Beeld/dobbelstenen.gif");
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    chooseHardLevel(w);

    // Two series in a row: the first ends with "Nog eens", which starts the second.
    for (int series = 0; series < 2; ++series) {
        int sum = 0;
        for (int i = 0; i < 10; ++i) {
            rollAndOpen(w, i);
            sum += 4 * multiplier(w, i);
            typeText(&w, QString::number(4 * multiplier(w, i)));
            pressKey(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(w.focusWidget(), w.txtAntwoord2);
        typeText(&w, QString::number(sum));
        pressKey(&w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(t.dialogs.titles().last(), QString("EINDE VAN DE OEFENING !"));
        // The right sum is worth 10 points, as the music panel test checks, so the ten exercises
        // brought in the other 20.
        QCOMPARE(w.lblScore->text(), QString("30"));
        QVERIFY(!w.cmdControleer2->isEnabled());
        // The next key starts a new series.
        QCOMPARE(w.focusWidget(), w.cmdOpnieuw);
        pressKey(&w, Qt::Key_Space);
        QVERIFY(!w.lblScore->isVisible());
        QCOMPARE(w.focusWidget(), w.cmdStarten);
    }
}

void TestKeyboard::okInTheMusicPanelGivesTheOpenExerciseTheKeys_data()
{
    QTest::addColumn<bool>("sum");
    QTest::newRow("an exercise") << false;
    QTest::newRow("the sum") << true;
}

void TestKeyboard::okInTheMusicPanelGivesTheOpenExerciseTheKeys()
{
    QFETCH(bool, sum);
    TestServices t;
    t.random.values = {0.5};
    t.copyShipped("Beeld/dobbelstenen.gif");
    TafixApp app(t.services);
    app.music();
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    if (sum)
        chooseHardLevel(w);
    // The sum box gets its turn only after ten answered exercises. On the easy level one exercise
    // is opened and left unanswered.
    const int exercises = sum ? 10 : 1;
    int total = 0;
    for (int i = 0; i < exercises; ++i) {
        rollAndOpen(w, i);
        total += 4 * multiplier(w, i);
        if (sum) {
            typeText(&w, QString::number(4 * multiplier(w, i)));
            pressKey(&w, Qt::Key_Return);
        }
    }
    QLineEdit* box = sum ? w.txtAntwoord2 : w.txtAntwoord1;
    QCOMPARE(w.focusWidget(), box);
    const QString answer = QString::number(sum ? total : 4 * multiplier(w, 0));
    // Types only the first digit before the detour to the music. A sum of 220 would be split into
    // "2" and "20"; the easy answer 4 has one digit, so nothing is left to type later and the box
    // must simply have kept it.
    typeText(&w, answer.left(1));

    QVERIFY(tabTo(w.imgMuziek2));
    pressKey(&w, Qt::Key_Return);
    QVERIFY(w.fraMuziek->isVisible());
    QVERIFY(tabTo(w.cmdMuziekKeuze));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.fraMuziek->isVisible());

    // The rest of the answer and Enter go on where the child left off.
    QCOMPARE(w.focusWidget(), box);
    typeText(&w, answer.mid(1));
    QCOMPARE(box->text(), answer);
    // Taken before Enter, so only the gain of this one answer is compared: 10 points for the sum,
    // 1 for an easy exercise.
    const int score = w.lblScore->text().toInt();
    pressKey(&w, Qt::Key_Return);
    QCOMPARE(w.lblScore->text().toInt(), score + (sum ? 10 : 1));
    // Had Enter gone to the music icon instead of the answer box, the panel would be open again.
    QVERIFY(!w.fraMuziek->isVisible());
}
