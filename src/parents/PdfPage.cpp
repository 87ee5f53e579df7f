/*
 * Lays out a single A4 portrait page on top of PdfFile::save() and lets text flow down it. The
 * caller's paint function works in device dots, and save() turns the places it returns into points
 * on the paper.
 */
#include "parents/PdfPage.h"

#include "parents/PdfFile.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace PdfPage {

namespace {
constexpr double kMarginMm = 15.0;
} // namespace

bool save(const QString& path, const QString& title, const Painter& paint, QMap<QString, QRectF>* places)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                             QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    return PdfFile::save(path, layout, title, [&](QPainter& painter, const QPdfWriter& writer) {
        const QMap<QString, QRectF> drawn = paint(painter, QRectF(painter.viewport()));
        if (!places)
            return;
        const QPointF corner = writer.pageLayout().paintRectPoints().topLeft();
        // At 300 dots per inch a dot is 72 / 300 = 0.24 point, so 600 dots become 144 points. The
        // corner is added because the painter's origin lies at the margins, not at the paper's
        // edge.
        const double toPoints = 72.0 / writer.resolution();
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            places->insert(it.key(), QRectF(corner + it->topLeft() * toPoints, it->size() * toPoints));
    });
}

QRectF textLine(QPainter& painter, const QFont& font, const QString& text, QRectF& rest, double after)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    // Measured with the painter's device first, as the wrapped height decides how far rest moves
    // down.
    const QRectF place = metrics.boundingRect(QRectF(rest.left(), rest.top(), rest.width(), rest.height()),
                                              Qt::TextWordWrap, text);
    painter.drawText(QRectF(rest.left(), rest.top(), rest.width(), place.height()), Qt::TextWordWrap, text);
    const QRectF used(rest.left(), rest.top(), place.width(), place.height());
    rest.setTop(rest.top() + place.height() + after);
    return used;
}

} // namespace PdfPage
