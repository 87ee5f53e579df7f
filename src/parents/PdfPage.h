#pragma once

#include <QRectF>
#include <QString>

#include <functional>

class QFont;
class QPainter;

// What the A4 pages of the parents' window and the class view share: the
// page itself, and the text that flows down it.
namespace PdfPage {

// Writes a one-page A4 PDF with margins of 15 mm, drawn by paint into its
// printable area; false when the file cannot be made.
bool save(const QString& path, const QString& title,
          const std::function<void(QPainter& painter, const QRectF& area)>& paint);

// Draws text wrapped to the width of what is left of a block, at its top,
// and moves the top down past it and after more; gives where the text went.
QRectF textLine(QPainter& painter, const QFont& font, const QString& text, QRectF& rest, double after);

} // namespace PdfPage
