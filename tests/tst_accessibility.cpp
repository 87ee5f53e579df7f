// What a screen reader reads from every window, checked against what the
// window shows, before, during and after series played with real clicks.

#include "AccessibleTree.h"
#include "GameDriver.h"
#include "Keyboard.h"
#include "ShownWindow.h"
#include "TestServices.h"

#include "anim/AnimGifPlayer.h"
#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/FocusRing.h"
#include "app/TafixApp.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "info/frmGebruik.h"
#include "media/frmMuziek.h"
#include "scores/frmScores1.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cmath>

namespace {

// The main window on fake services with the pictures the game ships; every
// roll gives a 4.
struct Game : GameDriver {
    // The window w already exists when this body runs, made before the test folder held any
    // picture, so the files are copied first and Form_Load is then called again to pick them up.
    Game()
    {
        const QDir shipped(QStringLiteral(TAFIX_SOURCE_DIR "/data/Beeld"));
        // QDir::Files leaves out subfolders and the dot entries, so each name can be joined
        // straight onto "Beeld/".
        for (const QString& file : shipped.entryList(QDir::Files))
            t.copyShipped("Beeld/" + file);
        t.copyShipped("Data/Help.txt");
        // The start picture and the die face, now that they are there.
        w->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }
};

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. The three weights add up
// to 1.
double luminance(const QColor& colour)
{
    // Undoes the sRGB curve for one channel between 0 and 1, with a straight line near black and a
    // power above it. A channel of 0.5 gives about 0.214, so half the value is far less than half
    // the light.
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 +
// 0.05). The larger luminance goes on top, so the order of the arguments does not matter, and the
// 0.05 keeps black from causing a division by zero.
double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// Each test builds its own Game, so windows, fake services and recorded messages start afresh.
// QtTest calls the slot ending in _data first and then runs the slot of the same name once for
// every row it filled in.
class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsAWindowUnderItsTitle();
    void mainWindowKeepsItsNameWhileTheCaptionTurns();
    void namesFollowTheScreenThroughTwoSeries();
    void diceAnimationIsOnePicture();
    void helpWindowExposesItsWholeText();
    void toolbarIconsArePushButtonsThatPress_data();
    void toolbarIconsArePushButtonsThatPress();
    void infoLinksAreLinksReachedWithTab();
    void focusRingIsWideAndStandsOut();
};

void TestAccessibility::everyWindowIsAWindowUnderItsTitle()
{
    Game g;
    // Set before any window opens, because the end screen's lblNaam is compared with this name
    // further down.
    Algemeen::strNaam = QStringLiteral("Noor");
    g.app->start();
    // Keeps the event loop turning until the intro's frame is visible, so that the intro is
    // compared in the state a user gets to see.
    QTRY_VERIFY(g.app->intro()->FrameIntro->isVisible());
    frmScores1& scores = g.app->scores1();
    scores.show();
    frmHelp* help = g.app->openHelp();
    // Lives on the stack after g, so it is destroyed before g and the services it was given
    // outlast it.
    frmEinde einde(g.t.services);
    einde.show();
    QTest::mouseClick(g.w->imgInfo, Qt::LeftButton);
    frmGebruik* info = shownWindow<frmGebruik>();
    QVERIFY(info);

    struct Expected {
        QWidget* window;
        QAccessible::Role role;
        QString name;
    };
    // Only the main window and the info window are plain windows. The intro, the scores and the
    // help are dialogs, and the end screen is an alert.
    const Expected windows[] = {
        {g.w, QAccessible::Window, "Tafix"},
        {g.app->intro(), QAccessible::Dialog, "Tafix"},
        {&scores, QAccessible::Dialog, "Tafix  -  DE TOP 10."},
        {help, QAccessible::Dialog, "UITLEG  bij  Tafix."},
        {info, QAccessible::Window, "KLEMPO - Uw partner in educatieve software"},
        // The end screen says all it shows as it opens, as a message box does.
        {&einde, QAccessible::AlertMessage, "Tafix."},
    };
    for (const Expected& e : windows) {
        QCOMPARE(spokenRole(e.window), e.role);
        QCOMPARE(spokenName(e.window), e.name);
        // The differences are joined into one text, so a failing compare prints them all and not
        // just that there were some. The same check returns in the other tests after each change
        // of the screen.
        QCOMPARE(whatDiffersFromTheScreen(e.window).join("; "), QString());
    }
    // The end screen reads the name it shows.
    QCOMPARE(spokenName(einde.lblNaam), QString("Noor"));
    // The scores window reads its list line by line.
    QAccessibleInterface* list = accessibleOf(scores.lstScores);
    // A list exposes its rows as accessible children, so ten places need at least ten children.
    QVERIFY(list->childCount() >= 10);
    info->cmdSluit_Click();
}

void TestAccessibility::mainWindowKeepsItsNameWhileTheCaptionTurns()
{
    Game g;
    // The timer's handler is called by hand, so the forty steps do not depend on real time.
    for (int tick = 0; tick < 40; ++tick) {
        g.w->tmrTitel_Timer();
        QCOMPARE(spokenName(g.w), QString("Tafix"));
    }
    // Shows that the caption really moved. Without this the loop above would also pass with a
    // caption that stood still.
    QVERIFY(g.w->windowTitle() != QString("Tafix"));
}

void TestAccessibility::namesFollowTheScreenThroughTwoSeries()
{
    Game g;
    frmTafix& w = *g.w;
    QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());
    QCOMPARE(spokenName(w.imgDobbelsteen), QString("dobbelsteen: 6"));

    // A hard series, every answer right but the sum.
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    // Picking the level is only half of it: cmdInstellen below closes the settings and a series at
    // that level starts. The screen is compared in between, while the panel is still open.
    QTest::mouseClick(w.opt2, Qt::LeftButton);
    QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    int score = 0;
    for (int i = 0; i < 10; ++i) {
        g.roll();
        QCOMPARE(spokenName(w.imgDobbelsteen), QString("dobbelsteen: 4"));
        // Until it is answered, the row is spoken exactly as it is written. The answer below
        // changes the spoken name to the full sentence with the verdict.
        const QString shown = w.lblGetal1[i]->text();
        QCOMPARE(spokenName(w.lblGetal1[i]), shown);
        // The hard level shuffles the multipliers, so k is read from the button and not derived
        // from i: "7 x 4" gives the first word "7", hence 7.
        const int k = w.cmdGetal1[i]->text().section(' ', 0, 0).toInt();
        // "x" and "=" as a Dutch voice would say them.
        QCOMPARE(spokenName(w.cmdGetal1[i]), QStringLiteral("%1 keer 4").arg(k));
        // The question label keeps its written form, while the answer box spells it out: for k = 7
        // that is "7 x 4 = " against "7 keer 4 is".
        QCOMPARE(spokenName(w.lblVraag), QStringLiteral("%1 x 4 = ").arg(k));
        QCOMPARE(spokenName(w.txtAntwoord1), QStringLiteral("%1 keer 4 is").arg(k));
        g.answer(QString::number(4 * k));
        // A right answer counts two points at this level, so ten of them make the 20 that is still
        // expected after the wrong sum.
        score += 2;
        // The score is heard as it is shown, after every answer.
        QCOMPARE(spokenName(w.lblScore), QString::number(score));
        QCOMPARE(spokenName(w.imgControle), QString("goed"));
        QCOMPARE(spokenName(w.lblGetal1[i]), QStringLiteral("%1 keer 4 is %2, goed").arg(k).arg(4 * k));
    }
    QVERIFY(w.fraAntwoord2->isVisible());
    QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());
    // The multipliers are 1 to 10 in some order and every roll is 4, so the right sum is 4 x 55 =
    // 220. 219 is one short, which gives "fout" and adds nothing to the score.
    QTest::keyClicks(w.txtAntwoord2, "219");
    QTest::mouseClick(w.cmdControleer2, Qt::LeftButton);
    QCOMPARE(spokenName(w.imgControle), QString("fout"));
    QCOMPARE(spokenName(w.lblScore), QString("20"));
    QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());

    // "Nog eens" and the easy level: the rows start again from what they show.
    QTest::mouseClick(w.cmdOpnieuw, Qt::LeftButton);
    // The last roll left the die on 4, so this shows that a new series puts back both the picture
    // and its name.
    QCOMPARE(spokenName(w.imgDobbelsteen), QString("dobbelsteen: 6"));
    QTest::mouseClick(w.imgInstellen, Qt::LeftButton);
    QTest::mouseClick(w.opt1, Qt::LeftButton);
    QTest::mouseClick(w.cmdInstellen, Qt::LeftButton);
    score = 0;
    for (int i = 0; i < 10; ++i) {
        g.roll();
        // The easy level goes through the multipliers in order, so row i always holds i + 1. For i
        // = 2 the row reads "3 x 4 = 12" before the answer and "3 keer 4 is 12, goed" after it.
        const QString exercise = QStringLiteral("%1 x 4").arg(i + 1);
        QCOMPARE(spokenName(w.cmdGetal1[i]), QStringLiteral("%1 keer 4").arg(i + 1));
        QCOMPARE(spokenName(w.lblGetal1[i]), exercise + QStringLiteral(" = %1").arg(4 * (i + 1)));
        QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());

        // Rows 3 and 7, the exercises 4 x 4 and 8 x 4, get an answer that is one too high: 17 and
        // 33. At one point for each right answer the series ends on 8.
        const bool right = i != 3 && i != 7;
        g.answer(QString::number(right ? 4 * (i + 1) : 4 * (i + 1) + 1));
        if (right)
            ++score;
        QCOMPARE(w.lblScore->text(), QString::number(score));
        QCOMPARE(spokenName(w.lblScore), QString::number(score));
        QCOMPARE(spokenName(w.imgControle), QString(right ? "goed" : "fout"));
        // The row names the right product and not what was typed: after the answer 17 it says "4
        // keer 4 is 16, fout".
        QCOMPARE(spokenName(w.lblGetal1[i]),
                 QStringLiteral("%1 keer 4 is %2, %3").arg(i + 1).arg(4 * (i + 1)).arg(right ? "goed" : "fout"));
        QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());
    }
    QVERIFY(w.cmdOpnieuw->isVisible());
    QCOMPARE(spokenName(w.cmdOpnieuw), QString("Nog eens"));
    // The score is read with what stands before it.
    const auto labels = accessibleOf(w.lblScore)->relations(QAccessible::Label);
    QVERIFY(!labels.isEmpty());
    QCOMPARE(labels.first().first->object(), w.lbl1);
    QCOMPARE(whatDiffersFromTheScreen(&w).join("; "), QString());
}

void TestAccessibility::diceAnimationIsOnePicture()
{
    Game g;
    const AnimGifPlayer& animation = g.w->animation();
    // The animation must have several frames, each with an element of its own, or finding a single
    // picture below would prove nothing.
    QVERIFY(animation.imgAnimGif.size() > 1);
    int pictures = 0;
    QAccessibleInterface* window = accessibleOf(g.w);
    for (int i = 0; i < window->childCount(); ++i) {
        if (window->child(i)->object()->objectName() == QLatin1String("imgAnimGif_0"))
            ++pictures;
    }
    QCOMPARE(pictures, 1);
    QCOMPARE(spokenRole(animation.imgAnimGif.front()), QAccessible::Graphic);
    QCOMPARE(spokenName(animation.imgAnimGif.front()), QString("rollende dobbelstenen"));
    // A second load ("Nog eens") still makes one picture.
    QTest::mouseClick(g.w->cmdStarten, Qt::LeftButton);
    // The click above has just started a roll, so this load happens with the dice in motion.
    g.w->Form_Load();
    QCOMPARE(whatDiffersFromTheScreen(g.w).join("; "), QString());
}

void TestAccessibility::helpWindowExposesItsWholeText()
{
    Game g;
    QTest::keyClick(g.w, Qt::Key_F1);
    QCOMPARE(g.app->helpWindows().size(), 1);
    frmHelp* help = g.app->helpWindows().first();
    QFile file(g.t.path("Data/Help.txt"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Brought to the form the text box gives: each byte read as one Latin-1 character, line ends
    // as a single newline, and no blank space at either end.
    const QString whole = QString::fromLatin1(file.readAll()).replace("\r\n", "\n").trimmed();
    // More than ten line breaks means at least twelve lines, so the comparison cannot pass on a
    // nearly empty text.
    QVERIFY(whole.count('\n') > 10);

    QAccessibleInterface* surface = accessibleOf(help->picEinde);
    // A read-only text box, read line by line from its reading point.
    QCOMPARE(surface->role(), QAccessible::EditableText);
    QVERIFY(surface->state().readOnly);
    QAccessibleTextInterface* text = surface->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()).trimmed(), whole);
    int start = -1;
    int end = -1;
    // Gives the line around offset 0 and writes its limits to start and end. Because start was -1,
    // finding 0 shows that it was filled in. The text is trimmed since a line may carry its line
    // break.
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end).trimmed(),
             help->lines().first().trimmed());
    QCOMPARE(start, 0);
    // The window is read in full: the text and, once it shows, "Sluiten".
    QCOMPARE(whatDiffersFromTheScreen(help).join("; "), QString());
}

void TestAccessibility::toolbarIconsArePushButtonsThatPress_data()
{
    // The icon column holds the object name by which the test finds the widget, and the name
    // column holds what must be spoken for it.
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("name");
    QTest::newRow("info") << "imgInfo" << "Over KLEMPO";
    QTest::newRow("music") << "imgMuziek" << "MUZIEK : aan / uit";
    QTest::newRow("tunes") << "imgMuziek2" << "ACHTERGRONDMUZIEK : maak je keuze";
    QTest::newRow("help") << "imgHelp" << "HELP : Uitleg";
    QTest::newRow("settings") << "imgInstellen" << "INSTELLINGEN";
    QTest::newRow("close") << "imgSluiten" << "AFSLUITEN";
}

void TestAccessibility::toolbarIconsArePushButtonsThatPress()
{
    QFETCH(QString, icon);
    QFETCH(QString, name);
    Game g;
    frmTafix& w = *g.w;
    g.app->music();
    auto* image = w.findChild<ClickableImage*>(icon);
    QVERIFY(image);
    // The music switch reads with its state, as a check box: Qt's bridge has
    // no toggle-button role.
    QCOMPARE(spokenRole(image), icon == "imgMuziek" ? QAccessible::CheckBox : QAccessible::Button);
    QCOMPARE(spokenName(image), name);
    QVERIFY(accessibleOf(image)->state().focusable);
    QVERIFY(actionsOf(image).contains(QAccessibleActionInterface::pressAction()));

    // Kept because the press switches the music: the check below asks for a change, whichever
    // state it started from.
    const int stateBefore = g.t.player.state;
    accessibleOf(image)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The press comes as soon as the event loop turns.
    QVERIFY(!g.t.dialogs.titles().contains("EINDE van Tafix."));
    // Before this line the press has had no effect yet, as the check above shows for the close
    // icon, whose message would otherwise already be recorded. Whatever the icon does is therefore
    // checked only after this.
    QCoreApplication::processEvents();
    if (icon == "imgInfo") {
        QVERIFY(!w.isVisible());
        QVERIFY(shownWindow<frmGebruik>());
        shownWindow<frmGebruik>()->cmdSluit_Click();
    } else if (icon == "imgMuziek") {
        QVERIFY(g.t.player.state != stateBefore);
    } else if (icon == "imgMuziek2") {
        QVERIFY(w.fraMuziek->isVisible());
        // Disabled while the panel is open, and said to be so.
        QVERIFY(accessibleOf(image)->state().disabled);
        QVERIFY(actionsOf(image).isEmpty());
        // "O.K." gives the icon back.
        accessibleOf(w.cmdMuziekKeuze)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The button's press also needs the event loop before it takes effect, so the panel is
        // waited for and not checked at once.
        QTRY_VERIFY(!w.fraMuziek->isVisible());
        QVERIFY(actionsOf(image).contains(QAccessibleActionInterface::pressAction()));
    } else if (icon == "imgHelp") {
        QCOMPARE(g.app->helpWindows().size(), 1);
    } else if (icon == "imgInstellen") {
        QVERIFY(w.fraInstellen->isVisible() && w.fraInstellen2->isVisible());
    } else if (icon == "imgSluiten") {
        // The whole list is compared, so the press must bring this one message and no other.
        QCOMPARE(g.t.dialogs.titles(), QStringList{"EINDE van Tafix."});
    }
}

void TestAccessibility::infoLinksAreLinksReachedWithTab()
{
    Game g;
    QTest::mouseClick(g.w->imgInfo, Qt::LeftButton);
    frmGebruik* info = shownWindow<frmGebruik>();
    QVERIFY(info);
    // Key presses move the focus only in an active window, so Tab is not tried before the window
    // has become active.
    QVERIFY(QTest::qWaitForWindowActive(info));
    for (ClickableImage* link : {info->lblMail, info->lblURL}) {
        QCOMPARE(spokenRole(link), QAccessible::Link);
        QCOMPARE(spokenName(link), link->text());
        QVERIFY(tabTo(link));
    }
    accessibleOf(info->lblMail)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    // The fake link service records what would have been opened. Comparing the whole list shows
    // that the press opened the mail link once and nothing else.
    QCOMPARE(g.t.links.opened, QStringList{frmGebruik::mailLink()});
    QVERIFY(tabTo(info->lblURL));
    pressKey(info, Qt::Key_Return);
    QCOMPARE(g.t.links.opened.size(), 2);
    QVERIFY(g.t.links.opened.last().startsWith("http"));
    QCOMPARE(whatDiffersFromTheScreen(info).join("; "), QString());
    info->cmdSluit_Click();
}

void TestAccessibility::focusRingIsWideAndStandsOut()
{
    Game g;
    frmTafix& w = *g.w;
    // Expects the control to have the focus already. It compares the ring's place, its shape and
    // then its visible effect, and shows the ring again afterwards so that the next control finds
    // it as usual.
    auto checkRing = [](QWidget* control) {
        QWidget* window = control->window();
        FocusRing* ring = FocusRing::current();
        QVERIFY2(ring && ring->widget() == control, qPrintable(control->objectName()));
        // A control's geometry is relative to its parent, so the parent's place in the window is
        // added: a control at (10, 20) in a panel at (100, 50) lies at (110, 70).
        const QRect around = control->geometry().translated(control->parentWidget()->mapTo(window, QPoint()));
        QCOMPARE(ring->geometry(), around.adjusted(-FocusRing::kWidth, -FocusRing::kWidth, FocusRing::kWidth,
                                                   FocusRing::kWidth));
        // Only the ring: the control itself is not covered.
        QVERIFY(!ring->mask().isEmpty());
        QVERIFY(!ring->mask().contains(ring->mapFrom(window, around.center())));
        // The ring's pixels against the same pixels without it: enough of
        // them change by 3:1 or more to make a band two pixels wide all round.
        const QImage focused = window->grab().toImage();
        ring->hide();
        const QImage unfocused = window->grab().toImage();
        ring->show();
        int changed = 0;
        // The rectangles of a region do not overlap, so each pixel of the ring is counted once.
        // They are in the ring's own coordinates and are mapped to the window to look them up in
        // both pictures.
        for (const QRect& part : ring->mask()) {
            for (int y = part.top(); y <= part.bottom(); ++y) {
                for (int x = part.left(); x <= part.right(); ++x) {
                    const QPoint at = ring->mapTo(window, QPoint(x, y));
                    if (contrast(focused.pixelColor(at), unfocused.pixelColor(at)) >= 3.0)
                        ++changed;
                }
            }
        }
        // Two pixels along all four sides, corners left out. A control of 100 x 30 needs 2 x 2 x
        // 130 = 520 changed pixels, where a full band with its corners has 536.
        const int twoPixelBand = 2 * 2 * (around.width() + around.height());
        QVERIFY2(changed >= twoPixelBand,
                 qPrintable(QStringLiteral("%1: %2 of %3").arg(control->objectName()).arg(changed).arg(twoPixelBand)));
    };

    // Every panel open, so each of their controls is in the Tab chain.
    w.imgInstellen->activate();
    w.imgMuziek2->activate();
    // Gives the first exercise its button, which leads the list of controls below. The icon
    // imgMuziek2 is not in that list, since it is disabled while its panel is open.
    g.roll();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    const QList<QWidget*> controls{w.cmdGetal1[0], w.imgInfo,      w.imgMuziek,    w.imgHelp,
                                   w.imgInstellen, w.imgSluiten,   w.opt1,         w.chkGeluid,
                                   w.cmdInstellen, w.optMuziek[0], w.cmdMuziekKeuze};
    for (QWidget* control : controls) {
        QVERIFY2(tabTo(control), qPrintable(control->objectName()));
        checkRing(control);
    }
    // Opening the exercise moves the focus to the answer box by itself, so the ring is checked
    // there without tabbing to it.
    QTest::mouseClick(w.cmdGetal1[0], Qt::LeftButton);
    checkRing(w.txtAntwoord1);

    QTest::mouseClick(w.imgInfo, Qt::LeftButton);
    frmGebruik* info = shownWindow<frmGebruik>();
    QVERIFY(info);
    QVERIFY(QTest::qWaitForWindowActive(info));
    // The type is spelled out because the four pointers have different classes, from which a plain
    // braced list could not deduce a common one.
    for (QWidget* control : std::initializer_list<QWidget*>{info->lblMail, info->lblURL, info->Text2, info->cmdSluit}) {
        QVERIFY2(tabTo(control), qPrintable(control->objectName()));
        checkRing(control);
    }
    info->cmdSluit_Click();
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
