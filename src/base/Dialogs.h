#pragma once

#include <QString>

class QWidget;

// Message boxes and the name prompt. The style values and results are the ones
// the game has always used: 0 = OK only, 4 = Yes/No, 48 = exclamation,
// 64 = information; Yes returns 6, No 7, OK 1.
class Dialogs {
public:
    enum Style { OkOnly = 0, YesNo = 4, Exclamation = 48, Information = 64 };
    enum Answer { Ok = 1, Yes = 6, No = 7 };

    virtual ~Dialogs() = default;
    // What the box shows is what a screen reader reads, followed by `spoken`:
    // news the rest of the screen shows in pictures and colours.
    virtual int MsgBox(const QString& text, int style, const QString& title, const QString& spoken = {}) = 0;
    // Takes at most maxLength characters; Cancel gives the empty text. The
    // prompt belongs to owner (the window system keeps it above that window
    // and centres it there), by default to the active window.
    virtual QString InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner = nullptr) = 0;

    // The keyboard goes back to the window a box or a dialog belonged to;
    // without a window manager (or with a slow one) nothing else gives it
    // back, and the child is left with a keyboard that reaches no window.
    static void giveKeyboardBack(QWidget* owner);
};

// The real dialogs, with the button captions in the game's language.
class QtDialogs : public Dialogs {
public:
    int MsgBox(const QString& text, int style, const QString& title, const QString& spoken = {}) override;
    QString InputBox(const QString& prompt, const QString& title, int maxLength, QWidget* owner = nullptr) override;
};
