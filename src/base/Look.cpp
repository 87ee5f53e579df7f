#include "base/Look.h"

#include "base/Algemeen.h"
#include "base/RegularFile.h"
#include "base/ZoomStyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QCursor>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QBuffer>
#include <QImageReader>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace Look {

QFont designFont(double points, bool bold, bool underline, const QString& family)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

QFont font(double points, bool bold, bool underline, const QString& family)
{
    const double factor = Zoom::factor();
    if (factor == 1.0)
        return designFont(points, bold, underline, family);
    // Text is drawn at whole pixel sizes. Rounded down, a caption never grows
    // faster than the place that holds it.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double pixels = std::max(1.0, std::floor(points * factor * dpi / 72.0 + 1e-6));
    return designFont(pixels * 72.0 / dpi, bold, underline, family);
}

int line(int designPixels)
{
    return std::max(1, Zoom::pixels(designPixels));
}

void useZoom(double factor)
{
    // Taken on the first call, so a later call (in tests) can go back to 1.
    static const QFont designed = QApplication::font();
    const bool unchanged = factor == Zoom::factor();
    Zoom::setFactor(factor);
    if (unchanged)
        return;
    QFont standard = designed;
    if (standard.pointSizeF() > 0)
        standard.setPointSizeF(standard.pointSizeF() * factor);
    else
        standard.setPixelSize(std::max(1, qRound(standard.pixelSize() * factor)));
    QApplication::setFont(standard);
    QApplication::setStyle(new ZoomStyle(factor));
}

namespace {
const char* const kDesignPlace = "twipsPlace";
const char* const kPlayOrigin = "playOrigin";
// The bytes of the file a picture control shows, while it shows them.
const char* const kShownFile = "shownFile";

// Moves the window's controls along when its play area's place changes.
class PlayAreaCentre : public QObject {
public:
    explicit PlayAreaCentre(QWidget* window) : QObject(window), m_window(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Resize)
            follow();
        return false;
    }

private:
    void follow()
    {
        QPoint origin;
        if (Zoom::factor() != 1.0) {
            const QSize spare = m_window->size() - QSize(twips(12000), twips(8400));
            origin = QPoint(std::max(0, spare.width() / 2), std::max(0, spare.height() / 2));
        }
        const QPoint shift = origin - playOrigin(m_window);
        if (shift.isNull())
            return;
        for (QWidget* child : m_window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow())
                child->move(child->pos() + shift);
        }
        m_window->setProperty(kPlayOrigin, origin);
        m_window->update();
    }

    QWidget* m_window;
};
} // namespace

void centrePlayArea(QWidget* window)
{
    window->installEventFilter(new PlayAreaCentre(window));
    // Zoomed, the design's normal size could be larger than the screen, and
    // so is the screen's free area once a title bar is added (on Wayland the
    // free area is the whole output). The play area itself fits: restored
    // from maximised, the window keeps it on the screen. An X server that
    // names no free area of its own has no window manager to maximise the
    // window: there it covers the screen, as a maximised window would.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (Zoom::factor() != 1.0 && screen) {
        const QRect free = screen->availableGeometry();
        const bool nothingMaximises =
            QGuiApplication::platformName() == QLatin1String("xcb") && free == screen->geometry();
        QRect normal(QPoint(), QSize(twips(12000), twips(8400)));
        normal.moveCenter(free.center());
        window->setGeometry(nothingMaximises ? free : normal);
    }
}

QPoint playOrigin(const QWidget* window)
{
    return window->property(kPlayOrigin).toPoint();
}

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(twips(left), twips(top), twips(width), twips(height));
    widget->setProperty(kDesignPlace, QRect(left, top, width, height));
}

void move(QWidget* widget, int left, int top)
{
    widget->move(twips(left), twips(top));
}

namespace {
FillInAfterShow* collecting = nullptr;
} // namespace

void name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    if (!accessibleName.trimmed().isEmpty())
        rename(widget, accessibleName);
}

void rename(QWidget* widget, const QString& accessibleName)
{
    const QString spoken = accessibleName.trimmed();
    if (collecting) {
        collecting->m_names.append({widget, spoken});
        return;
    }
    // Qt announces every call, also one that changes nothing.
    if (widget->accessibleName() != spoken)
        widget->setAccessibleName(spoken);
}

FillInAfterShow::FillInAfterShow()
{
    collecting = this;
}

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
            rename(widget, spoken);
    }
    for (const auto& child : std::as_const(m_hidden)) {
        if (child)
            child->show();
    }
}

void setBackground(QWidget* widget, const QString& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(colour));
    palette.setColor(QPalette::Base, QColor(colour));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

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
    name(l, objectName);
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

qreal sourceScale(const QWidget* image, const QSize& picture)
{
    const QRect design = image->property(kDesignPlace).toRect();
    if (design.height() <= 0 || picture.height() <= 0)
        return 1.0;
    return std::max(1.0, picture.height() / (design.height() / double(Algemeen::TwipsPerPixel)));
}

namespace {
// Shows a picture whose source had sourceSize pixels; the pixmap may already
// be decoded at the size it is shown.
void show(QLabel* image, const QPixmap& pixmap, const QSize& sourceSize, qreal scale)
{
    image->setProperty(kShownFile, QVariant());
    if (pixmap.isNull()) {
        image->setPixmap(pixmap);
        image->setProperty(kSourceSize, QVariant());
        return;
    }
    image->setProperty(kSourceSize, sourceSize);
    if (!image->hasScaledContents()) {
        if (scale <= 0)
            scale = sourceScale(image, sourceSize);
        image->resize(Zoom::pixels(sourceSize.width() / scale), Zoom::pixels(sourceSize.height() / scale));
    }
    // Scaled once here, the label keeps one picture of its own size instead
    // of the original beside a stretched copy.
    const qreal ratio = image->devicePixelRatioF();
    const QSize size = image->size() * ratio;
    if (pixmap.size() == size || size.isEmpty()) {
        image->setPixmap(pixmap);
        return;
    }
    QPixmap fitted = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    fitted.setDevicePixelRatio(ratio);
    image->setPixmap(fitted);
}
} // namespace

void showPixmap(QLabel* image, const QPixmap& pixmap, qreal sourceScale)
{
    show(image, pixmap, pixmap.size(), sourceScale);
}

QPixmap resourcePicture(const QString& path)
{
    return QPixmap::fromImage(QImage(path));
}

namespace {
bool showRead(QLabel* image, QImageReader& reader)
{
    const QSize sourceSize = reader.size();
    if (image->hasScaledContents() && sourceSize.isValid()) {
        // A large picture is never held at full size beside its shown copy.
        const QSize size = image->size() * image->devicePixelRatioF();
        if (!size.isEmpty() && size != sourceSize)
            reader.setScaledSize(size);
    }
    const QImage picture = reader.read();
    if (picture.isNull()) {
        image->clear();
        image->setProperty(kSourceSize, QVariant());
        image->setProperty(kShownFile, QVariant());
        return false;
    }
    show(image, QPixmap::fromImage(picture), sourceSize.isValid() ? sourceSize : picture.size(), 0);
    return true;
}

// A picture file's bytes; nothing for one far too large to be ours, or for
// anything but a regular file (a FIFO would hold the window).
QByteArray pictureBytes(const QString& path)
{
    constexpr qsizetype kLargest = 64 * 1024 * 1024;
    const std::optional<QByteArray> bytes = RegularFile::read(path, kLargest + 1);
    return bytes && bytes->size() <= kLargest ? *bytes : QByteArray();
}

bool showBytes(QLabel* image, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return showRead(image, reader);
}
} // namespace

bool showPicture(QLabel* image, const QString& path)
{
    return showBytes(image, pictureBytes(path));
}

bool showPictureOnce(QLabel* image, const QString& path)
{
    // Reading and comparing the file costs little beside decoding it.
    const QByteArray bytes = pictureBytes(path);
    if (!bytes.isEmpty() && !image->pixmap().isNull() && image->property(kShownFile).toByteArray() == bytes)
        return true;
    const bool shown = showBytes(image, bytes);
    if (shown)
        image->setProperty(kShownFile, bytes);
    return shown;
}

QCursor handCursor()
{
    QPixmap hand = resourcePicture(QStringLiteral(":/res/hand.png"));
    if (hand.isNull())
        hand = resourcePicture(QStringLiteral(":/res/hand.cur"));
    if (hand.isNull())
        return QCursor(Qt::PointingHandCursor);
    // The picture is drawn larger than 32 pixels, so the hand stays sharp when zoomed.
    const int size = Zoom::pixels(32);
    if (hand.width() != size)
        hand = hand.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QCursor(hand, Zoom::pixels(13), Zoom::pixels(5));
}

void setButtonColour(QPushButton* button, const QString& backColour, const QString& disabledText)
{
    // A raised button in its own colour, sunken while pressed; disabled text greys.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: %1; color: black;"
        " border: %2px outset #909090; border-radius: %3px; }"
        "QPushButton:pressed { border-style: inset; }"
        "QPushButton:disabled { color: %4; }"
        "QPushButton:focus { border-color: #404040; }").arg(backColour).arg(line(2)).arg(line(3)).arg(disabledText));
}

QPushButton* button(QWidget* parent, const QString& objectName, const QString& caption,
                    const QString& backColour, const QFont& font)
{
    auto* b = new QPushButton(caption, parent);
    name(b, objectName);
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
    name(f, objectName);
    f->setFont(font);
    const QString decoration = font.underline() ? QStringLiteral("underline") : QStringLiteral("none");
    f->setStyleSheet(QStringLiteral(
        "QGroupBox#%1 { background-color: %2; border: %5px solid #808080;"
        " margin-top: 0px; padding-top: 0px; }"
        "QGroupBox#%1::title { subcontrol-origin: padding; subcontrol-position: top left;"
        " left: %6px; top: -%5px; color: %3; text-decoration: %4; background-color: %2; }")
        .arg(objectName, backColour, captionColour, decoration)
        .arg(line(1)).arg(line(6)));
    return f;
}

} // namespace Look
