/*
 * Draws the class overview on one page, or writes that page to a PDF. The work is in paint, which
 * goes down the area from top to bottom: each block takes its strip from what is left in rest and
 * notes where it went under a name. Before the grid is drawn, the diplomas at the bottom are
 * measured, because the height of the grid's rows depends on what they need. The order of the
 * blocks is therefore fixed by the measuring as well as by the look of the page.
 */
#include "parents/ClassReport.h"

#include "base/Look.h"
#include "parents/ClassLook.h"
#include "parents/PdfPage.h"
#include "parents/ProgressLook.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {
// Sizes in points: the grid's columns, its tallest row, and the room kept
// under the grid for the legend and the facts most wrong.
constexpr double kNameWidth = 118;
// Together with the name column and ten cells this makes 118 + 44 + 340 = 502 points, which has to
// fit within the width of the area, as the columns are not scaled to it.
constexpr double kSeriesWidth = 44;
constexpr double kCellWidth = 34;
constexpr double kTallestRow = 16;
constexpr double kBelowGrid = 240;
// The most of what is left under the grid that the diplomas may take, and
// their smallest print (points).
constexpr double kDiplomaShare = 0.5;
constexpr double kSmallestPrint = 4;

using PdfPage::textLine;
} // namespace

// The overview is kept by reference, so it must outlive the report; the folder and the time are
// copied.
ClassReport::ClassReport(const QString& folder, const ClassOverview& overview, const QDateTime& when)
    : m_folder(folder), m_overview(overview), m_when(when)
{
}

bool ClassReport::save(const QString& path) const
{
    return PdfPage::save(path, ClassLook::title(m_folder),
                         [this](QPainter& painter, const QRectF& area) { return paint(painter, area); });
}

QMap<QString, QRectF> ClassReport::paint(QPainter& painter, const QRectF& area) const
{
    QMap<QString, QRectF> places;
    // Device units in one point, so that sizes in points come out alike on any device: 1 at 72
    // dots per inch, 300 / 72 or about 4.17 at 300.
    const double pt = painter.device()->logicalDpiY() / 72.0;
    const QFont titleFont = Look::designFont(18, true);
    const QFont headingFont = Look::designFont(12, true);
    const QFont textFont = Look::designFont(10);
    const QFont smallFont = Look::designFont(8);
    painter.save();
    painter.setPen(Qt::black);
    QRectF rest = area;

    places[QStringLiteral("titel")] = textLine(painter, titleFont, ClassLook::title(m_folder), rest, 4 * pt);
    const QString when = m_when.toString(QCoreApplication::translate("ClassReport", "d-M-yyyy 'om' HH:mm"));
    places[QStringLiteral("samenvatting")] =
        textLine(painter, textFont,
                 ClassLook::summary(m_overview) + QLatin1Char(' ')
                     + QCoreApplication::translate("ClassReport", "Gemaakt op %1.").arg(when),
                 rest, 10 * pt);
    places[QStringLiteral("tafels kop")] = textLine(painter, headingFont, ClassLook::gridHeading(), rest, 4 * pt);

    // The diplomas flow as one text under the facts most wrong, the children
    // one after the other, in a smaller print when a big class earned many:
    // what they take is kept free under the grid.
    const QString diplomas = ClassLook::diplomaLines(m_overview).join(QStringLiteral(";  "));
    QFont diplomaFont = smallFont;
    // With 700 points left under the grid's heading, 460 remain after the 240 kept free, and the
    // diplomas may take 230 of them. The lower bound keeps a small area from giving a negative
    // room.
    const double diplomaRoom = kDiplomaShare * std::max(0.0, rest.height() - kBelowGrid * pt);
    // The heading, its gap and the wrapped text, measured for the device that is painted on, so
    // the result is in the same units as rest. The font is taken by reference, so each call sees
    // the size the loop below has reached.
    auto diplomaHeight = [&] {
        return QFontMetricsF(headingFont, painter.device()).height() + 4 * pt
               + QFontMetricsF(diplomaFont, painter.device())
                     .boundingRect(QRectF(0, 0, rest.width(), rest.height()), Qt::TextWordWrap, diplomas)
                     .height();
    };
    // Takes off half a point at a time, from 8 points down to 4 in at most eight steps. A text
    // that is still too tall then keeps the smallest print, and the grid gives up the room
    // instead.
    while (diplomaHeight() > diplomaRoom && diplomaFont.pointSizeF() > kSmallestPrint)
        diplomaFont.setPointSizeF(diplomaFont.pointSizeF() - 0.5);

    // Rows as tall as the page allows, so that the whole class is on it.
    const QList<ClassOverview::Child>& children = m_overview.children();
    // With 700 points left and 100 for the diplomas there are 360 for the grid. A class of 24 has
    // 25 rows with the headings, so each gets 14.4 points; a class of 9 would get 36 and is held
    // at 16. The extra row also keeps the division from being by zero for an empty class.
    const double room = std::max(0.0, rest.height() - kBelowGrid * pt - diplomaHeight());
    const double row = std::min(kTallestRow * pt, room / double(children.size() + 1));
    QFont cellFont = Look::designFont(9);
    // The print follows the row: 14.4 points give 8.64, the tallest row would give 9.6 and is held
    // at 9, and very low rows stop at 4.
    cellFont.setPointSizeF(std::clamp(row / pt * 0.6, 4.0, 9.0));
    const QRectF grid(rest.left(), rest.top(), (kNameWidth + kSeriesWidth + 10 * kCellWidth) * pt,
                      row * double(children.size() + 1));
    places[QStringLiteral("tafels")] = grid;
    painter.setFont(cellFont);
    const QPen border(QColor(QStringLiteral("#808080")), 0.5 * pt);
    const double cellsLeft = grid.left() + (kNameWidth + kSeriesWidth) * pt;
    painter.drawText(QRectF(grid.left() + kNameWidth * pt, grid.top(), kSeriesWidth * pt, row), Qt::AlignCenter,
                     ClassLook::seriesColumn());
    for (int d = 1; d <= 10; ++d)
        painter.drawText(QRectF(cellsLeft + kCellWidth * (d - 1) * pt, grid.top(), kCellWidth * pt, row),
                         Qt::AlignCenter, QString::number(d));
    for (qsizetype i = 0; i < children.size(); ++i) {
        const ClassOverview::Child& child = children[i];
        const double top = grid.top() + row * double(i + 1);
        painter.setPen(Qt::black);
        // The name ends 4 points before the series column and is cut with an ellipsis to that
        // width. The painter's metrics are those of cellFont, which was set before the loop.
        painter.drawText(QRectF(grid.left(), top, kNameWidth * pt - 4 * pt, row), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(child.name, Qt::ElideRight, int(kNameWidth * pt - 4 * pt)));
        painter.drawText(QRectF(grid.left() + kNameWidth * pt, top, kSeriesWidth * pt, row), Qt::AlignCenter,
                         QString::number(child.series));
        for (int d = 1; d <= 10; ++d) {
            const QRectF cell(cellsLeft + kCellWidth * (d - 1) * pt, top, kCellWidth * pt, row);
            // Set anew for each cell, because the text of the one before it was written with a
            // black pen.
            painter.setPen(border);
            painter.setBrush(ProgressLook::colourOf(ClassOverview::colour(child.known[d - 1], child.asked[d - 1])));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell, Qt::AlignCenter, ClassLook::cellText(child, d));
        }
    }
    rest.setTop(grid.bottom() + 8 * pt);

    // The legend in one row under the grid.
    QRectF legendUsed;
    double left = rest.left();
    const double swatch = 9 * pt;
    painter.setFont(smallFont);
    for (const ClassLook::LegendEntry& entry : ClassLook::legend()) {
        const QRectF square(left, rest.top(), swatch * 1.5, swatch);
        painter.setPen(border);
        painter.setBrush(ProgressLook::colourOf(entry.colour));
        painter.drawRect(square);
        painter.setPen(Qt::black);
        QRectF used;
        // The rectangle the text really took comes back in used. The next entry starts 10 points
        // after it, so the entries follow their own lengths and not fixed columns.
        painter.drawText(QRectF(square.right() + 3 * pt, rest.top(), area.right() - square.right(), swatch),
                         Qt::AlignLeft | Qt::AlignVCenter, entry.text, &used);
        legendUsed |= square | used;
        left = used.right() + 10 * pt;
    }
    rest.setTop(legendUsed.bottom() + 3 * pt);
    legendUsed |= textLine(painter, smallFont, ClassLook::legendNote(), rest, 12 * pt);
    places[QStringLiteral("legende")] = legendUsed;

    places[QStringLiteral("fouten kop")] = textLine(painter, headingFont, ClassLook::wrongHeading(), rest, 4 * pt);
    places[QStringLiteral("fouten")] =
        textLine(painter, textFont, ClassLook::wrongLines(m_overview).join(QLatin1Char('\n')), rest, 10 * pt);
    places[QStringLiteral("diploma's kop")] = textLine(painter, headingFont, ClassLook::diplomaHeading(), rest, 4 * pt);
    // The same text and font that were measured above; with another font the room kept free under
    // the grid would not match.
    places[QStringLiteral("diploma's")] = textLine(painter, diplomaFont, diplomas, rest, 0);
    painter.restore();
    return places;
}
