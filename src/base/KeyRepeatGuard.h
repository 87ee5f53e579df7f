#pragma once

#include <QObject>

// Drops the repeats of Space and Enter while such a key is held down. The
// first press does its work (closes a message box, presses a button); the
// repeats would press whatever control takes the focus next, such as "Rollen"
// behind the box that just closed.
class KeyRepeatGuard : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
