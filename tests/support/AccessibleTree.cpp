/*
 * Checks that the accessibility tree Qt builds for a window agrees with what its widgets show, and
 * returns each difference as a line of text. whatDiffersFromTheScreen judges the window itself,
 * then walk descends from its interface, noting the widgets it meets and passing the visible ones
 * to compare. A last pass over the window's child widgets reports visible ones that walk did not
 * meet, so walk has to run first. The set of reached widgets and the list of differences are
 * handed down by reference through the recursion. The small lookups at the top give an empty value
 * for an object without an interface.
 */
#include "AccessibleTree.h"

#include "base/Accessibility.h"
#include "base/ClickableImage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSet>
#include <QWidget>

QAccessibleInterface* accessibleOf(QObject* object)
{
    // Qt keeps the interface in its own cache and owns it, so callers must not delete it.
    return QAccessible::queryAccessibleInterface(object);
}

QString spokenName(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

QAccessible::Role spokenRole(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    return iface ? iface->role() : QAccessible::NoRole;
}

QStringList actionsOf(QObject* object)
{
    QAccessibleInterface* iface = accessibleOf(object);
    // A missing interface and an interface without actions both end in an empty list, so a search
    // for the press action simply fails.
    QAccessibleActionInterface* actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

namespace {

// Plain containers: their controls are read as part of the window.
bool isContainer(const QWidget* widget)
{
    // The class name is compared exactly because a cast to QFrame would also accept its
    // subclasses, such as QLabel, and a label would then count as a container.
    const QString cls = QString::fromLatin1(widget->metaObject()->className());
    return widget->isWindow() || qobject_cast<const QGroupBox*>(widget) || cls == QLatin1String("QWidget")
        || cls == QLatin1String("QFrame");
}

bool belongsToTheWindow(const QWidget* widget, const QWidget* window)
{
    // Climbs from the parent until it meets a window. A control on the way up, such as a text box
    // around its scroll bar, means the widget is an inner part of that control and is not expected
    // to be reached on its own. The window test comes before isContainer, which accepts windows
    // too.
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        // A window of its own (a help window over the main one) is read apart.
        if (p->isWindow())
            return p == window;
        if (!isContainer(p))
            return false;
    }
    return false;
}

QString label(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QString shownText(QString text)
{
    // Ampersands go because they mark shortcut keys. Line breaks become spaces before the patterns
    // below run, so a caption of two lines is matched as one.
    text.remove(QLatin1Char('&')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // A caption that trails off ("Bewaren als PDF ...") is read without its dots.
    static const QRegularExpression trailing(QStringLiteral("\\s*(\\.\\.\\.|\u2026)$"));
    text.remove(trailing);
    // An exercise is said as a Dutch voice reads it: "3 x 4 = ?" is
    // "3 keer 4", "3 x 4 = 12" is "3 keer 4 is 12".
    static const QRegularExpression exercise(QStringLiteral("^(\\d+) x (\\d+) = (\\?|\\d*)$"));
    const QRegularExpressionMatch match = exercise.match(text);
    if (!match.hasMatch())
        return text;
    // An answer not filled in yet is captured as "?" or as nothing, and both give just "3 keer 4".
    const QString product = match.captured(3);
    return match.captured(1) + QStringLiteral(" keer ") + match.captured(2)
        + (product == QLatin1String("?") || product.isEmpty() ? QString() : QStringLiteral(" is ") + product);
}

// What the control shows, as a screen reader should read it.
void compare(QWidget* widget, QAccessibleInterface* iface, QStringList& wrong)
{
    const QString name = iface->text(QAccessible::Name);
    const QString set = widget->accessibleName();
    // Adds a line only when the check fails and then carries on, so one widget can yield several
    // lines.
    auto expect = [&](bool ok, const QString& what) {
        if (!ok)
            wrong << QStringLiteral("%1: %2 (reads \"%3\", role %4)")
                         .arg(label(widget), what, name)
                         .arg(int(iface->role()), 0, 16);
    };
    // The first matching branch decides, so a ClickableImage is held to these checks and not to
    // the ones for labels or buttons further down.
    if (auto* image = qobject_cast<ClickableImage*>(widget)) {
        const bool link = image->kind() == ClickableImage::Kind::Link;
        // An image that can be checked must be announced as a check box, or its on or off state
        // would not fit its role.
        const QAccessible::Role button = iface->state().checkable ? QAccessible::CheckBox : QAccessible::Button;
        expect(iface->role() == (link ? QAccessible::Link : button), QStringLiteral("role"));
        expect(name == (link ? image->text() : image->toolTip()) && !name.isEmpty(), QStringLiteral("name"));
        // A disabled control may lack the press action; an enabled one must offer it.
        expect(!widget->isEnabled() || actionsOf(widget).contains(QAccessibleActionInterface::pressAction()),
               QStringLiteral("press"));
        expect(iface->state().focusable, QStringLiteral("focusable"));
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        // A picture has no text to derive a name from, so it needs one set explicitly. A label
        // with neither picture nor text is not checked.
        if (!l->pixmap().isNull()) {
            expect(iface->role() == QAccessible::Graphic, QStringLiteral("picture role"));
            expect(!name.isEmpty() && name == set, QStringLiteral("picture name"));
        } else if (!l->text().isEmpty()) {
            // For the label "3 x 4 = 12" three readings pass below: the text itself, "3 keer 4 is
            // 12", or a set name that starts with "3 keer 4 is 12, ".
            expect(iface->role() == QAccessible::StaticText, QStringLiteral("text role"));
            // Only a result row says more than it shows: whether it was right.
            expect(name == l->text() || name == shownText(l->text())
                       || (name == set && set.startsWith(shownText(l->text()) + QStringLiteral(", "))),
                   QStringLiteral("name is not the text \"%1\"").arg(l->text()));
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        expect(!name.isEmpty(), QStringLiteral("name"));
        // Without a set name the reading must equal the caption; a set name may say more but must
        // still contain it. An empty caption is contained in any name.
        expect(set.isEmpty() ? name == shownText(button->text()).trimmed() : name.contains(shownText(button->text()).trimmed()),
               QStringLiteral("name is not the caption \"%1\"").arg(button->text()));
        if (qobject_cast<QPushButton*>(button)) {
            expect(iface->role() == QAccessible::Button, QStringLiteral("role"));
            expect(!widget->isEnabled() || actionsOf(widget).contains(QAccessibleActionInterface::pressAction()),
                   QStringLiteral("press"));
        } else if (qobject_cast<QRadioButton*>(button)) {
            expect(iface->role() == QAccessible::RadioButton, QStringLiteral("role"));
        } else if (qobject_cast<QCheckBox*>(button)) {
            expect(iface->role() == QAccessible::CheckBox, QStringLiteral("role"));
        }
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        expect(name == frame->title(), QStringLiteral("name is not the caption"));
    } else if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QPlainTextEdit*>(widget)
               || qobject_cast<QListWidget*>(widget)) {
        // The contents are not compared here; these fields only need some name.
        expect(!name.isEmpty(), QStringLiteral("name"));
    }
}

void walk(QAccessibleInterface* iface, QWidget* window, QSet<QWidget*>& reached, QStringList& wrong)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        // Children that are null or not widgets, such as the items of a list, are skipped together
        // with whatever lies below them.
        if (!widget)
            continue;
        reached.insert(widget);
        // Tested before visibility, so a left-out widget is reported even while it is hidden.
        if (Accessibility::isLeftOut(widget))
            wrong << label(widget) + QStringLiteral(": left out, but reached");
        // Visibility is taken relative to the window, so this also works for a window that has not
        // been shown.
        if (widget->isVisibleTo(window))
            compare(widget, child, wrong);
        // Descends only into containers, the same rule belongsToTheWindow uses, so that the last
        // pass does not expect the inside of a control to be reached.
        if (isContainer(widget))
            walk(child, window, reached, wrong);
    }
}

} // namespace

QStringList whatDiffersFromTheScreen(QWidget* window)
{
    QStringList wrong;
    QAccessibleInterface* iface = accessibleOf(window);
    if (!iface)
        return {label(window) + QStringLiteral(": no interface")};
    // An alert is a window that says all it shows as it opens.
    if (iface->role() != QAccessible::Window && iface->role() != QAccessible::Dialog
        && iface->role() != QAccessible::AlertMessage)
        wrong << label(window) + QStringLiteral(": not a window");
    // A set accessible name takes precedence over the title. An empty result is reported below
    // even if the interface reads empty as well.
    const QString title = window->accessibleName().isEmpty() ? window->windowTitle().trimmed()
                                                               : window->accessibleName();
    if (iface->text(QAccessible::Name) != title || title.isEmpty())
        wrong << label(window) + QStringLiteral(": reads \"%1\"").arg(iface->text(QAccessible::Name));

    QSet<QWidget*> reached;
    walk(iface, window, reached, wrong);
    // The search covers all depths; the filters leave the widgets that walk should have met.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isWindow() || !widget->isVisibleTo(window) || qobject_cast<QFocusFrame*>(widget)
            || Accessibility::isLeftOut(widget) || !belongsToTheWindow(widget, window))
            continue;
        if (!reached.contains(widget))
            wrong << label(widget) + QStringLiteral(": not reached");
    }
    return wrong;
}
