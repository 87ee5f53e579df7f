/*
 * Watches a window for state changes and takes back a minimise, maximise or full screen that its
 * flags do not offer. keepToItsOwn hangs a Guard on the window as its child, so Qt deletes it
 * along with the window. The Guard collects the states to undo and clears them on a later turn of
 * the event loop.
 */
#include "base/WindowButtons.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class Guard : public QObject {
public:
    explicit Guard(QWidget* window) : QObject(window), m_window(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::WindowStateChange)
            undoWhatItDidNotAskFor();
        return false;
    }

private:
    void undoWhatItDidNotAskFor()
    {
        const Qt::WindowFlags flags = m_window->windowFlags();
        const Qt::WindowStates states = m_window->windowState();
        Qt::WindowStates undo;
        const QWidget* owner = m_window->parentWidget() ? m_window->parentWidget()->window() : nullptr;
        if (!(flags & Qt::WindowMinimizeButtonHint) && (states & Qt::WindowMinimized)
            && !(owner && owner->isMinimized()))
            undo |= Qt::WindowMinimized;
        if (!(flags & Qt::WindowMaximizeButtonHint) && (states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            undo |= Qt::WindowMaximized | Qt::WindowFullScreen;
        if (!undo)
            return;
        // Not from inside the state change itself.
        QTimer::singleShot(0, m_window, [window = QPointer<QWidget>(m_window), undo] {
            // Only the undo bits are cleared from the state of that moment, so other states set in
            // between are kept.
            if (window)
                window->setWindowState(window->windowState() & ~undo);
        });
    }

    QWidget* m_window;
};

} // namespace

namespace WindowButtons {

void keepToItsOwn(QWidget* window)
{
    new Guard(window);
}

} // namespace WindowButtons
