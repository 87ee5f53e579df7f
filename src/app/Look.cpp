/*
 * Makes and styles the widgets of the windows: labels, pictures, buttons and frames, placed in
 * twips and coloured by palette or style sheet. The functions that make them also run name(), so a
 * screen reader has something to say. While a FillInAfterShow object is collecting, label() and
 * name() store their texts in it instead of in the widget. endCollecting() then hides the window's
 * children, and the destructor fills everything in and shows them again.
 */
#include "app/Look.h"

#include "app/Algemeen.h"

#include <QCursor>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace Look {

QFont font(double points, bool bold, bool underline, const QString& family)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

void move(QWidget* widget, int left, int top)
{
    widget->move(twips(left), twips(top));
}

namespace {
// The object that gathers texts and names now, or null when label() and name() write straight to
// the widget. It is shared by the whole program, so a second collector takes over from the first.
FillInAfterShow* collecting = nullptr;
} // namespace

void name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    // A blank name falls back on the object name, so two spaces given for "lblNaam" are spoken as
    // "lblNaam".
    const QString spoken = accessibleName.trimmed().isEmpty() ? objectName : accessibleName.trimmed();
    if (collecting)
        collecting->m_names.append({widget, spoken});
    else
        widget->setAccessibleName(spoken);
}

FillInAfterShow::FillInAfterShow()
{
    collecting = this;
}

// Ends the gathering and hides the direct children. Only those not hidden already are remembered,
// so a child that was hidden before stays hidden when the rest come back. Children that are
// windows themselves are left alone.
void FillInAfterShow::endCollecting(QWidget* window)
{
    if (collecting == this)
        collecting = nullptr;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden()) {
            m_hidden.append(child);
            child->hide();
        }
    }
}

// Texts and names go in before the children are shown, so a child appears complete. If
// endCollecting() was not called, the pointer is cleared here and does not outlive the object.
FillInAfterShow::~FillInAfterShow()
{
    if (collecting == this)
        collecting = nullptr;
    for (const auto& [shown, text] : std::as_const(m_texts)) {
        if (shown)
            shown->setText(text);
    }
    for (const auto& [widget, spoken] : std::as_const(m_names)) {
        if (widget)
            widget->setAccessibleName(spoken);
    }
    for (const auto& child : std::as_const(m_hidden)) {
        if (child)
            child->show();
    }
}

// A plain child widget paints no background of its own until autoFillBackground is on. Base is set
// as well because text fields use it instead of Window.
void setBackground(QWidget* widget, const QString& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    palette.setColor(QPalette::Base, QColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// The Disabled group is set too, so disabled text keeps this colour instead of greying. The three
// roles serve labels, text fields and buttons.
void setTextColour(QWidget* widget, const QString& colour)
{
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, QColor(colour));
        palette.setColor(group, QPalette::Text, QColor(colour));
        palette.setColor(group, QPalette::ButtonText, QColor(colour));
    }
    widget->setPalette(palette);
}

// The rule has no selector, so the widget's children take these colours as well. A style sheet the
// widget already had is replaced.
void setColours(QWidget* widget, const QString& backColour, const QString& textColour)
{
    widget->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(backColour, textColour));
}

QLabel* label(QWidget* parent, const QString& objectName, const QString& text,
              const QString& colour, const QFont& font)
{
    auto* l = new QLabel(parent);
    if (collecting)
        collecting->m_texts.append({l, text});
    else
        l->setText(text);
    name(l, objectName, text);
    l->setFont(font);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    setTextColour(l, colour);
    return l;
}

QLabel* autoLabel(QWidget* parent, const QString& objectName, const QString& text,
                  const QString& colour, const QFont& font, int left, int top)
{
    QLabel* l = label(parent, objectName, text, colour, font);
    move(l, left, top);
    autoSize(l);
    return l;
}

void autoSize(QLabel* label)
{
    label->adjustSize();
}

QLabel* image(QWidget* parent, const QString& objectName, const QString& description,
              bool stretched)
{
    auto* l = new QLabel(parent);
    name(l, objectName, description);
    l->setScaledContents(stretched);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

void showPixmap(QLabel* image, const QPixmap& pixmap)
{
    if (pixmap.isNull()) {
        image->setPixmap(pixmap);
        return;
    }
    if (!image->hasScaledContents()) {
        image->setPixmap(pixmap);
        image->resize(pixmap.size());
        return;
    }
    // Scaled once here, the label keeps one picture of its own size instead
    // of the original beside a stretched copy.
    const qreal ratio = image->devicePixelRatioF();
    // In device pixels: a 100 by 80 label at ratio 1.5 needs 150 by 120, and with the ratio set
    // below that copy counts as 100 by 80 again. The label needs its final size before this call,
    // since the copy is made for the size it has now.
    const QSize size = image->size() * ratio;
    // An empty label gives no size to scale to, so the original goes in and the label stretches it
    // later.
    if (pixmap.size() == size || size.isEmpty()) {
        image->setPixmap(pixmap);
        return;
    }
    QPixmap fitted = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    image->setPixmap(fitted);
}

bool showPicture(QLabel* image, const QString& path)
{
    QPixmap pixmap;
    if (!pixmap.load(path)) {
        // The previous picture does not stay when the file cannot be read.
        image->clear();
        return false;
    }
    showPixmap(image, pixmap);
    return true;
}

QCursor handCursor()
{
    QPixmap hand(QStringLiteral(":/res/hand.png"));
    if (hand.isNull())
        hand.load(QStringLiteral(":/res/hand.cur"));
    // 13, 5 is the hot spot, the pixel of the picture that does the pointing.
    return hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 13, 5);
}

void setButtonColour(QPushButton* button, const QString& backColour)
{
    // A raised button in its own colour, sunken while pressed; disabled text greys.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: black;"
        " border: 2px outset #909090; border-radius: 3px; }"
        "QPushButton:pressed { border-style: inset; }"
        "QPushButton:disabled { color: #808080; }"
        "QPushButton:focus { border-color: #404040; }").arg(backColour));
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption,
                    const QString& backColour, const QFont& font)
{
    auto* b = new QPushButton(caption, parent);
    // The ampersand marks the shortcut key and is not spoken: "&Stop" becomes "Stop".
    name(b, objectName, QString(caption).remove(QLatin1Char('&')));
    b->setFont(font);
    setButtonColour(b, backColour);
    // Enter presses the button that has the focus, as Space does.
    b->setAutoDefault(true);
    return b;
}

QGroupBox* frame(QWidget* parent, const QString& objectName, const QString& caption,
                 const QString& backColour, const QString& captionColour, const QFont& font)
{
    auto* f = new QGroupBox(caption, parent);
    name(f, objectName, caption);
    f->setFont(font);
    const QString decoration = font.underline() ? QStringLiteral("underline") : QStringLiteral("none");
    // The selector names this frame, so widgets inside it do not take its border and colours.
    // objectName must therefore be usable as a style sheet selector.
    f->setStyleSheet(QStringLiteral(
        "QGroupBox#%1 { background-color: %2; border: 1px solid #808080;"
        " margin-top: 0px; padding-top: 0px; }"
        "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: 6px; top: -1px; color: %3; text-decoration: %4; background-color: %2; }")
        .arg(objectName, backColour, captionColour, decoration));
    return f;
}

} // namespace Look
