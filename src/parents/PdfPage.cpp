#include "parents/PdfPage.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace PdfPage {

namespace {
constexpr double kMarginMm = 15.0;
} // namespace

bool save(const QString& path, const QString& title,
          const std::function<void(QPainter& painter, const QRectF& area)>& paint)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm), QPageLayout::Millimeter);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tafix"));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paint(painter, QRectF(painter.viewport()));
    return painter.end() && QFileInfo(path).size() > 0;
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
