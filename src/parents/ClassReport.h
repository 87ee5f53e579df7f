#pragma once

#include "practice/ClassOverview.h"

#include <QMap>
#include <QRectF>
#include <QString>

class QPainter;

// The class on paper, for a teacher's folder: one A4 page with the grid of
// children against the tables (a star for a table's diploma), its legend,
// the facts the class gets wrong most and every child's diplomas with their
// dates. A big class gets smaller rows, never a second page.
class ClassReport {
public:
    ClassReport(const QString& folder, const ClassOverview& overview, const QDateTime& when);

    // Writes the page as a one-page A4 PDF; false when the file cannot be made.
    bool save(const QString& path) const;
    // Draws the page into an area of a device; gives where each part went.
    QMap<QString, QRectF> paint(QPainter& painter, const QRectF& area) const;

private:
    QString m_folder;
    const ClassOverview& m_overview;
    QDateTime m_when;
};
