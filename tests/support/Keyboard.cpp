/*
 * Sends simulated keys to whichever widget holds the window's focus, looking it up anew on each
 * call because a key may move it.
 */
#include "Keyboard.h"

#include <QString>
#include <QTest>
#include <QWidget>

namespace {
QWidget* focusIn(QWidget* window)
{
    QWidget* focus = window->window()->focusWidget();
    // With nothing focused, the window itself gets the key, so a first Tab still has a receiver.
    return focus ? focus : window->window();
}
} // namespace

bool tabTo(QWidget* target, int maxPresses)
{
    QWidget* window = target->window();
    for (int i = 0; i <= maxPresses; ++i) {
        if (window->focusWidget() == target)
            return true;
        QTest::keyClick(focusIn(window), Qt::Key_Tab);
    }
    return window->focusWidget() == target;
}

void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(focusIn(window), key, modifiers);
}

void typeText(QWidget* window, const QString& text)
{
    QTest::keyClicks(focusIn(window), text);
}
