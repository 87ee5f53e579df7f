/*
 * Draws a diploma as one A4 landscape page and saves it as PDF. save gives PdfFile the page layout
 * and a callback, which calls paint with the painter's viewport. paint scales a fixed layout in
 * points to that area and draws from back to front: paper and border, title and name, picture and
 * facts, date. Each step sets the pen, brush or font it needs, because the helpers leave theirs
 * behind in the painter.
 */
#include "parents/DiplomaReport.h"

#include "parents/PdfFile.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>

#include <cmath>

namespace {
// The page is laid out in points: A4 landscape less margins of 8 mm.
constexpr double kMarginMm = 8.0;
// 8 mm is about 22.7 points, so the page measures about 796.6 by 549.6. Places in paint are
// counted in these units.
constexpr double kWidth = 842.0 - 2 * kMarginMm * 72 / 25.4;
constexpr double kHeight = 595.0 - 2 * kMarginMm * 72 / 25.4;

const QColor kBorder("#FF8C00");
const QColor kInner("#1E88E5");
const QColor kTitle("#C62828");
const QColor kText("#1A237E");
const QColor kPaper("#FFFDF2");
const QColor kFactsBack("#FFF3C4");
// Confetti round the border: yellow, green, pink, sky blue.
const QColor kConfetti[] = {QColor("#FFC107"), QColor("#43A047"), QColor("#EC407A"), QColor("#29B6F6")};

// The size is in pixels, not points, so that letters grow with the painter's scale just like the
// shapes. A point size would also be converted with the resolution of the device.
QFont font(double size, bool bold)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(int(std::lround(size)));
    f.setBold(bold);
    return f;
}

// Ten corners, 36 degrees apart, lie in turn on the full radius and on 0.45 of it, which gives
// five points. The first angle is -90 degrees, which is up because y grows downwards.
void star(QPainter& painter, QPointF centre, double radius, const QColor& colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? radius : radius * 0.45;
        const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
        i == 0 ? path.moveTo(point) : path.lineTo(point);
    }
    path.closeSubpath();
    painter.setPen(QPen(QColor("#B26A00"), 1.2));
    painter.setBrush(colour);
    painter.drawPath(path);
}

void centred(QPainter& painter, const QRectF& place, const QFont& f, const QColor& colour, const QString& text)
{
    painter.setFont(f);
    painter.setPen(colour);
    painter.drawText(place, Qt::AlignCenter | Qt::TextWordWrap, text);
}
} // namespace

DiplomaReport::DiplomaReport(const QString& name, int table, const QDate& date, const QImage& dog)
    : m_name(name), m_table(table), m_date(date), m_dog(dog)
{
}

// Serves both as the title handed to PdfFile and as the heading on the page.
QString DiplomaReport::title(int table)
{
    return tr("Diploma van de tafel van %1").arg(table);
}

// The callback uses this report, which therefore has to live until the PDF is written. The result
// of PdfFile::save goes to the caller unchanged.
bool DiplomaReport::save(const QString& path) const
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    return PdfFile::save(path, layout, title(m_table),
                         [this](QPainter& painter, const QPdfWriter&) { paint(painter, QRectF(painter.viewport())); });
}

void DiplomaReport::paint(QPainter& painter, const QRectF& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(area.topLeft());
    // The smaller ratio keeps the whole page inside the area without stretching it. An area of
    // 1600 by 1000 gives ratios of about 2.01 and 1.82, so 1.82 is used and the space left over is
    // on the right.
    const double scale = std::min(area.width() / kWidth, area.height() / kHeight);
    painter.scale(scale, scale);

    // The paper, a wide orange border, a thin blue line inside it, confetti.
    const QRectF page(0, 0, kWidth, kHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBorder);
    painter.drawRoundedRect(page, 18, 18);
    // The border is no line but the 16 points of orange left uncovered by the paper.
    const QRectF paper = page.adjusted(16, 16, -16, -16);
    painter.setBrush(kPaper);
    painter.drawRoundedRect(paper, 12, 12);
    painter.setPen(QPen(kInner, 2.5, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(paper.adjusted(8, 8, -8, -8), 8, 8);
    for (int i = 0; i < 24; ++i) {
        // 24 dots have 23 gaps between them, so they run from 40 to kWidth - 40. At a height of 8
        // they lie in the middle of the border; the bottom row is the same one turned round.
        const double x = 40 + i * (kWidth - 80) / 23.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kConfetti[i % 4]);
        painter.drawEllipse(QPointF(x, 8), 3.5, 3.5);
        painter.drawEllipse(QPointF(kWidth - x, kHeight - 8), 3.5, 3.5);
    }
    for (const QPointF corner : {QPointF(44, 44), QPointF(kWidth - 44, 44), QPointF(44, kHeight - 44),
                                 QPointF(kWidth - 44, kHeight - 44)})
        star(painter, corner, 16, kConfetti[0]);

    // Title and name across the top.
    centred(painter, QRectF(70, 36, kWidth - 140, 56), font(40, true), kTitle, title(m_table));
    centred(painter, QRectF(70, 100, kWidth - 140, 22), font(17, false), kText, tr("Dit diploma is voor"));
    // A long name gets a smaller letter, down to a size still easy to read, then is cut.
    const QRectF namePlace(70, 124, kWidth - 140, 60);
    double size = 46;
    // The size drops from 46 in steps of 2 and stops at 20 at the lowest, so the loop ends for a
    // name of any length. Only a name still too wide at 20 is shortened with an ellipsis.
    while (size > 20 && QFontMetricsF(font(size, true), painter.device()).horizontalAdvance(m_name) * 1.0
                            > namePlace.width())
        size -= 2;
    const QString shownName = QFontMetricsF(font(size, true), painter.device())
                                  .elidedText(m_name, Qt::ElideRight, namePlace.width());
    painter.setFont(font(size, true));
    painter.setPen(kInner);
    painter.drawText(namePlace, Qt::AlignCenter, shownName);
    painter.setPen(QPen(kBorder, 2));
    painter.drawLine(QPointF(kWidth / 2 - 180, 186), QPointF(kWidth / 2 + 180, 186));
    centred(painter, QRectF(70, 194, kWidth - 140, 44), font(16, false), kText,
            tr("kent de tafel van %1 uit het hoofd: juist en vlug, op verschillende dagen.").arg(m_table));

    // The dog on the left, the ten facts on the right.
    const QRectF dogPlace(70, 250, 210, 240);
    if (!m_dog.isNull()) {
        // The picture keeps its proportions and is centred in its place: 600 by 400 becomes 210 by
        // 140.
        const QSizeF size = QSizeF(m_dog.size()).scaled(dogPlace.size(), Qt::KeepAspectRatio);
        const QRectF shown(dogPlace.center() - QPointF(size.width() / 2, size.height() / 2), size);
        QPainterPath rounded;
        rounded.addRoundedRect(shown, 14, 14);
        // The clip rounds the corners of the picture. It must be undone before drawing goes on, or
        // the facts and the date, which lie outside it, would not appear.
        painter.save();
        painter.setClipPath(rounded);
        painter.drawImage(shown, m_dog);
        painter.restore();
        painter.setPen(QPen(kBorder, 3));
        // A brush left set here would fill the rectangle and cover the picture.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(shown, 14, 14);
    }
    const QRectF facts(310, 250, kWidth - 380, 200);
    painter.setPen(QPen(kInner, 2));
    painter.setBrush(kFactsBack);
    painter.drawRoundedRect(facts, 14, 14);
    const QFont factFont = font(21, true);
    painter.setFont(factFont);
    for (int k = 1; k <= 10; ++k) {
        // The facts 1 to 5 fill the left column and 6 to 10 the right: k = 7 gives column 1, row
        // 1. Five rows of 35 below a margin of 14 take 189 of the 200 points of height.
        const int column = (k - 1) / 5;
        const int row = (k - 1) % 5;
        const QRectF place(facts.left() + 20 + column * facts.width() / 2, facts.top() + 14 + row * 35,
                           facts.width() / 2 - 40, 35);
        painter.setPen(k % 2 ? kText : kTitle);
        painter.drawText(place, Qt::AlignCenter, QStringLiteral("%1 x %2 = %3").arg(k).arg(m_table).arg(k * m_table));
    }

    // The date and the signature line at the bottom.
    const QString day = QLocale().toString(m_date, QStringLiteral("d MMMM yyyy"));
    // The date and the wish each take half the width of the facts panel, so they stand under its
    // two columns.
    centred(painter, QRectF(310, 460, (kWidth - 380) / 2, 40), font(17, false), kText,
            tr("Verdiend op %1").arg(day));
    centred(painter, QRectF(310 + (kWidth - 380) / 2, 460, (kWidth - 380) / 2, 40), font(20, true), kTitle,
            tr("Proficiat!"));
    // Gives the caller its painter back without the shift, the scale and the pens set here.
    painter.restore();
}
