#pragma once

#include <QLabel>

// One later frame of the dice animation. It stays on screen from the load on
// and is switched on and off by drawing its picture or nothing: showing and
// hiding a widget asks the display where the pointer is, every time.
class AnimFrame : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void setOn(bool on);
    bool isOn() const { return m_on; }
    // Behind the animation's screen, which shows what it would: it draws nothing.
    void setCovered(bool covered);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void repaintBelow();

    bool m_on = false;
    bool m_covered = false;
};
