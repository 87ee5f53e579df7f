/*
 * Checks that a window is put back when it is given a state it has no button for. Each row names
 * the window flags, whether the owner is minimised first, the state set and the state that should
 * remain. The test hands a box owned by another window to keepToItsOwn, shows it, sets the state
 * and looks again a little later.
 */
#include "base/WindowButtons.h"

#include <QtTest>
#include <QWidget>

// Title bars the program draws itself offer minimise and maximise on every
// window; a window that asks for neither undoes them.
class TestWindowButtons : public QObject {
    Q_OBJECT
private slots:
    void unaskedStatesAreUndone_data();
    void unaskedStatesAreUndone();
};

void TestWindowButtons::unaskedStatesAreUndone_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("ownerMinimised");
    QTest::addColumn<int>("pressed");
    QTest::addColumn<int>("kept");
    const int dialog = int(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    const int tool = int(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // This window does ask for the minimise and maximise buttons, so its minimised state must be
    // left alone.
    const int window = int(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    QTest::newRow("message box minimised") << dialog << false << int(Qt::WindowMinimized) << int(Qt::WindowNoState);
    QTest::newRow("message box maximised") << dialog << false << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
    QTest::newRow("help window maximised") << tool << false << int(Qt::WindowMaximized) << int(Qt::WindowNoState);
    QTest::newRow("help window full screen") << tool << false << int(Qt::WindowFullScreen) << int(Qt::WindowNoState);
    // Minimised along with the window it belongs to, it stays with it.
    QTest::newRow("with its minimised owner") << dialog << true << int(Qt::WindowMinimized) << int(Qt::WindowMinimized);
    QTest::newRow("a window with the buttons") << window << false << int(Qt::WindowMinimized)
                                               << int(Qt::WindowMinimized);
}

void TestWindowButtons::unaskedStatesAreUndone()
{
    QFETCH(int, flags);
    QFETCH(bool, ownerMinimised);
    QFETCH(int, pressed);
    QFETCH(int, kept);
    QWidget owner;
    owner.show();
    QWidget box(&owner, Qt::WindowFlags(flags));
    box.resize(200, 100);
    WindowButtons::keepToItsOwn(&box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    // The owner goes first, so that it is already minimised when the box changes state; in that
    // case the box may stay minimised.
    if (ownerMinimised)
        owner.setWindowState(Qt::WindowMinimized);
    box.setWindowState(Qt::WindowStates(pressed));
    // Keeps events running for 50 ms, so that an undo that comes through the event loop is done
    // before the state is read.
    QTest::qWait(50);
    QCOMPARE(int(box.windowState()), kept);
}

QTEST_MAIN(TestWindowButtons)
#include "tst_windowbuttons.moc"
