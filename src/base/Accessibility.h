#pragma once

// What assistive technology (a screen reader, through the desktop's
// accessibility bus) learns about the program's windows beyond what Qt tells
// by itself: every window is a window under its title, the toolbar pictures
// and the info window's links are buttons and links that can be pressed, a
// drawn text can be read, and a picture made of several controls counts once.

#include <QString>

class QWidget;

namespace Accessibility {

// Once per process: the interfaces above and the focus ring. Cheap; it does
// not start the accessibility link itself.
void install();

// The control is part of a picture another control already stands for, and
// is left out of what assistive technology sees.
void leaveOut(QWidget* widget);
bool isLeftOut(const QWidget* widget);

// A surface that draws text itself reads as a label with this text.
void setText(QWidget* surface, const QString& text);
QString text(const QWidget* surface);

} // namespace Accessibility
