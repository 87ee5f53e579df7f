/*
 * Checks the window with the user agreement: how it takes the place of the game and gives it back,
 * its two links, its pointer and its text. The first two tests go through TafixApp, which opens
 * the window itself, so they look it up among the top-level widgets; the others build it directly
 * on a plain parent. Links and messages end up in the fakes of TestServices, where the tests read
 * them back.
 */
#include "TestServices.h"

#include "base/ClickableImage.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "info/frmGebruik.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

class TestFrmGebruik : public QObject {
    Q_OBJECT
private slots:
    void infoIconHidesTheMainWindow();
    void agreeingBringsTheMainWindowBackUnchanged_data();
    void agreeingBringsTheMainWindowBackUnchanged();
    void linksOpenMailAndWebsite();
    void linkThatNothingCanOpenShowsItsAddress_data();
    void linkThatNothingCanOpenShowsItsAddress();
    void handPointerOnlyOverTheLinks();
    void agreementIsReadOnlyAndScrolls();
};

void TestFrmGebruik::infoIconHidesTheMainWindow()
{
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    QTest::mouseClick(w.imgInfo, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    const auto windows = QApplication::topLevelWidgets();
    frmGebruik* shown = nullptr;
    for (QWidget* window : windows) {
        if (auto* g = qobject_cast<frmGebruik*>(window); g && g->isVisible())
            shown = g;
    }
    QVERIFY(shown);
    QCOMPARE(shown->windowTitle(), QString("   KLEMPO - Uw partner in educatieve software"));
    QCOMPARE(shown->lblGebruik->text(), QString("GEBRUIKSOVEREENKOMST"));
    // The caption holds a line break, replaced here by a space. The & makes A the shortcut key,
    // which the Alt+A row further down relies on.
    QCOMPARE(shown->cmdSluit->text().replace('\n', ' '), QString("Ik heb de overeenkomst gelezen en ga &akkoord"));
    // The whole caption fits the button.
    QVERIFY(shown->cmdSluit->sizeHint().width() <= shown->cmdSluit->width());
    QVERIFY(shown->cmdSluit->sizeHint().height() <= shown->cmdSluit->height());
    QVERIFY(!shown->imgKlempo->pixmap().isNull());
    // The keyboard starts on the agreement itself: a key pressed a moment too
    // long in the game (Enter, Space) opens no link and leaves nothing behind.
    shown->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(shown->Text2));
    const qsizetype messagesBefore = t.dialogs.messages.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(t.links.opened.isEmpty());
    QCOMPARE(t.dialogs.messages.size(), messagesBefore);
    QVERIFY(shown->isVisible());
    shown->cmdSluit_Click();
}

void TestFrmGebruik::agreeingBringsTheMainWindowBackUnchanged_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("button") << false;
    QTest::newRow("Alt+A") << true;
}

// Visits the agreement twice in the middle of a series, to show that neither the first nor a
// repeated visit disturbs the exercise.
void TestFrmGebruik::agreeingBringsTheMainWindowBackUnchanged()
{
    QFETCH(bool, byKeyboard);
    TestServices t;
    TafixApp app(t.services);
    frmTafix& w = app.tafix();
    w.show();
    w.cmdStarten_Click();
    // Calls the timer's handler by hand, so the test need not wait for the first exercise to
    // appear.
    w.tmrTijd_Timer();
    const QString exercise = w.cmdGetal1[0]->text();
    for (int round = 0; round < 2; ++round) {
        w.imgInfo->activate();
        // The QPointer becomes null by itself once the window is deleted. That is how the check
        // below tells a deleted window from one that is merely hidden.
        QPointer<frmGebruik> info;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* g = qobject_cast<frmGebruik*>(window); g && g->isVisible())
                info = g;
        }
        QVERIFY(info);
        // The title keeps moving while the main window is hidden.
        QVERIFY(w.tmrTitel->isActive());
        if (byKeyboard) {
            info->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(info));
            QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
        } else {
            QTest::mouseClick(info->cmdSluit, Qt::LeftButton);
        }
        QTRY_VERIFY(w.isVisible());
        QTRY_VERIFY(info.isNull());
        QCOMPARE(w.cmdGetal1[0]->text(), exercise);
        QVERIFY(w.cmdGetal1[0]->isVisible());
        // Still the first exercise, so the visit has not counted as an answer.
        QCOMPARE(w.intOefNr, 0);
    }
}

void TestFrmGebruik::linksOpenMailAndWebsite()
{
    TestServices t;
    // Declared before the window that has it as parent, so that the child is destroyed first.
    QWidget main;
    frmGebruik info(t.services, &main);
    QTest::mouseClick(info.lblMail, Qt::LeftButton);
    // A second click on the same link opens it again, so it counts twice in the list.
    QTest::mouseClick(info.lblMail, Qt::LeftButton);
    QTest::mouseClick(info.lblURL, Qt::LeftButton);
    const QString mail = "mailto:" + info.lblMail->text() + "?subject=Een bedenking, een vraagje, ... voor KLEMPO.";
    QCOMPARE(t.links.opened, QStringList({mail, mail, info.lblURL->text()}));
    QVERIFY(info.lblMail->text().contains('@'));
    QVERIFY(info.lblURL->text().startsWith("http"));
    QVERIFY(t.dialogs.messages.isEmpty());
}

void TestFrmGebruik::linkThatNothingCanOpenShowsItsAddress_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("e-mail") << "lblMail";
    QTest::newRow("website") << "lblURL";
}

// When nothing can open the link, the user still gets the address to copy by hand, in one message.
void TestFrmGebruik::linkThatNothingCanOpenShowsItsAddress()
{
    QFETCH(QString, link);
    TestServices t;
    t.links.opens = false;
    QWidget main;
    frmGebruik info(t.services, &main);
    // The row holds the object name of the label, so that one test body serves both links.
    auto* label = info.findChild<QLabel*>(link);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(t.dialogs.messages.size(), 1);
    const FakeDialogs::Message message = t.dialogs.messages.first();
    QCOMPARE(message.title, QString("LINK OPENEN"));
    QCOMPARE(message.style, 48);
    QCOMPARE(message.text, "Er is op deze computer geen programma dat deze link kan openen.\r\n\r\n"
                           "Het adres is :\r\n" + label->text());
}

void TestFrmGebruik::handPointerOnlyOverTheLinks()
{
    TestServices t;
    QWidget main;
    frmGebruik info(t.services, &main);
    QVERIFY(info.lblMail->testAttribute(Qt::WA_SetCursor));
    QVERIFY(info.lblURL->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(info.lblMail->cursor().hotSpot(), QPoint(13, 5));
    // The window itself is in the list because a widget without its own pointer takes that of its
    // parent: a hand set there would show over everything.
    for (QWidget* other : std::initializer_list<QWidget*>{&info, info.lblEmail, info.lblWebsite, info.Text2,
                                                          info.cmdSluit, info.imgKlempo})
        QVERIFY2(!other->testAttribute(Qt::WA_SetCursor), qPrintable(other->objectName()));
}

void TestFrmGebruik::agreementIsReadOnlyAndScrolls()
{
    TestServices t;
    QWidget main;
    frmGebruik info(t.services, &main);
    // The text must be laid out in a visible window before the scroll bar has a meaningful range.
    info.show();
    const QString text = info.Text2->toPlainText();
    QCOMPARE(text.count('\n'), 50);
    // An accented letter shows that the text was read in the right encoding.
    QVERIFY(text.contains(QString::fromUtf8("é")) || text.contains(QString::fromUtf8("ë")));
    QVERIFY(info.Text2->isReadOnly());
    info.Text2->setFocus();
    QTest::keyClicks(info.Text2, "xyz");
    QCOMPARE(info.Text2->toPlainText(), text);
    QScrollBar* bar = info.Text2->verticalScrollBar();
    // A maximum above 0 means the agreement is longer than its box, so the user has to be able to
    // scroll.
    QVERIFY(bar->maximum() > 0);
    bar->setValue(bar->maximum());
    QCOMPARE(bar->value(), bar->maximum());
}

QTEST_MAIN(TestFrmGebruik)
#include "tst_frmgebruik.moc"
