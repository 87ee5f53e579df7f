/*
 * Draws the scores of both levels as two lines against time. setProgress() stores the points,
 * layout() works out where everything goes, and paint() draws from that result without placing any
 * text itself. layout() measures with the metrics it is given, so the same steps serve a window
 * and a page of 300 dots per inch. Within layout() the order matters: the legend sets the bottom
 * of the plot, and the plot sets the ticks and labels.
 */
#include "parents/ScoreChart.h"

#include "parents/ProgressLook.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kMostDates = 7;

// daysTo() counts calendar days, not spans of 24 hours: from 23:00 to 01:00 the next night is 1. A
// Dutch label then reads "6-12 16:13", and over a longer time "6-12-2026".
QString dateFormat(const QDateTime& from, const QDateTime& to)
{
    // Series of one or two days are told apart by the hour.
    return from.daysTo(to) < 2 ? ProgressLook::shortDayFormat() + QLatin1Char(' ') + ProgressLook::hourFormat()
                               : ProgressLook::dayFormat();
}

// The widest text a date label can have, for the smallest chart.
double widestDate(const QFontMetricsF& metrics)
{
    const QDateTime wide(QDate(2026, 12, 28), QTime(20, 58));
    // Three days later makes dateFormat() choose the full date, while wide against itself chooses
    // the day with its hour. The sample has two digits in its day, month, hour and minute, so both
    // measures are near the longest.
    const QDateTime later = wide.addDays(3);
    const QLocale locale;
    return std::max(metrics.horizontalAdvance(locale.toString(wide, dateFormat(wide, later))),
                    metrics.horizontalAdvance(locale.toString(wide, dateFormat(wide, wide))));
}

// A text centred on x, kept inside left..right.
QRectF centredOn(double x, double top, double width, double height, double left, double right)
{
    // Inside 0..100 a text of 20 around 95 would start at 85 and is moved to 80. The inner max
    // keeps the upper bound from falling below left, which std::clamp() does not allow; a text
    // wider than the range starts at left.
    const double start = std::clamp(x - width / 2, left, std::max(left, right - width));
    return QRectF(start, top, width, height);
}
} // namespace

void ScoreChart::setProgress(const Progress& progress)
{
    m_points[0] = progress.scores(1);
    m_points[1] = progress.scores(2);
}

QList<Progress::Point> ScoreChart::points(int level) const
{
    // Levels count from 1 and the array from 0; another level gives an empty list instead of
    // reading outside the array.
    return level == 1 || level == 2 ? m_points[level - 1] : QList<Progress::Point>();
}

QString ScoreChart::levelName(int level)
{
    return level == 1 ? QCoreApplication::translate("ScoreChart", "gemakkelijk (hoogstens 10)") : QCoreApplication::translate("ScoreChart", "moeilijk (hoogstens 30)");
}

QColor ScoreChart::levelColour(int level)
{
    return level == 1 ? QColor(QStringLiteral("#1F5FBF")) : QColor(QStringLiteral("#C8461E"));
}

QSizeF ScoreChart::minimumSize(const QFontMetricsF& metrics)
{
    const double h = metrics.height();
    const double date = widestDate(metrics);
    double legend = 0;
    // The line height h stands for the swatch and its gap: at h = 16 layout() uses 11 + 4 = 15 for
    // them.
    for (int level : {1, 2})
        legend = std::max(legend, h + metrics.horizontalAdvance(levelName(level)));
    // Room for the score labels and three dates, or for the wider legend entry when the legend has
    // a line for each.
    const double width = std::max(metrics.horizontalAdvance(QStringLiteral("30")) + h + 3 * date + 2 * h, legend);
    // The axis title, four score labels, the dates, their title and a legend of two lines.
    return QSizeF(std::ceil(width), std::ceil(h * 11));
}

ScoreChart::Layout ScoreChart::layout(const QRectF& area, const QFontMetricsF& metrics) const
{
    Layout layout;
    const double h = metrics.height();
    const double gap = std::round(h / 2);

    // The legend at the bottom: on one line when both entries fit, else one a line.
    const double square = std::round(h * 0.7);
    QList<double> widths;
    for (int level : {1, 2})
        widths << square + gap / 2 + metrics.horizontalAdvance(levelName(level));
    // With entries of 150 and 140 and a gap of 8, one line needs 150 + 16 + 140 = 306. That line
    // is centred; two lines start at the left edge.
    const bool oneLine = widths[0] + 2 * gap + widths[1] <= area.width();
    const double legendHeight = oneLine ? h : 2 * h;
    double x = oneLine ? area.center().x() - (widths[0] + 2 * gap + widths[1]) / 2 : area.left();
    double y = area.bottom() - legendHeight;
    for (int level : {1, 2}) {
        const int i = level - 1;
        LegendEntry entry;
        entry.colour = levelColour(level);
        entry.swatch = QRectF(x, y + (h - square) / 2, square, square);
        entry.text = {levelName(level), QRectF(x + square + gap / 2, y, widths[i] - square - gap / 2, h)};
        layout.legend << entry;
        if (oneLine)
            x += widths[i] + 2 * gap;
        else
            y += h;
    }

    // The score axis on the left, its title above it.
    const QString highest = QString::number(HighestScore);
    const double yLabelWidth = metrics.horizontalAdvance(highest);
    layout.yTitle = {QCoreApplication::translate("ScoreChart", "punten"),
                     QRectF(area.left(), area.top(), metrics.horizontalAdvance(QCoreApplication::translate("ScoreChart", "punten")), h)};
    // The dates start below the lowest score label, which is centred on the plot's bottom.
    const double underPlot = h / 2 + gap / 4;
    // Subtracted from the bottom up: the legend, half a gap, a line each for the dates and their
    // title, and the space under the plot. At h = 16 with a legend of one line that is 16 + 4 + 32
    // + 10 = 62.
    const double bottomOfPlot = area.bottom() - legendHeight - gap / 2 - 2 * h - underPlot;
    layout.plot = QRectF(QPointF(area.left() + yLabelWidth + gap, area.top() + h + gap),
                         QPointF(area.right() - gap, bottomOfPlot));
    const QRectF& plot = layout.plot;
    // Every 5 points when the labels have room, else fewer.
    int step = 5;
    // Takes the first step whose labels are at least 1.2 line heights apart. With a highest score
    // of 30, a plot 60 high and h = 16, the need is 19.2: step 5 gives 10, step 10 gives 20 and is
    // taken. If none has room, the last candidate stays.
    for (int candidate : {5, 10, 15, 30}) {
        step = candidate;
        if (plot.height() * candidate / HighestScore >= h * 1.2)
            break;
    }
    for (int score = 0; score <= HighestScore; score += step) {
        // Device coordinates grow downwards, so a higher score is subtracted from the bottom.
        const double at = plot.bottom() - plot.height() * score / HighestScore;
        layout.yTicks << at;
        const QString text = QString::number(score);
        const double width = metrics.horizontalAdvance(text);
        layout.yLabels << Text{text, QRectF(plot.left() - gap - width, at - h / 2, width, h)};
    }

    // The dates below, as many as fit side by side, with a little room on both
    // sides so one series alone is not drawn on the edge.
    QDateTime first;
    QDateTime last;
    // Looks through both levels, since they share one time axis; the order of the points does not
    // matter here.
    for (const QList<Progress::Point>& line : m_points) {
        for (const Progress::Point& point : line) {
            if (!first.isValid() || point.time < first)
                first = point.time;
            if (!last.isValid() || point.time > last)
                last = point.time;
        }
    }
    // Without points the axis runs from an hour ago to an hour from now, and the chart keeps its
    // shape.
    if (!first.isValid())
        first = last = QDateTime::currentDateTime();
    // The extra hours make the span at least two hours and put a lone series in the middle. The
    // label format is chosen after this widening, so a series at 23:30 can bring in the next day.
    layout.from = first.addSecs(-3600);
    layout.to = last.addSecs(3600);
    const QString format = dateFormat(layout.from, layout.to);
    const qint64 span = layout.from.msecsTo(layout.to);
    const double labelTop = plot.bottom() + underPlot;
    // Tries seven dates first and one fewer each time until they fit. Each try replaces the labels
    // of the one before; if even two do not fit, that last try stands.
    for (int count = kMostDates; count >= 2; --count) {
        QList<Text> labels;
        QList<double> ticks;
        bool fits = true;
        for (int i = 0; i < count && fits; ++i) {
            // The first tick falls on from and the last on to, with count - 1 equal steps between
            // them. As count never drops below 2, the division is by at least 1.
            const QDateTime at = layout.from.addMSecs(span * i / (count - 1));
            const QString text = QLocale().toString(at, format);
            // Ticks on the same day give the same text when no hour is shown. The repeat is left
            // out together with its tick.
            if (!labels.isEmpty() && labels.last().text == text)
                continue;
            const double tick = plot.left() + plot.width() * i / (count - 1);
            const QRectF place = centredOn(tick, labelTop, metrics.horizontalAdvance(text), h, area.left(),
                                           area.right());
            // Neighbours must keep a gap between them, measured after the outer labels were pushed
            // inside the area.
            fits = labels.isEmpty() || labels.last().place.right() + gap <= place.left();
            labels << Text{text, place};
            ticks << tick;
        }
        layout.xLabels = labels;
        layout.xTicks = ticks;
        if (fits)
            break;
    }
    const QString dateTitle = QCoreApplication::translate("ScoreChart", "datum");
    const double dateWidth = metrics.horizontalAdvance(dateTitle);
    layout.xTitle = {dateTitle, QRectF(plot.center().x() - dateWidth / 2, labelTop + h, dateWidth, h)};
    return layout;
}

void ScoreChart::paint(QPainter& painter, const QRectF& area, const QFont& font) const
{
    painter.save();
    painter.setFont(font);
    // Measured for the painter's device: the same font has many more dots on paper than on a
    // screen.
    const QFontMetricsF metrics(font, painter.device());
    const Layout place = layout(area, metrics);
    const double h = metrics.height();
    // Line widths grow with the font: 1 at h = 16, 4 at h = 67, and never below 1.
    const double thin = std::max(1.0, std::round(h / 16));
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(QColor(QStringLiteral("#D0D0D0")), thin));
    for (double at : place.yTicks)
        painter.drawLine(QPointF(place.plot.left(), at), QPointF(place.plot.right(), at));
    painter.setPen(QPen(QColor(QStringLiteral("#606060")), thin));
    painter.drawLine(place.plot.bottomLeft(), place.plot.topLeft());
    painter.drawLine(place.plot.bottomLeft(), place.plot.bottomRight());
    for (double at : place.xTicks)
        painter.drawLine(QPointF(at, place.plot.bottom()), QPointF(at, place.plot.bottom() + h / 4));

    painter.setPen(Qt::black);
    // TextDontClip keeps a text whole when rounding makes its measured rectangle a fraction too
    // narrow.
    for (const QList<Text>& texts : {place.xLabels, place.yLabels, QList<Text>{place.xTitle, place.yTitle}}) {
        for (const Text& text : texts)
            painter.drawText(text.place, Qt::AlignCenter | Qt::TextDontClip, text.text);
    }

    // Both levels use this span, so points of the same moment stand above each other. The minimum
    // of 1 keeps the divisor from being zero.
    const qint64 span = std::max<qint64>(1, place.from.msecsTo(place.to));
    const double mark = std::max(3.0, std::round(h / 3));
    for (int level : {1, 2}) {
        const QColor colour = levelColour(level);
        QPainterPath path;
        QList<QPointF> dots;
        for (const Progress::Point& point : m_points[level - 1]) {
            // From 9:00 to 11:00, a point at 10:00 lands halfway across the plot. The product
            // starts with a double, so the division keeps its fraction.
            const QPointF at(place.plot.left() + place.plot.width() * place.from.msecsTo(point.time) / span,
                             place.plot.bottom() - place.plot.height() * point.score / HighestScore);
            // The first point only sets the start; with lineTo() the line would begin at the
            // painter's origin. A single point gives a mark and no line.
            if (dots.isEmpty())
                path.moveTo(at);
            else
                path.lineTo(at);
            dots << at;
        }
        painter.setPen(QPen(colour, 2 * thin));
        // Without this the second level's path would be filled with the brush left from the first
        // level's marks.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // Round marks for the easy level, square ones for the hard level.
        for (const QPointF& dot : dots) {
            // The mark is centred on its point, about a third of a line high and at least 3 units.
            const QRectF box(dot.x() - mark / 2, dot.y() - mark / 2, mark, mark);
            if (level == 1)
                painter.drawEllipse(box);
            else
                painter.drawRect(box);
        }
    }

    for (const LegendEntry& entry : place.legend) {
        painter.setPen(QPen(QColor(QStringLiteral("#606060")), thin));
        painter.setBrush(entry.colour);
        painter.drawRect(entry.swatch);
        painter.setPen(Qt::black);
        painter.drawText(entry.text.place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, entry.text.text);
    }
    painter.restore();
}
