/*
 * Emits clicked() on release, so dragging off the label first cancels the click.
 */
#include "app/ClickableImage.h"

#include <QMouseEvent>

void ClickableImage::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
