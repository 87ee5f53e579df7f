/*
 * Finds the open answer box and steers key presses. The constructor sets an event filter on the
 * help icon and both boxes, so eventFilter sees their keys first, and returning true keeps a key
 * from the widget. The controls must exist by then.
 */
#include "game/MainWindowKeys.h"

#include "base/ClickableImage.h"
#include "game/MainToolbar.h"
#include "game/frmTafix.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <tuple>

MainWindowKeys::MainWindowKeys(frmTafix& window) : QObject(&window), m_w(window)
{
    for (QObject* watched : std::initializer_list<QObject*>{m_w.imgHelp, m_w.txtAntwoord1, m_w.txtAntwoord2})
        watched->installEventFilter(this);
}

std::pair<QLineEdit*, QPushButton*> MainWindowKeys::openAnswer() const
{
    for (auto [frame, box, button] : {std::tuple{m_w.fraAntwoord, m_w.txtAntwoord1, m_w.cmdControleer},
                                      std::tuple{m_w.fraAntwoord2, m_w.txtAntwoord2, m_w.cmdControleer2}}) {
        // isVisibleTo looks only at hiding below the window, so an exercise still counts as open
        // while the window itself is hidden.
        if (frame->isVisibleTo(&m_w) && frame->isEnabled() && button->isEnabled())
            return {box, button};
    }
    return {nullptr, nullptr};
}

void MainWindowKeys::pressDefaultButton() const
{
    if (QPushButton* right = openAnswer().second)
        right->click();
}

bool MainWindowKeys::filterKey(QLineEdit* box, QKeyEvent* event)
{
    const QString text = event->text();
    // Tab moves on as everywhere else, and Enter presses "Juist ?": neither is typed.
    const int key = event->key();
    if (text.isEmpty() || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab
        || key == Qt::Key_Backtab)
        return false;
    int code = text.at(0).unicode();
    if (box == m_w.txtAntwoord1)
        m_w.txtAntwoord1_KeyPress(code);
    else
        m_w.txtAntwoord2_KeyPress(code);
    // A code of 0 after the handler swallows the key; another value, such as 55 for "7", lets the
    // box type it.
    return code == 0;
}

bool MainWindowKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (watched == m_w.imgHelp) {
        const int key = keyEvent->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_w.toolbar().helpFromKeyboard();
            return true;
        }
        return false;
    }
    // Besides the icon, the constructor watches only the two line edits, so the cast holds.
    return filterKey(static_cast<QLineEdit*>(watched), keyEvent);
}
