/*
 * Measures the controls of a window and returns the names of those that are cut off, stick out or
 * overlap, so an empty list means nothing was found. Each check walks the child widgets that would
 * be visible with the window, leaving out those that are windows themselves. The rows for a
 * data-driven test over languages, zoom factors and screen sizes are made here too.
 */
#include "LayoutCheck.h"

#include "base/Language.h"

#include <QAbstractButton>
#include <QSize>
#include <QTest>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {
// Every line must fit by itself, with spare pixels left over. The ampersand that marks a shortcut
// key takes no room on screen, so it is not measured.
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
        // isVisibleTo also works while the window itself is not shown yet.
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
            // A wrapping label grows downwards, so its height is checked at its present width; any
            // other label is checked by width alone.
            if (label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                  : !textFits(label, label->text(), 0))
                wrong << name;
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            if (!textFits(frame, frame->title(), 8))
                wrong << name;
        }
        const QWidget* parent = widget->parentWidget();
        // Geometry is relative to the parent, so it compares directly with the parent's rect.
        // Controls placed straight on the window are left to controlsOutsideTheWindow. A control
        // can be listed twice, once for its text and once for its place.
        if (parent && parent != window && !parent->rect().contains(widget->geometry()))
            wrong << name + QStringLiteral(" (outside its frame)");
    }
    return wrong;
}

namespace {
QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QList<QWidget*> shownControls(QWidget* window)
{
    QList<QWidget*> shown;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisibleTo(window) && !widget->isWindow())
            shown << widget;
    }
    return shown;
}
} // namespace

QStringList controlsOutsideTheWindow(QWidget* window)
{
    QStringList outside;
    for (QWidget* widget : shownControls(window)) {
        // A control may sit inside frames, so its corner is translated to window coordinates
        // first.
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!window->rect().contains(place))
            outside << nameOf(widget);
    }
    return outside;
}

QStringList overlappingControls(QWidget* window)
{
    QStringList pairs;
    const QList<QWidget*> shown = shownControls(window);
    for (QWidget* a : shown) {
        for (QWidget* b : shown) {
            // Comparing the pointers takes each pair once and never a widget with itself. Places
            // that only touch at an edge do not intersect.
            if (a < b && a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry())) {
                QStringList pair{nameOf(a), nameOf(b)};
                // Pointer order differs from run to run, so the names and then the pairs are
                // sorted; otherwise two lists could not be compared.
                pair.sort();
                pairs << pair.join(QLatin1Char('|'));
            }
        }
    }
    pairs.sort();
    // Unnamed controls go by their class name, so different pairs can read the same.
    pairs.removeDuplicates();
    return pairs;
}

void addEveryScreenRows()
{
    // Columns must exist before rows, and the values must match their types: 1.0 may not become
    // the integer 1.
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("screen");
    // In every language: French is the longest.
    for (const QString& language : Language::known()) {
        QTest::addRow("%s 1 on 1280x720", qPrintable(language)) << language << 1.0 << QSize(1280, 720);
        QTest::addRow("%s 1.86 on 1920x1080", qPrintable(language)) << language << 1.86 << QSize(1920, 1080);
        QTest::addRow("%s 3.8 on 3840x2160", qPrintable(language)) << language << 3.8 << QSize(3840, 2160);
    }
}
