#include "base/Accessibility.h"

#include "base/ClickableImage.h"
#include "base/FocusRing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QWidget>

#include <algorithm>

namespace {

const char* const kLeftOut = "tafixLeftOut";
const char* const kText = "tafixText";

QList<QWidget*> shownChildren(const QWidget* parent)
{
    QList<QWidget*> children;
    for (QObject* object : parent->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        if (child && !child->isWindow() && !Accessibility::isLeftOut(child))
            children.append(child);
    }
    return children;
}

// A top-level window: a window or a dialog under its title, without the spaces
// around it. A name set on the window wins, so a caption that keeps changing
// can stand under one steady name.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window)
        : QAccessibleWidget(window, roleOf(window))
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString set = widget()->accessibleName();
            return set.isEmpty() ? widget()->windowTitle().trimmed() : set;
        }
        return QAccessibleWidget::text(t);
    }

    // Controls that are left out are not counted among the children.
    int childCount() const override { return int(shownChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> children = shownChildren(widget());
        if (index < 0 || index >= children.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(children.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        return int(shownChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }

private:
    static QAccessible::Role roleOf(const QWidget* window)
    {
        switch (window->windowType()) {
        case Qt::Dialog:
        case Qt::Tool:
        case Qt::SplashScreen:
            return QAccessible::Dialog;
        default:
            return QAccessible::Window;
        }
    }
};

// A toolbar picture is a push button under its tooltip; a link caption is a
// link under its text. Either can be pressed.
class PressableAccessible : public QAccessibleWidget {
public:
    explicit PressableAccessible(ClickableImage* image)
        : QAccessibleWidget(image, image->kind() == ClickableImage::Kind::Link ? QAccessible::Link
                                                                                : QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        const ClickableImage* image = clickable();
        switch (t) {
        case QAccessible::Name:
            if (!image->accessibleName().isEmpty())
                return image->accessibleName();
            return image->text().isEmpty() ? image->toolTip() : image->text();
        case QAccessible::Description:
            // Not the tooltip again when it is already the name.
            return image->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        return s;
    }

    QStringList actionNames() const override
    {
        // Like Qt's own buttons: nothing to do while disabled.
        if (!widget()->isEnabled())
            return {};
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actionName) override
    {
        // Later, as Qt's own buttons do: what the press opens (a message
        // box) must not hold up the screen reader that asked for it.
        if (actionName == pressAction())
            QMetaObject::invokeMethod(clickable(), &ClickableImage::activate, Qt::QueuedConnection);
        else
            QAccessibleWidget::doAction(actionName);
    }

    QStringList keyBindingsForAction(const QString& actionName) const override
    {
        if (actionName == pressAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(actionName);
    }

private:
    ClickableImage* clickable() const { return static_cast<ClickableImage*>(widget()); }
};

// A surface that draws its text itself reads like a label: the text is its
// name, and can be read in parts through the text interface.
class DrawnTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DrawnTextAccessible(QWidget* surface) : QAccessibleWidget(surface, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return all();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        return s;
    }

    // The text is only read: no caret, no selection.
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        const QString whole = all();
        startOffset = std::clamp(startOffset, 0, int(whole.size()));
        endOffset = endOffset < 0 ? int(whole.size()) : std::clamp(endOffset, startOffset, int(whole.size()));
        return whole.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(all().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return {};
    }

private:
    QString all() const { return Accessibility::text(widget()); }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    // Asked once for each class of the object's ancestry, most derived first;
    // the first question decides.
    if (!object || className != QLatin1String(object->metaObject()->className()))
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (auto* image = qobject_cast<ClickableImage*>(widget))
        return new PressableAccessible(image);
    if (widget->property(kText).isValid())
        return new DrawnTextAccessible(widget);
    // Only the program's own windows, made straight from QWidget: Qt's
    // dialogs read well as they are, and a button made without a parent is
    // a window only until it is put in place.
    if (widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject
        && !qobject_cast<QDialog*>(widget)) {
        switch (widget->windowType()) {
        case Qt::Window:
        case Qt::Dialog:
        case Qt::Tool:
        case Qt::SplashScreen:
            return new WindowAccessible(widget);
        default:
            break;
        }
    }
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
    FocusRing::follow();
}

void leaveOut(QWidget* widget)
{
    widget->setProperty(kLeftOut, true);
}

bool isLeftOut(const QWidget* widget)
{
    return widget->property(kLeftOut).toBool();
}

void setText(QWidget* surface, const QString& text)
{
    const QVariant before = surface->property(kText);
    if (before.isValid() && before.toString() == text)
        return;
    surface->setProperty(kText, text);
    QAccessibleEvent changed(surface, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

QString text(const QWidget* surface)
{
    return surface->property(kText).toString();
}

} // namespace Accessibility
