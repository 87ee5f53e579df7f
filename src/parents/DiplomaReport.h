#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QString>

class QPainter;
class QRectF;

// A table diploma on paper, as a teacher hands one out: an A4 page in
// landscape with a bright border, the table, the child's name, the date it
// was earned, the ten facts and the dog with its cap.
class DiplomaReport {
    Q_DECLARE_TR_FUNCTIONS(DiplomaReport)
public:
    DiplomaReport(const QString& name, int table, const QDate& date, const QImage& dog);

    // "Diploma van de tafel van 7".
    static QString title(int table);

    // Writes the one-page PDF; false when the file cannot be made.
    bool save(const QString& path) const;
    // Draws the page into area (the page less its margins), whatever the device.
    void paint(QPainter& painter, const QRectF& area) const;

private:
    QString m_name;
    int m_table;
    QDate m_date;
    QImage m_dog;
};
