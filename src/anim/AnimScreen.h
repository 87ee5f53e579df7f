#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <vector>

class QLabel;

// What the stacked elements of the dice animation show at each step, drawn
// once at load and painted by one widget lying over them all. A tick then
// repaints one picture, and only where it differs from the step before,
// instead of the window behind, element 0 and every frame shown so far.
// While it is there, element 0 and the later elements draw nothing.
class AnimScreen : public QWidget {
    Q_OBJECT
public:
    // elements: element 0 first, each with its picture and its place;
    // together they must cover what the animation shows.
    AnimScreen(const std::vector<QLabel*>& elements, QWidget* parent);

    // Shows what elements 0 to step show together.
    void showStep(int step);
    int step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPixmap> m_steps;
    // Where each step differs from the one before it (step 0: from the last).
    std::vector<QRect> m_changed;
    QLabel* m_element0 = nullptr;
    int m_step = 0;
};
