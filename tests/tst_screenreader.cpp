// What a blind child hears and where the keyboard is: the news after every
// check, the top 10, the end screen, and the focus through a roll, a held
// key, the help window and the panels. The spoken texts are read through
// Qt's accessibility interfaces, which the desktop bus is fed from.

#include "AccessibleTree.h"
#include "GameDriver.h"
#include "Keyboard.h"
#include "ShownWindow.h"
#include "TestServices.h"

#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

namespace {
// Drives the game through its keys, buttons and timer slots, and compares what Qt's accessibility
// interfaces report with the sentences a child should hear. Several tests call the timer slots
// themselves, so that a roll ends or the help text rises when the test says so. Each test builds
// its own fake services and game, but the player's name in Algemeen is shared and outlives a test.
// Where the focus matters, a test first waits until the window is active, since the keyboard
// belongs to the active window. The fake message boxes keep the shown text and the spoken text
// apart, so both can be checked.
const QString kRolt = QStringLiteral("De dobbelsteen rolt.");

// Sends one key event straight to the target, whatever has the focus, and returns when it has been
// handled. The autoRepeat flag is what tells a key held down from a new press.
void sendKey(QWidget* target, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    // Space carries a blank as its text; both Enter keys carry a carriage return.
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"),
                    autoRepeat);
    QApplication::sendEvent(target, &event);
}
} // namespace

class TestScreenReader : public QObject {
    Q_OBJECT
private slots:
    void theBoxAfterEveryCheckSaysTheScore_data();
    void theBoxAfterEveryCheckSaysTheScore();
    void exercisesAndResultRowsReadAsADutchVoiceSaysThem();
    void duringARollTheKeysRestOnTheDie();
    void aHeldKeyPressesOneButtonOnly_data();
    void aHeldKeyPressesOneButtonOnly();
    void afterTheNamePromptTheKeyboardIsOnRollen();
    void theTopTenReadsRowByRow();
    void f1OpensOneHelpWindowThatReadsLineByLineAndEscapeCloses();
    void panelsTakeTheKeyboardAndGiveItBackToTheirIcon();
    void theMusicSwitchSaysWhetherTheMusicPlays();
    void theEndScreenSaysItsThanksAsItOpens();
    void enterPressesTheAgreeButton();
};

// The rows cover both levels, with wrong answers at the start, in the middle and at the end.
// wrongRows counts from 0, so {2, 9} is the third and the last exercise. At the easy level
// sumRight plays no part in the expected score.
void TestScreenReader::theBoxAfterEveryCheckSaysTheScore_data()
{
    QTest::addColumn<bool>("hard");
    QTest::addColumn<QList<int>>("wrongRows");
    QTest::addColumn<bool>("sumRight");
    QTest::newRow("easy, all right") << false << QList<int>{} << true;
    QTest::newRow("easy, the third and the last wrong") << false << QList<int>{2, 9} << true;
    QTest::newRow("hard, the first wrong, the sum right") << true << QList<int>{0} << true;
    QTest::newRow("hard, two wrong, the sum wrong") << true << QList<int>{4, 5} << false;
}

// Plays a whole series first and then goes through the boxes it left, keeping its own running
// score beside them. Hard with only row 0 wrong gives 0, 2, 4 and so on up to 18 after ten checks;
// the right sum makes it 28 in the closing box.
void TestScreenReader::theBoxAfterEveryCheckSaysTheScore()
{
    QFETCH(bool, hard);
    QFETCH(QList<int>, wrongRows);
    QFETCH(bool, sumRight);
    GameDriver g({0.5});
    if (hard) {
        // The level has to be chosen before Form_Load and before the first roll, so that the whole
        // series is played at it.
        g.w->opt2->setChecked(true);
        g.w->Form_Load();
    }
    g.playSeries(wrongRows, sumRight);

    const QList<FakeDialogs::Message>& boxes = g.t.dialogs.messages;
    // Ten checks and the closing box. The number is the same at the hard level: the sum gets no
    // box of its own, and its points are first heard in the closing one.
    QCOMPARE(boxes.size(), 11);
    const int perRight = hard ? 2 : 1;
    int score = 0;
    QStringList products;
    for (int row = 0; row < 10; ++row) {
        const int k = g.multiplier(row);
        const int d = g.dieValue(row);
        // The right product goes in even for a row answered wrongly, because the list checked
        // below must hold the true results and not what was typed.
        products << QString::number(k * d);
        const bool right = !wrongRows.contains(row);
        if (right)
            score += perRight;
        const FakeDialogs::Message& box = boxes[row];
        QCOMPARE(box.title, right ? QString("PRIMA !") : QString("OEPS ! FOUT !"));
        // The score comes last in the spoken text and already counts the answer just checked.
        QVERIFY2(box.spoken.endsWith(QString("Je punten : %1.").arg(score)), qPrintable(box.spoken));
        const QString result = QString("Het juiste antwoord : %1 keer %2 is %3.").arg(k).arg(d).arg(k * d);
        // The right answer is spoken after a mistake and left out after a good answer, so this one
        // comparison checks both cases.
        QCOMPARE(box.spoken.contains(result), !right);
        // What the screen shows is unchanged.
        QVERIFY(!box.text.contains("Je punten"));
    }
    // Both the list of results and the ten points for the sum belong to the hard level. The points
    // are added after the loop because the ten boxes above were shown before the sum was checked.
    if (hard) {
        QCOMPARE(g.w->txtAntwoord2->accessibleDescription(),
                 QString("De uitkomsten : %1.").arg(products.join(", ")));
        if (sumRight)
            score += 10;
    }
    QCOMPARE(boxes.last().title, QString("EINDE VAN DE OEFENING !"));
    QCOMPARE(boxes.last().spoken, QString("Je punten : %1.").arg(score));
    QCOMPARE(g.w->lblScore->text(), QString::number(score));
}

// Compares the written form of an exercise with its spoken form, before and after a wrong answer.
// With multiplier 3 and the die on 4 the test answers 13: the button then says "3 keer 4, fout",
// and the result row shows "3 x 4 = 12" but says "3 keer 4 is 12, fout".
void TestScreenReader::exercisesAndResultRowsReadAsADutchVoiceSaysThem()
{
    GameDriver g({0.5});
    g.roll();
    const int k = g.multiplier(0);
    QCOMPARE(g.w->cmdGetal1[0]->text(), QString("%1 x 4 = ?").arg(k));
    QCOMPARE(spokenName(g.w->cmdGetal1[0]), QString("%1 keer 4").arg(k));
    g.answer(QString::number(4 * k + 1));
    QCOMPARE(spokenName(g.w->cmdGetal1[0]), QString("%1 keer 4, fout").arg(k));
    QCOMPARE(g.w->lblGetal1[0]->text(), QString("%1 x 4 = %2").arg(k).arg(4 * k));
    QCOMPARE(spokenName(g.w->lblGetal1[0]), QString("%1 keer 4 is %2, fout").arg(k).arg(4 * k));
}

// Follows the focus through three full exercises: from the roll button to the die, on to the
// exercise of that row, and back to the roll button after the check. Three rounds show that the
// row moves along and that the die takes and gives up the focus each time.
void TestScreenReader::duringARollTheKeysRestOnTheDie()
{
    GameDriver g({0.5});
    frmTafix& w = *g.w;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int row = 0; row < 3; ++row) {
        QVERIFY(tabTo(w.cmdStarten));
        pressKey(&w, Qt::Key_Space);
        QVERIFY(w.tmrTijd->isActive());
        QCOMPARE(w.focusWidget(), w.imgDobbelsteen);
        QCOMPARE(spokenName(w.imgDobbelsteen), kRolt);
        // More presses while it rolls change nothing and open nothing.
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            pressKey(&w, key);
        // One step of the rolling die. The spoken name must stay the same, or a value would be
        // read out that is not the result.
        w.tmrDobbelsteen1_Timer();
        QCOMPARE(spokenName(w.imgDobbelsteen), kRolt);
        QVERIFY(w.isVisible());
        QVERIFY(!shownWindow<frmGebruik>());
        QVERIFY(g.app->helpWindows().isEmpty());
        QVERIFY(!w.fraMuziek->isVisible() && !w.fraInstellen->isVisible());
        QVERIFY(!w.fraAntwoord->isVisible());
        // A press that slipped through during the roll would show here. The number still belongs
        // to the exercise before: 0 in the first and second rounds, 1 in the third.
        QCOMPARE(w.intOefNr, row == 0 ? 0 : row - 1);

        // Ends the roll by hand. The focus checks after it depend on this call, as it is what
        // moves the keyboard from the die to the exercise button.
        w.tmrTijd_Timer();
        QCOMPARE(w.focusWidget(), w.cmdGetal1[row]);
        QCOMPARE(spokenName(w.imgDobbelsteen), QString("dobbelsteen: 4"));
        // Tab passes the die by again once it lies still.
        QCOMPARE(w.imgDobbelsteen->focusPolicy(), Qt::NoFocus);
        // Space presses the exercise button that has just received the focus. The digits and Enter
        // are then sent to the window and not to a named field, so they arrive only if the focus
        // has moved to the answer.
        pressKey(&w, Qt::Key_Space);
        typeText(&w, QString::number(4 * g.multiplier(row)));
        pressKey(&w, Qt::Key_Return);
        QCOMPARE(w.intGemaakt, row + 1);
        QCOMPARE(w.focusWidget(), w.cmdStarten);
    }
}

void TestScreenReader::aHeldKeyPressesOneButtonOnly_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
}

// Sends repeats first and one real press afterwards, on the same button. The second half is
// needed: a button that ignored the key altogether would pass the first half too.
void TestScreenReader::aHeldKeyPressesOneButtonOnly()
{
    QFETCH(Qt::Key, key);
    GameDriver g({0.5});
    frmTafix& w = *g.w;
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.cmdStarten->setFocus();
    // The repeats of a key held down since a message box closed.
    for (int i = 0; i < 3; ++i) {
        sendKey(w.cmdStarten, QEvent::KeyPress, key, true);
        sendKey(w.cmdStarten, QEvent::KeyRelease, key, true);
    }
    QVERIFY(!w.tmrTijd->isActive());
    QVERIFY(w.cmdStarten->isEnabled());
    // A new press does roll.
    sendKey(w.cmdStarten, QEvent::KeyPress, key, false);
    sendKey(w.cmdStarten, QEvent::KeyRelease, key, false);
    QVERIFY(w.tmrTijd->isActive());
}

// Opens another window while the name prompt is up, so the game has really lost the keyboard when
// startUp goes on. Without that the focus could be right by chance.
void TestScreenReader::afterTheNamePromptTheKeyboardIsOnRollen()
{
    TestServices t;
    TafixApp app(t.services);
    QWidget other;
    // The name and the action below must be in place before startUp, because the prompt opens and
    // is answered inside that call.
    t.dialogs.names.enqueue("Sam");
    // Whatever window is active while the prompt is open, the prompt's parent
    // or another, the game takes the keyboard back.
    t.dialogs.whileOpen = [&] {
        other.show();
        other.activateWindow();
        // When this check fails it leaves the lambda and not the test: the failure is recorded,
        // but startUp still runs on.
        QVERIFY(QTest::qWaitForWindowActive(&other));
    };
    app.startUp();
    frmTafix& w = app.tafix();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(QApplication::focusWidget(), w.cmdStarten);
    QCOMPARE(Algemeen::strNaam, QString("Sam"));
}

// Two scores in a table of ten give the three kinds of row that matter: a plain name, a name with
// surplus blanks, which is spoken without them, and an empty place, which says just its number.
void TestScreenReader::theTopTenReadsRowByRow()
{
    TestServices t;
    TafixApp app(t.services);
    frmScores1& scores = app.scores1();
    ScoreTable table;
    table.VoegScoreToe("Lotte", 18, 2);
    table.VoegScoreToe("  Sam   de Vos ", 9, 1);
    scores.fillList(table);
    scores.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scores));

    QAccessibleInterface* list = accessibleOf(scores.lstScores);
    QVERIFY(list);
    // Empty places count as rows too, so the number of children stays ten with two scores in the
    // table.
    QCOMPARE(list->childCount(), 10);
    const QStringList expected{"1. Lotte, score 18, niveau 2", "2. Sam de Vos, score 9, niveau 1",
                               "3."};
    for (int i = 0; i < expected.size(); ++i) {
        QAccessibleInterface* row = list->child(i);
        QVERIFY(row && row->isValid());
        QCOMPARE(row->role(), QAccessible::StaticText);
        QCOMPARE(row->text(QAccessible::Name), expected[i]);
        // The way up and the way down must agree: the row names the list as its parent, and the
        // list finds the row at the same index.
        QCOMPARE(row->parent()->object(), scores.lstScores);
        QCOMPARE(list->indexOfChild(row), i);
        // On the bus at the row's place on screen.
        const QRect place = scores.lstScores->visualItemRect(scores.lstScores->item(i));
        // The list gives an item's place within its viewport, while accessibility uses screen
        // coordinates, hence the mapping. The window has to be exposed first for the places to
        // mean anything.
        QCOMPARE(row->rect().topLeft(), scores.lstScores->viewport()->mapToGlobal(place.topLeft()));
    }
    // What the screen shows is the list as always.
    QCOMPARE(scores.lstScores->item(0)->text(), table.listingLine(1));
}

// Opens help from F1 and from the icon, walks through a text of three lines with the keys, and
// closes it with Escape.
void TestScreenReader::f1OpensOneHelpWindowThatReadsLineByLineAndEscapeCloses()
{
    TestServices t;
    t.writeFile("Data/Help.txt", "Tafix\r\nRol de dobbelsteen.\r\nReken uit.\r\n");
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    pressKey(&w, Qt::Key_F1);
    QCOMPARE(app.helpWindows().size(), 1);
    // A QPointer turns null when the window is destroyed, which is how the end of this window is
    // noticed further down.
    QPointer<frmHelp> help = app.helpWindows().first();
    QVERIFY(QTest::qWaitForWindowActive(help));
    QCOMPARE(help->focusWidget(), help->picEinde);
    // Again from the game: the same window comes forward.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    pressKey(&w, Qt::Key_F1);
    QCOMPARE(app.helpWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(help));
    // The help icon, from the keyboard, does the same.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(tabTo(w.imgHelp));
    pressKey(&w, Qt::Key_Return);
    QCOMPARE(app.helpWindows().size(), 1);
    QVERIFY(QTest::qWaitForWindowActive(help));

    // Down and Up move the reading point a line at a time.
    QAccessibleTextInterface* text = accessibleOf(help->picEinde)->textInterface();
    QVERIFY(text);
    // Asks for the line around the reading point through the accessibility interface, as a screen
    // reader would. The line may come with its line ending, which trimmed() takes off.
    auto lineAtCaret = [&] {
        int start = 0, end = 0;
        return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
    };
    QCOMPARE(lineAtCaret(), QString("Tafix"));
    pressKey(help, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), QString("Rol de dobbelsteen."));
    pressKey(help, Qt::Key_Down);
    // The press before this one already reached the last line. This one and the next must leave
    // the reading point there, and not on an empty line after the final line ending; a single Up
    // then lands on the second line.
    pressKey(help, Qt::Key_Down);
    pressKey(help, Qt::Key_Down);
    QCOMPARE(lineAtCaret(), QString("Reken uit."));
    pressKey(help, Qt::Key_Up);
    QCOMPARE(lineAtCaret(), QString("Rol de dobbelsteen."));
    pressKey(help, Qt::Key_Home);
    QCOMPARE(lineAtCaret(), QString("Tafix"));
    // The text rising on screen leaves the reading point where it is.
    pressKey(help, Qt::Key_End);
    for (int step = 0; step < 50; ++step)
        help->tmrVeld_Timer();
    QCOMPARE(lineAtCaret(), QString("Reken uit."));

    // Escape closes it long before "Sluiten" shows.
    QVERIFY(!help->cmdEinde->isVisible());
    pressKey(help, Qt::Key_Escape);
    // Waits, because the window need not be gone yet when the key press returns.
    QTRY_VERIFY(!help);

    // Clicks on the icon open one more window each, as they always have.
    QTest::mouseClick(w.imgHelp, Qt::LeftButton);
    QTest::mouseClick(w.imgHelp, Qt::LeftButton);
    // Two and not three: the window closed with Escape has left the list.
    QCOMPARE(app.helpWindows().size(), 2);
}

// Opens each panel from its icon, makes a choice, closes it and opens it again. The focus must go
// to the current choice on opening and back to the icon on closing, or the child would have to
// look for the place with Tab.
void TestScreenReader::panelsTakeTheKeyboardAndGiveItBackToTheirIcon()
{
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QVERIFY(tabTo(w.imgMuziek2));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(w.fraMuziek->isVisible());
    // On the first tune while none is chosen, then on the chosen one.
    QCOMPARE(w.focusWidget(), w.optMuziek[0]);
    pressKey(&w, Qt::Key_Down);
    QRadioButton* chosen = qobject_cast<QRadioButton*>(w.focusWidget());
    // Any other tune will do; the test remembers which one Down reached and expects the focus on
    // it when the panel opens again.
    QVERIFY(chosen && chosen != w.optMuziek[0]);
    pressKey(&w, Qt::Key_Space);
    QVERIFY(chosen->isChecked());
    QVERIFY(tabTo(w.cmdMuziekKeuze));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.fraMuziek->isVisible());
    QCOMPARE(w.focusWidget(), w.imgMuziek2);
    pressKey(&w, Qt::Key_Return);
    QCOMPARE(w.focusWidget(), chosen);
    // The music panel is closed again before the test goes on to the settings icon.
    QVERIFY(tabTo(w.cmdMuziekKeuze));
    pressKey(&w, Qt::Key_Space);

    QVERIFY(tabTo(w.imgInstellen));
    pressKey(&w, Qt::Key_Return);
    QVERIFY(w.fraInstellen->isVisible());
    QCOMPARE(w.focusWidget(), w.opt1);
    // Moves from the first level to the second, which the last check of this test expects to find.
    pressKey(&w, Qt::Key_Down);
    QVERIFY(tabTo(w.cmdInstellen));
    pressKey(&w, Qt::Key_Space);
    QVERIFY(!w.fraInstellen->isVisible());
    QCOMPARE(w.focusWidget(), w.imgInstellen);
    // Opened again, the panel starts on the level chosen last.
    pressKey(&w, Qt::Key_Space);
    QCOMPARE(w.focusWidget(), w.opt2);
}

// Compares the switch with the player itself before each click, so the test does not depend on
// whether music plays at the start. Both states are met, as every click should turn the one into
// the other.
void TestScreenReader::theMusicSwitchSaysWhetherTheMusicPlays()
{
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    for (int press = 0; press < 3; ++press) {
        QCOMPARE(spokenRole(w.imgMuziek), QAccessible::CheckBox);
        const QAccessible::State state = accessibleOf(w.imgMuziek)->state();
        QVERIFY(state.checkable);
        // The checked flag is a bit field, so it is made a bool before it is compared with one.
        QCOMPARE(bool(state.checked), t.player.playState() == MediaPlayer::Playing);
        QTest::mouseClick(w.imgMuziek, Qt::LeftButton);
    }
    // The toolbar names no key: Space and Enter are what every button takes.
    QAccessibleActionInterface* actions = accessibleOf(w.imgMuziek)->actionInterface();
    QVERIFY(actions);
    for (const QString& action : actions->actionNames())
        QVERIFY(actions->keyBindingsForAction(action).isEmpty());
}

// The name is set before the window is made. The role of an alert is what lets a screen reader
// speak the window without the focus moving through it.
void TestScreenReader::theEndScreenSaysItsThanksAsItOpens()
{
    TestServices t;
    Algemeen::strNaam = "Sam";
    TafixApp app(t.services);
    app.showEnd();
    frmEinde* einde = app.endWindow();
    QVERIFY(einde);
    QCOMPARE(spokenRole(einde), QAccessible::AlertMessage);
    // Everything it shows is on the bus: the thanks, the name and the closing words.
    QAccessibleInterface* window = accessibleOf(einde);
    QStringList said;
    for (int i = 0; i < window->childCount(); ++i)
        said << window->child(i)->text(QAccessible::Name);
    // The parts are looked for in the joined text, so it does not matter which child carries which
    // words.
    const QString all = said.join(' ');
    for (const QString& part : {QString("Bedankt,"), QString("Sam"), QString("tot een volgende keer !")})
        QVERIFY2(all.contains(part), qPrintable(all));
}

// Opens the agreement from the game window and agrees with Enter alone. After that key press the
// test no longer uses its pointer to the window, but asks afresh whether one is shown.
void TestScreenReader::enterPressesTheAgreeButton()
{
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.imgInfo->activate();
    frmGebruik* info = shownWindow<frmGebruik>();
    QVERIFY(info);
    QVERIFY(QTest::qWaitForWindowActive(info));
    // One name for the agreement: the text box carries the heading.
    QVERIFY(Accessibility::isLeftOut(info->lblGebruik));
    QCOMPARE(spokenName(info->Text2), QString("GEBRUIKSOVEREENKOMST"));
    QVERIFY(tabTo(info->cmdSluit));
    pressKey(info, Qt::Key_Return);
    QTRY_VERIFY(w.isVisible());
    QVERIFY(!shownWindow<frmGebruik>());
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
