#pragma once

#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class ServerPictures;

// What the stacked elements of the dice animation show at each step, drawn
// once at load and painted by one widget lying over them all. A tick then
// repaints one picture, and only where it differs from the step before,
// instead of the window behind, element 0 and every frame shown so far.
// While it is there, element 0 and the later elements draw nothing.
//
// On X11 the steps, over what lies beneath, are kept by the X server once
// the animation runs, and a step is one copy there: no repaint through Qt.
// Whenever Qt paints here (something beneath changed, say), they are made again.
class AnimScreen : public QWidget {
    Q_OBJECT
public:
    // elements: element 0 first, each with its picture and its place;
    // together they must cover what the animation shows.
    AnimScreen(const std::vector<QLabel*>& elements, QWidget* parent);
    ~AnimScreen() override;

    // Shows what elements 0 to step show together.
    void showStep(int step);
    int step() const { return m_step; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool throughServer();
    // The server's pictures made again from what lies beneath now.
    void refresh();
    void queueRefresh();
    QRect devicePixels(const QRect& part) const;

    std::vector<QPixmap> m_steps;
    // Where each step differs from the one before it (step 0: from the last).
    std::vector<QRect> m_changed;
    QLabel* m_element0 = nullptr;
    int m_step = 0;
    std::unique_ptr<ServerPictures> m_server;
    bool m_serverTried = false;
    bool m_refreshQueued = false;
    // Drawing what lies beneath, without itself.
    bool m_capturing = false;
};
