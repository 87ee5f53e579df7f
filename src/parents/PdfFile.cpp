#include "parents/PdfFile.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PdfFile {

bool save(const QString& path, const QPageLayout& layout, const QString& title,
          const std::function<void(QPainter&, const QPdfWriter&)>& paint)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QPdfWriter writer(&file);
    writer.setPageLayout(layout);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Tafix"));
    writer.setResolution(300);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    paint(painter, writer);
    if (!painter.end())
        return false;
    // What is still in the buffer may not fit either, and commit() alone
    // does not tell.
    return file.flush() && file.commit();
}

} // namespace PdfFile
