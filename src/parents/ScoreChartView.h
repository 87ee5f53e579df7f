#pragma once

#include "parents/ScoreChart.h"

#include <QWidget>

// The score chart in a window, drawn in the widget's font.
class ScoreChartView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreChartView(QWidget* parent = nullptr);

    void setProgress(const Progress& progress);
    const ScoreChart& chart() const { return m_chart; }
    // Where the chart's parts lie in this widget now.
    ScoreChart::Layout chartLayout() const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ScoreChart m_chart;
};
