#include "anim/AnimFrame.h"

void AnimFrame::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    // Switched off it paints nothing, so what lies below must be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, on && !pixmap().isNull() && !pixmap().hasAlphaChannel());
    update();
}

void AnimFrame::paintEvent(QPaintEvent* event)
{
    if (m_on)
        QLabel::paintEvent(event);
}
