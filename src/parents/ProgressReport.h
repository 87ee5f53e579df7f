#pragma once

#include "history/Progress.h"

#include <QList>
#include <QMap>
#include <QRectF>
#include <QString>

class QPainter;

// The progress page of one child on paper: an A4 page laid out in points, the
// same whatever the screen or the zoom of the window it is saved from.
class ProgressReport {
public:
    ProgressReport(const QString& name, const Progress& progress, const QList<int>& tables);

    // Writes the page as a one-page A4 PDF, whole or not at all; false when
    // the file cannot be made. places, when given, gets where each part went,
    // in points from the page's top left corner.
    bool save(const QString& path, QMap<QString, QRectF>* places = nullptr) const;
    // Draws the page into the printable area of a device; gives where each part went.
    QMap<QString, QRectF> paint(QPainter& painter, const QRectF& area) const;

private:
    QString m_name;
    Progress m_progress;
    QList<int> m_tables;
};
