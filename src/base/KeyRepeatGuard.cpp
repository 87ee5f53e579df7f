/*
 * Filters out auto-repeated presses, releases and shortcut overrides of Space, Return and the
 * keypad's Enter; returning true keeps them from the watched object.
 */
#include "base/KeyRepeatGuard.h"

#include <QKeyEvent>

bool KeyRepeatGuard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
        || event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->isAutoRepeat()
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
