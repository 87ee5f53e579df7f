/*
 * Wraps another Dialogs: message boxes pass through or queue while held, input boxes go through at
 * once.
 */
#include "game/HeldNotices.h"

#include <utility>

void HeldNotices::release()
{
    m_holding = false;
    // Emptied before showing: a box asked for meanwhile goes straight through and cannot change
    // the list being walked.
    const QList<Box> waiting = std::exchange(m_waiting, {});
    for (const Box& box : waiting)
        m_dialogs.MsgBox(box.text, box.style, box.title, box.spoken);
}

int HeldNotices::MsgBox(const QString& text, int style, const QString& title, const QString& spoken)
{
    if (!m_holding)
        return m_dialogs.MsgBox(text, style, title, spoken);
    m_waiting.append({text, style, title, spoken});
    return Dialogs::Ok;
}

QString HeldNotices::InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner)
{
    return m_dialogs.InputBox(prompt, title, maxLength, owner);
}
