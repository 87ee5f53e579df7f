#pragma once

#include <QFocusFrame>

// A ring around whichever control has the keyboard focus, in any window: a
// black band two pixels wide between two white lines, so it stands out on the
// light window colours, on the pictures and on dark ground alike.
class FocusRing : public QFocusFrame {
    Q_OBJECT
public:
    // Width of the ring outside the control, in pixels.
    static constexpr int kWidth = 4;
    static constexpr int kBand = 2;

    // Once per process: the ring follows the focus from then on.
    static void follow();
    // The ring now shown, if any.
    static FocusRing* current();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusRing(QWidget* parent);
};
