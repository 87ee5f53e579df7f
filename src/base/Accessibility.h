#pragma once

// What assistive technology (a screen reader, through the desktop's
// accessibility bus) learns about the program's windows beyond what Qt tells
// by itself: every window is a window under its title, the toolbar pictures
// and the info window's links are buttons and links that can be pressed, a
// drawn text can be read, and a picture made of several controls counts once.

#include <QString>

class QAbstractItemView;
class QComboBox;
class QGroupBox;
class QListWidget;
class QWidget;

namespace Accessibility {

// Once per process: the interfaces above and the focus ring. Cheap; it does
// not start the accessibility link itself.
void install();

// The control is part of a picture another control already stands for, and
// is left out of what assistive technology sees.
void leaveOut(QWidget* widget);
bool isLeftOut(const QWidget* widget);

// A frame whose caption asks what its choices answer: said once, with the choices.
void nameTheChoices(QGroupBox* frame);

// A frame whose caption is not said before each control in it.
void readWithoutCaption(QWidget* frame);

// A window that says everything it shows as it opens, as a message box does
// (the end screen, which closes by itself).
void announceOnOpen(QWidget* window);

// A list that is only there to be read: its rows read as lines of text, so a
// screen reader reads them out with the window that shows them. A row's
// Qt::AccessibleTextRole, when set, is what is said of it.
void readAsLines(QListWidget* list);

// Says a short text to a screen reader, as a notice that is heard, not seen.
void say(QWidget* inWindow, const QString& text);

// A list or grid says the item the keyboard is on as it takes the keyboard.
void sayCurrentItem(QAbstractItemView* view);

// A closed choice says its new item when the arrow keys change it: the bus
// Qt feeds tells the change in a way screen readers pass over.
void sayChoice(QComboBox* choice);

// A push button that switches something on and off reads with its state, as a
// check box (the bus Qt feeds knows no toggle button), checked while it is on.
void setChecked(QWidget* button, bool on);

// A surface that draws text itself reads as a read-only text box with this text.
void setText(QWidget* surface, const QString& text);
QString text(const QWidget* surface);
// Where the reading point of such a text stands; a screen reader reads the
// line it moves to.
void setCaret(QWidget* surface, int offset);
int caret(const QWidget* surface);

} // namespace Accessibility
