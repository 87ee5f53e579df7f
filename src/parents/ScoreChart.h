#pragma once

#include "history/Progress.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QRectF>
#include <QString>

class QFont;
class QFontMetricsF;
class QPainter;

// The scores of a child's series over time, one line per level, with its axes
// and a legend. Plain painting, so the window and the PDF draw the same chart
// at any size and any font.
class ScoreChart {
public:
    // The highest score of a series: ten right answers of 2 points and the sum.
    static constexpr int HighestScore = 30;

    struct Text {
        QString text;
        QRectF place;
    };
    struct LegendEntry {
        QRectF swatch;
        QColor colour;
        Text text;
    };
    // Where everything goes in a given area, worked out from the font.
    struct Layout {
        QRectF plot;
        QList<Text> xLabels;
        QList<double> xTicks; // the labels' dates, as positions in the plot
        QList<Text> yLabels;
        QList<double> yTicks;
        Text xTitle;
        Text yTitle;
        QList<LegendEntry> legend;
        QDateTime from;
        QDateTime to;
    };

    void setProgress(const Progress& progress);
    // The scores at one level (1 easy, 2 hard), oldest first.
    QList<Progress::Point> points(int level) const;

    static QString levelName(int level);
    static QColor levelColour(int level);

    Layout layout(const QRectF& area, const QFontMetricsF& metrics) const;
    void paint(QPainter& painter, const QRectF& area, const QFont& font) const;
    // The smallest area in which every label fits whole.
    static QSizeF minimumSize(const QFontMetricsF& metrics);

private:
    QList<Progress::Point> m_points[2];
};
