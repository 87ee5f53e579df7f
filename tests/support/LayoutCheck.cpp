#include "LayoutCheck.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
bool textFits(const QWidget* widget, const QString& text, int spare)
{
    const QFontMetrics metrics(widget->font());
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString shown = line;
        shown.remove(QLatin1Char('&'));
        if (metrics.horizontalAdvance(shown) + spare > widget->width())
            return false;
    }
    return true;
}
} // namespace

QStringList controlsThatDoNotFit(QWidget* window)
{
    QStringList wrong;
    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QString name = widget->objectName().isEmpty() ? widget->metaObject()->className()
                                                             : widget->objectName();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // Check boxes and option buttons need room for their indicator too.
            const int spare = qobject_cast<QPushButton*>(button) ? 4 : 24;
            if (!textFits(button, button->text(), spare))
                wrong << name;
        } else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty()) {
            if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                  : !textFits(label, label->text(), 0))
                wrong << name;
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (!textFits(frame, frame->title(), 8))
                wrong << name;
        }
        const QWidget* parent = widget->parentWidget();
        if (parent && parent != window && !parent->rect().contains(widget->geometry()))
            wrong << name + QStringLiteral(" (outside its frame)");
    }
    return wrong;
}
