#pragma once

#include "base/Dialogs.h"

#include <QList>
#include <QString>

// Passes message boxes on, except while held: then they wait, and come up in
// their order when let go. The end of a series saves before the child is told
// it is over, yet a notice about that save still comes after the end box.
class HeldNotices : public Dialogs {
public:
    explicit HeldNotices(Dialogs& dialogs) : m_dialogs(dialogs) {}

    void hold() { m_holding = true; }
    // Shows what waited, in order, and passes the next boxes on at once.
    void release();

    // A held box answers OK: only notices pass through here.
    int MsgBox(const QString& text, int style, const QString& title, const QString& spoken = {}) override;
    QString InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner = nullptr) override;

private:
    struct Box {
        QString text;
        int style;
        QString title;
        QString spoken;
    };
    Dialogs& m_dialogs;
    bool m_holding = false;
    QList<Box> m_waiting;
};
