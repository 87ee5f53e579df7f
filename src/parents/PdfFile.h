#pragma once

#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QPdfWriter;

namespace PdfFile {

// Writes a one-page PDF at 300 dots per inch: paint draws on the page, given
// the painter and the writer (for its page layout). Whole or not at all: a
// disk that fills up never leaves half a page that was said to be saved, nor
// takes the place of an older file of that name.
bool save(const QString& path, const QPageLayout& layout, const QString& title,
          const std::function<void(QPainter&, const QPdfWriter&)>& paint);

} // namespace PdfFile
