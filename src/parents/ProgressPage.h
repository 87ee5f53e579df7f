#pragma once

#include "history/Progress.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QChartView;
class QLabel;
class QTableWidget;

// The page of one child in the progress window: the grid of the tables
// coloured by the latest answers, a legend, the scores over time and the facts
// that go wrong most. It is also what goes into the PDF.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    // Shows the progress of one child, with columns for the given tables.
    void showProgress(const QString& name, const Progress& progress, const QList<int>& tables);
    // Shows that nobody has played yet.
    void showNobody();

    static QColor colourOf(Progress::Colour colour);

    // Writes the page as a one-page A4 PDF; false when the file cannot be made.
    bool saveAsPdf(const QString& path, const QString& title);

    QLabel* lblTitel = nullptr;
    QLabel* lblSamenvatting = nullptr;
    QTableWidget* tblTafels = nullptr;
    QChartView* chtScores = nullptr;
    QLabel* lblFouten = nullptr;

private:
    QWidget* legend();
    void fillGrid(const Progress& progress, const QList<int>& tables);
    void fillChart(const Progress& progress);
};
