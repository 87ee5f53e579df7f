#pragma once

// A child without a mouse: keys go to whatever has the focus in a window.

#include <QString>
#include <Qt>

class QWidget;

// Presses Tab in the target's window until the target has the focus; false
// when it never comes there.
bool tabTo(QWidget* target, int maxPresses = 80);
// Presses a key where the focus is in the window (or on the window itself).
void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types text where the focus is.
void typeText(QWidget* window, const QString& text);
