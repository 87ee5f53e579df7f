#pragma once

#include "history/Progress.h"

#include <QList>
#include <QWidget>

class QLabel;
class QTableWidget;
class QVBoxLayout;
class ScoreChartView;

// The page of one child in the progress window: the grid of the tables
// coloured by the latest answers, a legend, the scores over time and the facts
// that go wrong most. Every size comes from the fonts, so the page is whole at
// any zoom; the grid always has room for all ten tables.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    explicit ProgressPage(QWidget* parent = nullptr);

    // Shows the progress of one child, with columns for the given tables.
    void showProgress(const QString& name, const Progress& progress, const QList<int>& tables);
    // Shows that nobody has played yet.
    void showNobody();

    QLabel* lblTitel = nullptr;
    QLabel* lblSamenvatting = nullptr;
    QTableWidget* tblTafels = nullptr;
    QWidget* legend = nullptr;
    ScoreChartView* chtScores = nullptr;
    QLabel* lblFouten = nullptr;

private:
    QWidget* makeLegend();
    void fillGrid(const Progress& progress, const QList<int>& tables);
    // The grid's size with the given number of table columns.
    QSize gridSize(int columns) const;

    QVBoxLayout* m_layout = nullptr;
};
