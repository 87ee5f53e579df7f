#pragma once

#include <QMap>
#include <QRectF>
#include <QString>

#include <functional>

class QFont;
class QPainter;

// What the A4 pages of the parents' window and the class view share: the
// page itself, and the text that flows down it.
namespace PdfPage {

// Draws the page into the printable area; gives where each part went.
using Painter = std::function<QMap<QString, QRectF>(QPainter& painter, const QRectF& area)>;

// Writes a one-page A4 PDF with margins of 15 mm (through PdfFile: whole or
// not at all). False when the file cannot be made. With places,
// where each part went, in points from the page's top left corner.
bool save(const QString& path, const QString& title, const Painter& paint, QMap<QString, QRectF>* places = nullptr);

// Draws text wrapped to the width of what is left of a block, at its top,
// and moves the top down past it and after more; gives where the text went.
QRectF textLine(QPainter& painter, const QFont& font, const QString& text, QRectF& rest, double after);

} // namespace PdfPage
