#include "anim/AnimFrame.h"

void AnimFrame::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!m_covered)
        repaintBelow();
}

void AnimFrame::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    repaintBelow();
}

void AnimFrame::repaintBelow()
{
    // Switched off or covered it paints nothing, so what lies below must be painted.
    setAttribute(Qt::WA_OpaquePaintEvent,
                 m_on && !m_covered && !pixmap().isNull() && !pixmap().hasAlphaChannel());
    update();
}

void AnimFrame::paintEvent(QPaintEvent* event)
{
    if (m_on && !m_covered)
        QLabel::paintEvent(event);
}
