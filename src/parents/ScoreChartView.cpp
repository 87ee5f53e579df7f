/*
 * Shows a ScoreChart across a whole widget: setProgress stores the points and asks for a repaint,
 * and paintEvent draws them. chartLayout measures with the same rectangle and font as the
 * painting.
 */
#include "parents/ScoreChartView.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

ScoreChartView::ScoreChartView(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent must fill the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ScoreChartView::setProgress(const Progress& progress)
{
    m_chart.setProgress(progress);
    update();
}

ScoreChart::Layout ScoreChartView::chartLayout() const
{
    return m_chart.layout(QRectF(rect()), QFontMetricsF(font(), this));
}

QSize ScoreChartView::minimumSizeHint() const
{
    return ScoreChart::minimumSize(QFontMetricsF(font(), this)).toSize();
}

QSize ScoreChartView::sizeHint() const
{
    // Room for the dates of a few weeks side by side.
    const QSize least = minimumSizeHint();
    return QSize(least.width() * 3 / 2, least.height() * 3 / 2);
}

void ScoreChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    m_chart.paint(painter, QRectF(rect()), font());
}
