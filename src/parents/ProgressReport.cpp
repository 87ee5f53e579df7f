/*
 * Draws a child's progress on one page, from top to bottom: title, summary, grid with legend,
 * chart and the list of errors. Sizes are kept in points and multiplied by pt, so paint() works at
 * the resolution of any device. The rectangle rest holds the space still free: textLine() lowers
 * its top after each text, and paint() does so itself after the grid and the chart. What paint()
 * returns is in device units; save() leaves the conversion to PdfPage.
 */
#include "parents/ProgressReport.h"

#include "base/Look.h"
#include "parents/PdfPage.h"
#include "parents/ProgressLook.h"
#include "parents/ScoreChart.h"

#include <QPainter>

#include <algorithm>

namespace {
// Sizes in points: the grid's cells, the space under a heading, the chart.
constexpr double kCellWidth = 32;
constexpr double kRowHeight = 18;
constexpr double kRowLabelWidth = 34;
constexpr double kLegendGap = 16;
// The grid's 11 rows and the chart take 198 + 230 = 428 points of the 757 that A4 leaves between
// margins of 15 mm. A larger size here takes room from the errors at the bottom.
constexpr double kChartHeight = 230;

using PdfPage::textLine;
} // namespace

ProgressReport::ProgressReport(const QString& name, const Progress& progress, const QList<int>& tables)
    : m_name(name), m_progress(progress), m_tables(tables)
{
}

// The page's heading also serves as the title of the PDF. The lambda may hold this because
// PdfPage::save() calls it before returning.
bool ProgressReport::save(const QString& path, QMap<QString, QRectF>* places) const
{
    return PdfPage::save(path, ProgressLook::title(m_name),
                         [this](QPainter& painter, const QRectF& area) { return paint(painter, area); }, places);
}

QMap<QString, QRectF> ProgressReport::paint(QPainter& painter, const QRectF& area) const
{
    QMap<QString, QRectF> places;
    // Points to the device's units; the fonts are given in points and need no scaling.
    const double pt = painter.device()->logicalDpiY() / 72.0;
    const QFont titleFont = Look::designFont(18, true);
    const QFont headingFont = Look::designFont(12, true);
    const QFont textFont = Look::designFont(10);
    const QFont smallFont = Look::designFont(9);
    painter.save();
    painter.setPen(Qt::black);
    QRectF rest = area;

    places[QStringLiteral("titel")] = textLine(painter, titleFont, ProgressLook::title(m_name), rest, 4 * pt);
    places[QStringLiteral("samenvatting")] =
        textLine(painter, textFont, ProgressLook::summary(m_progress), rest, 14 * pt);
    places[QStringLiteral("tafels kop")] = textLine(painter, headingFont, ProgressLook::gridHeading(), rest, 6 * pt);

    // The grid: a row per multiplier, a column per table.
    const QRectF grid(rest.left(), rest.top(), (kRowLabelWidth + kCellWidth * m_tables.size()) * pt,
                      kRowHeight * 11 * pt);
    // Eleven rows high: one for the table numbers and ten for the multipliers. With two tables it
    // is 34 + 2 x 32 = 98 points wide.
    places[QStringLiteral("tafels")] = grid;
    painter.setFont(textFont);
    const QPen border(QColor(QStringLiteral("#808080")), 0.5 * pt);
    for (int column = 0; column < m_tables.size(); ++column) {
        const double left = grid.left() + (kRowLabelWidth + kCellWidth * column) * pt;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(left, grid.top(), kCellWidth * pt, kRowHeight * pt), Qt::AlignCenter,
                         QString::number(m_tables[column]));
        for (int k = 1; k <= 10; ++k) {
            const Progress::Fact fact = m_progress.fact(k, m_tables[column]);
            // Row 0 holds the table number, so multiplier k needs no k - 1 here, unlike in the
            // window's grid.
            const QRectF cell(left, grid.top() + kRowHeight * k * pt, kCellWidth * pt, kRowHeight * pt);
            painter.setPen(border);
            painter.setBrush(ProgressLook::colourOf(Progress::colour(fact)));
            painter.drawRect(cell);
            // Back from the grey border pen, which would colour the text too. The row labels after
            // the loop rely on this black pen as well.
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, ProgressLook::cellText(fact));
        }
    }
    for (int k = 1; k <= 10; ++k)
        painter.drawText(QRectF(grid.left(), grid.top() + kRowHeight * k * pt, kRowLabelWidth * pt - 4 * pt,
                                kRowHeight * pt),
                         Qt::AlignRight | Qt::AlignVCenter, ProgressLook::rowLabel(k));

    // The legend beside the grid, at the place ten columns would end, so it never moves.
    const double legendLeft = grid.left() + (kRowLabelWidth + kCellWidth * 10 + kLegendGap) * pt;
    // Starts one row down, level with the first multiplier. Its left side is 34 + 320 + 16 = 370
    // points into the area, which leaves about 140 of the 510 points between the margins.
    QRectF legend(legendLeft, grid.top() + kRowHeight * pt, area.right() - legendLeft, grid.height());
    const double swatch = 12 * pt;
    QRectF legendUsed;
    for (const ProgressLook::LegendEntry& entry : ProgressLook::legend()) {
        painter.setPen(border);
        painter.setBrush(ProgressLook::colourOf(entry.colour));
        // Square and words centred on a row of the grid.
        const QRectF square(legend.left(), legend.top() + (kRowHeight * pt - swatch) / 2, swatch * 1.5, swatch);
        painter.drawRect(square);
        painter.setPen(Qt::black);
        painter.setFont(textFont);
        const QRectF row(square.right() + 6 * pt, legend.top(), legend.right() - square.right() - 6 * pt,
                         kRowHeight * pt);
        QRectF used;
        painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, entry.text, &used);
        // Joins the square with the words as drawn, not with the whole row, so the place reported
        // for the legend fits its contents.
        legendUsed |= square | used;
        legend.setTop(legend.top() + kRowHeight * pt);
    }
    legend.setTop(legend.top() + 4 * pt);
    // Works on the legend's own block, so the note moves legend down and leaves rest alone.
    legendUsed |= textLine(painter, smallFont, ProgressLook::legendNote(), legend, 0);
    places[QStringLiteral("legende")] = legendUsed;
    // Goes on from the bottom of the grid, whatever height the legend took.
    rest.setTop(grid.bottom() + 16 * pt);

    places[QStringLiteral("punten kop")] = textLine(painter, headingFont, ProgressLook::chartHeading(), rest, 6 * pt);
    ScoreChart chart;
    chart.setProgress(m_progress);
    // The chart has a fixed height and draws inside this rectangle, so rest can be moved past it
    // without asking the chart.
    const QRectF chartPlace(rest.left(), rest.top(), rest.width(), kChartHeight * pt);
    chart.paint(painter, chartPlace, textFont);
    places[QStringLiteral("grafiek")] = chartPlace;
    rest.setTop(chartPlace.bottom() + 16 * pt);

    places[QStringLiteral("fouten kop")] = textLine(painter, headingFont, ProgressLook::wrongHeading(), rest, 6 * pt);
    // One text with line breaks, wrapped where an error's line is too wide. Nothing follows, so no
    // space is added after it.
    places[QStringLiteral("fouten")] =
        textLine(painter, Look::designFont(11), ProgressLook::wrongLines(m_progress).join(QLatin1Char('\n')), rest, 0);
    // Gives the caller back the pen, brush and font it had set.
    painter.restore();
    return places;
}
