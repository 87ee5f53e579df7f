/*
 * Makes a label pressable: mouse, keyboard and direct calls all meet in activate(), which emits
 * clicked() only while the control is enabled.
 */
#include "base/ClickableImage.h"

#include <QKeyEvent>
#include <QMouseEvent>

ClickableImage::ClickableImage(QWidget* parent, Kind kind)
    : QLabel(parent), m_kind(kind)
{
    // Tab reaches it; a mouse click does what it always did and leaves the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

ClickableImage::ClickableImage(const QString& text, QWidget* parent, Kind kind)
    : ClickableImage(parent, kind)
{
    setText(text);
}

void ClickableImage::activate()
{
    if (isEnabled())
        emit clicked();
}

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Dragging off the picture before letting go cancels the press.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QLabel::mouseReleaseEvent(event);
}

void ClickableImage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key presses once; its repeats are still accepted, so they do not travel on to the
        // parent.
        if (!event->isAutoRepeat())
            activate();
        event->accept();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}
