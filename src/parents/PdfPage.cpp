#include "parents/PdfPage.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PdfPage {

namespace {
constexpr double kMarginMm = 15.0;
} // namespace

bool save(const QString& path, const QString& title, const Painter& paint, QMap<QString, QRectF>* places)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tafix"));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const QMap<QString, QRectF> drawn = paint(painter, QRectF(painter.viewport()));
    if (!painter.end())
        return false;
    if (places) {
        const QPointF corner = writer.pageLayout().paintRectPoints().topLeft();
        const double toPoints = 72.0 / writer.resolution();
        for (auto it = drawn.cbegin(); it != drawn.cend(); ++it)
            places->insert(it.key(), QRectF(corner + it->topLeft() * toPoints, it->size() * toPoints));
    }
    // What is still in the buffer may not fit either, and commit() alone
    // does not tell.
    return file.flush() && file.commit();
}

QRectF textLine(QPainter& painter, const QFont& font, const QString& text, QRectF& rest, double after)
{
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const QRectF place = metrics.boundingRect(QRectF(rest.left(), rest.top(), rest.width(), rest.height()),
                                              Qt::TextWordWrap, text);
    painter.drawText(QRectF(rest.left(), rest.top(), rest.width(), place.height()), Qt::TextWordWrap, text);
    const QRectF used(rest.left(), rest.top(), place.width(), place.height());
    rest.setTop(rest.top() + place.height() + after);
    return used;
}

} // namespace PdfPage
