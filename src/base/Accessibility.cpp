#include "base/Accessibility.h"

#include "base/ClickableImage.h"
#include "base/FocusRing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

const char* const kLeftOut = "tafixLeftOut";
const char* const kText = "tafixText";
const char* const kChecked = "tafixChecked";
const char* const kAnnounce = "tafixAnnounce";
const char* const kLines = "tafixLines";
const char* const kCaret = "tafixCaret";
const char* const kUnnamed = "tafixUnnamed";
const char* const kNotice = "tafixNotice";
const char* const kChoices = "tafixChoices";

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
        if (window->property(kAnnounce).toBool())
            return QAccessible::AlertMessage;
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

    // A switch reads as a check box with its state: the bus that Qt feeds
    // knows no toggle button.
    QAccessible::Role role() const override
    {
        if (widget()->property(kChecked).isValid())
            return QAccessible::CheckBox;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (role() == QAccessible::Link)
            s.linked = true;
        const QVariant checked = widget()->property(kChecked);
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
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

private:
    ClickableImage* clickable() const { return static_cast<ClickableImage*>(widget()); }
};

// A surface that draws its text itself reads like a read-only text box: the
// reader moves through it line by line from a reading point (the caret),
// rather than hearing it all at once as a label's name.
class DrawnTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DrawnTextAccessible(QWidget* surface) : QAccessibleWidget(surface, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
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
    int cursorPosition() const override { return Accessibility::caret(widget()); }
    void setCursorPosition(int position) override { Accessibility::setCaret(widget(), position); }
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
    // The whole text is in the game's language, so that a screen reader can
    // read it with a voice that speaks it.
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = std::max(characterCount(), offset);
        return QStringLiteral("language:%1;").arg(QLocale().bcp47Name());
    }

private:
    QString all() const { return Accessibility::text(widget()); }
};

// A notice that is only heard: a screen reader says a notification as it shows.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? widget()->property(kNotice).toString() : QString();
    }
};

// A frame whose caption only heads what is inside: the controls in it are
// read by their own names, without the caption said before each of them.
class UnnamedFrameAccessible : public QAccessibleWidget {
public:
    explicit UnnamedFrameAccessible(QWidget* frame) : QAccessibleWidget(frame, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

// A frame whose caption asks the question its choices answer: read once, as
// the name of the choices' group, not again as a panel around them (screen
// readers pass over a filler on the way in, and still take its name for the group).
class ChoicesFrameAccessible : public QAccessibleWidget {
public:
    explicit ChoicesFrameAccessible(QGroupBox* frame) : QAccessibleWidget(frame, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QGroupBox*>(widget())->title().trimmed();
        return QAccessibleWidget::text(t);
    }
};

// One row of a list that is read as lines of text.
class LineAccessible : public QAccessibleInterface {
public:
    LineAccessible(QListWidget* list, int row) : m_list(list), m_row(row) {}

    bool isValid() const override { return m_list && m_row < m_list->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_list ? m_list->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_list); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    void setText(QAccessible::Text, const QString&) override {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        const QListWidgetItem* item = m_list->item(m_row);
        const QString spoken = item->data(Qt::AccessibleTextRole).toString();
        return spoken.isEmpty() ? item->text().simplified() : spoken;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect row = m_list->visualItemRect(m_list->item(m_row));
        return QRect(m_list->viewport()->mapToGlobal(row.topLeft()), row.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (!m_list || !m_list->isVisible())
            s.invisible = true;
        return s;
    }

private:
    QPointer<QListWidget> m_list;
    int m_row;
};

// A list whose rows are lines of text. The rows are made once, as many as
// the list has room for, and live as long as this interface.
class LinesAccessible : public QAccessibleWidget {
public:
    explicit LinesAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::Grouping) {}

    ~LinesAccessible() override
    {
        for (QAccessibleInterface* line : std::as_const(m_lines))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(line));
    }

    int childCount() const override { return int(list()->count()); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        while (m_lines.size() <= index) {
            auto* line = new LineAccessible(list(), int(m_lines.size()));
            QAccessible::registerAccessibleInterface(line);
            m_lines.append(line);
        }
        return m_lines.at(index);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return int(m_lines.indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QListWidget* list() const { return static_cast<QListWidget*>(widget()); }
    mutable QList<QAccessibleInterface*> m_lines;
};

// A control that shows up again is a new object to assistive technology.
// Qt's bridge tells the bus that a control shows, but not that it is visible,
// and screen readers keep the states they read while it was hidden; a
// reader's review of the window then passes the control by as hidden. A new
// identity makes the reader ask afresh.
class FreshOnShow : public QObject {
public:
    using QObject::QObject;

private:
    // A title that trails off ("JE NAAM IS ...") is read without its dots:
    // screen readers spell them out one by one.
    static void nameWithoutDots(QWidget* window)
    {
        QString title = window->windowTitle();
        if (!window->accessibleName().isEmpty() || !title.endsWith(QLatin1String("...")))
            return;
        while (title.endsWith(QLatin1Char('.')))
            title.chop(1);
        window->setAccessibleName(title.trimmed());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* window = qobject_cast<QWidget*>(watched); window && window->isWindow())
                nameWithoutDots(window);
        }
        if (event->type() == QEvent::Show && QAccessible::isActive()) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && !widget->isWindow() && !Accessibility::isLeftOut(widget)) {
                if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(widget))
                    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// A list or grid that takes the keyboard says the item the keyboard is on,
// not only how many it holds.
class CurrentItemOnFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn) {
            // After Qt's own word that the view has the keyboard.
            QPointer<QAbstractItemView> view = qobject_cast<QAbstractItemView*>(watched);
            QMetaObject::invokeMethod(this, [view] { sayCurrent(view); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static void sayCurrent(QAbstractItemView* view)
    {
        if (!view || !view->hasFocus() || !view->currentIndex().isValid() || !QAccessible::isActive())
            return;
        QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(view);
        QAccessibleTableInterface* table = whole ? whole->tableInterface() : nullptr;
        if (!table)
            return;
        const QModelIndex current = view->currentIndex();
        const int child = whole->indexOfChild(table->cellAt(current.row(), current.column()));
        if (child < 0)
            return;
        QAccessibleEvent focus(view, QAccessible::Focus);
        focus.setChild(child);
        QAccessible::updateAccessibility(&focus);
    }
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
    if (widget->property(kNotice).isValid())
        return new NoticeAccessible(widget);
    if (auto* frame = qobject_cast<QGroupBox*>(widget); frame && frame->property(kChoices).toBool())
        return new ChoicesFrameAccessible(frame);
    if (widget->property(kUnnamed).toBool())
        return new UnnamedFrameAccessible(widget);
    if (auto* list = qobject_cast<QListWidget*>(widget); list && list->property(kLines).toBool())
        return new LinesAccessible(list);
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
    qApp->installEventFilter(new FreshOnShow(qApp));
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

void setCaret(QWidget* surface, int offset)
{
    offset = std::clamp(offset, 0, int(text(surface).size()));
    if (caret(surface) == offset)
        return;
    surface->setProperty(kCaret, offset);
    QAccessibleTextCursorEvent moved(surface, offset);
    QAccessible::updateAccessibility(&moved);
}

int caret(const QWidget* surface)
{
    return surface->property(kCaret).toInt();
}

void readAsLines(QListWidget* list)
{
    list->setProperty(kLines, true);
}

void sayCurrentItem(QAbstractItemView* view)
{
    view->installEventFilter(new CurrentItemOnFocus(view));
}

void nameTheChoices(QGroupBox* frame)
{
    frame->setProperty(kChoices, true);
}

void readWithoutCaption(QWidget* frame)
{
    frame->setProperty(kUnnamed, true);
}

void announceOnOpen(QWidget* window)
{
    window->setProperty(kAnnounce, true);
}

void say(QWidget* inWindow, const QString& text)
{
    QWidget* window = inWindow->window();
    auto* notice = window->findChild<QWidget*>(QLatin1String(kNotice), Qt::FindDirectChildrenOnly);
    if (!notice) {
        notice = new QWidget(window);
        notice->setObjectName(QLatin1String(kNotice));
        notice->setFocusPolicy(Qt::NoFocus);
        notice->setAttribute(Qt::WA_TransparentForMouseEvents);
        notice->setFixedSize(0, 0);
    }
    notice->setProperty(kNotice, text);
    // Shown anew each time: the showing is what the reader hears.
    notice->hide();
    notice->show();
}

void sayChoice(QComboBox* choice)
{
    // Qt tells a closed box's new item in a way screen readers pass over.
    QObject::connect(choice, &QComboBox::currentIndexChanged, choice, [choice] {
        if (choice->hasFocus() && !choice->view()->isVisible())
            say(choice, choice->currentText());
    });
}

void setChecked(QWidget* button, bool on)
{
    const QVariant before = button->property(kChecked);
    if (before.isValid() && before.toBool() == on)
        return;
    button->setProperty(kChecked, on);
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(button, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace Accessibility
