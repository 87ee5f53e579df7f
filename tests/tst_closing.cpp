/*
 * Tests how the game ends: the question about the top ten, the scores window, the end screen and
 * the help windows that go with the main window. Session starts the application on test services
 * with a small score file, so a test can queue a dialog answer, press a control and inspect the
 * windows that follow. The answer must be queued before the control that raises the question is
 * used. The end screen is also built by itself to check its words and its timer. Some windows
 * disappear only through the event loop, so those checks poll with the QTRY macros.
 */
#include "TestServices.h"

#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "scores/frmScores1.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// Three records only, while the list test still expects ten rows, the tenth with 0 points.
const QByteArray kScores = "\"Lotte\",12,1\r\n\"Mo\",9,2\r\n\"Zoë\",5,1\r\n";

// The services are declared before the application, so they are destroyed after it and stay valid
// for as long as it lives.
struct Session {
    Session()
    {
        // The files must be in place before TafixApp is constructed, so that it can find them from
        // its start.
        t.writeFile("Data/scores1.dat", kScores);
        t.copyShipped("Beeld/dobbelstenen.gif");
        app = std::make_unique<TafixApp>(t.services);
        app->tafix().show();
        // This variable outlives the Session, so it is set again each time and no name is left
        // over from an earlier test.
        Algemeen::strNaam = QStringLiteral("Lotte");
    }
    TestServices t;
    std::unique_ptr<TafixApp> app;
};
} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestClosing : public QObject {
    Q_OBJECT
private slots:
    void questionOffersTheTopTen();
    void yesShowsTheScoresThenTheEndScreen();
    void scoresWindowClosedFromTheDesktopLeadsOn();
    void noGoesStraightToTheEndScreen();
    void endScreenThanksThePlayer_data();
    void endScreenThanksThePlayer();
    void endScreenEndsTheProgramAfterThreeAndAHalfSeconds();
    void helpWindowsCloseWithTheMainWindow();
    void backgroundClickClosesEveryHelpWindow();
    void closingMidSeriesLeavesTheScoresAlone();
    void closingTheMainWindowFromTheDesktopAsksFirst();
};

void TestClosing::questionOffersTheTopTen()
{
    Session s;
    s.t.dialogs.answers.enqueue(Dialogs::No);
    QTest::mouseClick(s.app->tafix().imgSluiten, Qt::LeftButton);
    QCOMPARE(s.t.dialogs.messages.size(), 1);
    QCOMPARE(s.t.dialogs.messages[0].title, QString("EINDE van Tafix."));
    QCOMPARE(s.t.dialogs.messages[0].text, QString("Wil je de 10 hoogste scores zien ?"));
    QCOMPARE(s.t.dialogs.messages[0].style, 68);
}

void TestClosing::yesShowsTheScoresThenTheEndScreen()
{
    Session s;
    s.t.dialogs.answers.enqueue(Dialogs::Yes);
    // Turns null when the window is deleted, so the test can tell a hidden window from a deleted
    // one without touching a dead object.
    QPointer<frmTafix> main = &s.app->tafix();
    main->imgSluiten->activate();
    QVERIFY(s.app->isScores1Loaded());
    frmScores1& scores = s.app->scores1();
    QVERIFY(scores.isVisible());
    QVERIFY(!main || !main->isVisible());
    QTRY_VERIFY(main.isNull());
    QCOMPARE(scores.windowTitle(), QString("  Tafix  -  DE TOP 10."));
    QCOMPARE(scores.lstScores->count(), 10);
    // The points start at column 30 in both rows: "1. Lotte" is 8 characters plus 22 spaces, "10."
    // is 3 plus 27.
    QCOMPARE(scores.lstScores->item(0)->text(), QString("1. Lotte") + QString(22, ' ') + "12    1");
    QCOMPARE(scores.lstScores->item(9)->text(), QString("10.") + QString(27, ' ') + "0    0");
    // The scores window may stay open as long as the player likes.
    QVERIFY(s.app->endWindow() == nullptr);
    QTest::mouseClick(scores.cmdSluiten, Qt::LeftButton);
    QVERIFY(s.app->endWindow() != nullptr);
    QVERIFY(s.app->endWindow()->isVisible());
    // The loaded check comes first, so scores1() is only called while that window is loaded.
    QTRY_VERIFY(!s.app->isScores1Loaded() || !s.app->scores1().isVisible());
    QCOMPARE(s.t.endProgramCalls, 0);
}

void TestClosing::scoresWindowClosedFromTheDesktopLeadsOn()
{
    Session s;
    s.t.dialogs.answers.enqueue(Dialogs::Yes);
    s.app->tafix().imgSluiten->activate();
    // A true result means the window accepted the close; the end screen must be there right after
    // it, without waiting.
    QVERIFY(s.app->scores1().close());
    QVERIFY(s.app->endWindow() && s.app->endWindow()->isVisible());
}

void TestClosing::noGoesStraightToTheEndScreen()
{
    Session s;
    s.t.dialogs.answers.enqueue(Dialogs::No);
    s.app->tafix().imgSluiten->activate();
    QVERIFY(s.app->endWindow() && s.app->endWindow()->isVisible());
    QVERIFY(!s.app->isScores1Loaded());
    QCOMPARE(s.app->endWindow()->windowTitle(), QString("  Tafix."));
}

void TestClosing::endScreenThanksThePlayer_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a name") << "Lotte" << "Lotte";
    QTest::newRow("no name") << "" << "vriendje";
    // Spaces around a name are kept as typed, and only the empty name is replaced by a word.
    QTest::newRow("spaces") << "  Mo  " << "  Mo  ";
}

void TestClosing::endScreenThanksThePlayer()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    TestServices t;
    Algemeen::strNaam = name;
    frmEinde einde(t.services);
    QCOMPARE(einde.Label2->text(), QString("Bedankt,"));
    QCOMPARE(einde.lblNaam->text(), shown);
    // The words are one string with runs of spaces, here 18 after the first 29 characters, where
    // the label has line breaks.
    QCOMPARE(frmEinde::closingWords().size(), 134);
    QVERIFY(frmEinde::closingWords().startsWith("Vond je het de moeite waard ?" + QString(18, ' ') + "Fijn zo !"));
    QCOMPARE(einde.Label1->text().split('\n'),
             QStringList({"Vond je het de moeite waard ?", "Fijn zo !", "Bedankt voor je moeite en ...",
                          "tot een volgende keer !"}));
    // All four lines fit the label without wrapping.
    QVERIFY(einde.Label1->heightForWidth(einde.Label1->width()) <= einde.Label1->height());
    // The picture is missing here: the words still stand.
    QVERIFY(einde.imgEinde->pixmap().isNull());
}

void TestClosing::endScreenEndsTheProgramAfterThreeAndAHalfSeconds()
{
    TestServices t;
    frmEinde einde(t.services);
    QCOMPARE(einde.Timer1->interval(), 3500);
    QVERIFY(einde.Timer1->isActive());
    // The window refuses to close by request, so the end has to come from the timer; 6000 ms
    // leaves 2500 ms of slack over its interval.
    QVERIFY(!einde.close());
    QTRY_COMPARE_WITH_TIMEOUT(t.endProgramCalls, 1, 6000);
}

void TestClosing::helpWindowsCloseWithTheMainWindow()
{
    Session s;
    QTest::mouseClick(s.app->tafix().imgHelp, Qt::LeftButton);
    QTest::mouseClick(s.app->tafix().imgHelp, Qt::LeftButton);
    // The second click opens another window instead of reusing the first.
    QCOMPARE(s.app->helpWindows().size(), 2);
    QPointer<frmHelp> first = s.app->helpWindows().first();
    QVERIFY(first->isVisible());
    s.t.dialogs.answers.enqueue(Dialogs::No);
    s.app->tafix().imgSluiten->activate();
    QTRY_VERIFY(first.isNull());
    QVERIFY(s.app->helpWindows().isEmpty());
}

void TestClosing::backgroundClickClosesEveryHelpWindow()
{
    Session s;
    frmTafix& w = s.app->tafix();
    w.imgHelp->activate();
    w.imgHelp->activate();
    QCOMPARE(s.app->helpWindows().size(), 2);
    // A click on a label is not a click on the background.
    QTest::mouseClick(&w, Qt::LeftButton, {}, w.cmdStarten->geometry().center());
    QCOMPARE(s.app->helpWindows().size(), 2);
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20, 300));
    QTRY_VERIFY(s.app->helpWindows().isEmpty());
    // The strip behind the icons counts as background too.
    w.imgHelp->activate();
    // The position is converted from twips to pixels, and 3 pixels more put the click just inside
    // the strip.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(twips(240) + 3, twips(7440) + 3));
    QTRY_VERIFY(s.app->helpWindows().isEmpty());
    // With none open a click does nothing.
    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(20, 300));
}

void TestClosing::closingMidSeriesLeavesTheScoresAlone()
{
    Session s;
    frmTafix& w = s.app->tafix();
    w.cmdStarten_Click();
    // One timer tick makes sure the series is really under way before the window closes.
    w.tmrTijd_Timer();
    s.t.dialogs.answers.enqueue(Dialogs::Yes);
    w.imgSluiten->activate();
    QFile file(s.t.path("Data/scores1.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kScores);
}

void TestClosing::closingTheMainWindowFromTheDesktopAsksFirst()
{
    Session s;
    s.t.dialogs.answers.enqueue(Dialogs::No);
    // The close is refused first and the question may follow later, hence the polling on the next
    // line.
    QVERIFY(!s.app->tafix().close());
    QTRY_COMPARE(s.t.dialogs.messages.size(), 1);
    QCOMPARE(s.t.dialogs.messages[0].title, QString("EINDE van Tafix."));
    QVERIFY(s.app->endWindow() != nullptr);
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"
