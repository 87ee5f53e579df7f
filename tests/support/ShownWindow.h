#pragma once

#include <QApplication>
#include <QWidget>

// The visible top-level window of this class, if there is one.
template <typename Window>
Window* shownWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<Window*>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}
