#include "anim/AnimScreen.h"

#include "anim/ServerPictures.h"
#include "base/Accessibility.h"

#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QWindow>

namespace {

// The smallest rectangle holding every pixel in which a and b differ.
QRect differing(const QImage& a, const QImage& b)
{
    int left = a.width(), right = -1, top = a.height(), bottom = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (rowA[x] == rowB[x])
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect toWidget(const QRect& pixels, qreal ratio)
{
    if (pixels.isEmpty())
        return {};
    // A partly covered pixel of the widget is repainted whole.
    return QRectF(pixels.left() / ratio, pixels.top() / ratio, pixels.width() / ratio, pixels.height() / ratio)
        .toAlignedRect();
}

} // namespace

AnimScreen::AnimScreen(const std::vector<QLabel*>& elements, QWidget* parent)
    : QWidget(parent), m_element0(elements.front())
{
    setObjectName(QStringLiteral("imgAnimGifScherm"));
    Accessibility::leaveOut(this);
    // Clicks reach the elements below, as before.
    setAttribute(Qt::WA_TransparentForMouseEvents);

    QRect place;
    for (const QLabel* element : elements)
        place |= element->geometry();
    setGeometry(place);

    // Drawn as Qt draws the stacked labels: each picture over its element's
    // rectangle, the later over the earlier.
    const qreal ratio = m_element0->devicePixelRatioF();
    QImage shown(place.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    shown.setDevicePixelRatio(ratio);
    shown.fill(Qt::transparent);
    std::vector<QImage> images;
    images.reserve(elements.size());
    for (const QLabel* element : elements) {
        if (!element->pixmap().isNull()) {
            QPainter painter(&shown);
            painter.drawPixmap(element->geometry().translated(-place.topLeft()), element->pixmap());
        }
        images.push_back(shown.copy());
    }
    for (std::size_t k = 0; k < images.size(); ++k) {
        const QImage& before = images[k == 0 ? images.size() - 1 : k - 1];
        m_changed.push_back(toWidget(differing(before, images[k]), ratio));
        m_steps.push_back(QPixmap::fromImage(images[k]));
    }

    m_element0->installEventFilter(this);
    raise();
    show();
}

AnimScreen::~AnimScreen() = default;

void AnimScreen::showStep(int step)
{
    if (step < 0 || step >= int(m_steps.size()) || step == m_step)
        return;
    const bool next = step == (m_step + 1) % int(m_steps.size());
    m_step = step;
    if (throughServer())
        m_server->show(std::size_t(step), devicePixels(next ? m_changed[std::size_t(step)] : rect()));
    else if (next)
        update(m_changed[std::size_t(step)]);
    else
        update();
}

bool AnimScreen::throughServer()
{
    // Started by the first step shown on screen, not at load.
    if (!m_serverTried && isVisible()) {
        m_serverTried = true;
        m_server = ServerPictures::forWindow(this);
        if (m_server) {
            // Shown again, the window gets what Qt painted last, perhaps an older step.
            windowHandle()->installEventFilter(this);
            refresh();
        }
    }
    return m_server && !m_server->isEmpty();
}

void AnimScreen::refresh()
{
    m_refreshQueued = false;
    if (!m_server)
        return;
    const qreal ratio = m_steps.front().devicePixelRatio();
    // On a screen of another scale the pictures would be copied at the wrong
    // size; Qt scales them when it paints.
    if (!qFuzzyCompare(ratio, devicePixelRatioF())) {
        m_server.reset();
        update();
        return;
    }
    QImage beneath(m_steps.front().size(), QImage::Format_ARGB32_Premultiplied);
    beneath.setDevicePixelRatio(ratio);
    beneath.fill(Qt::black);
    m_capturing = true;
    parentWidget()->render(&beneath, QPoint(), QRegion(geometry()),
                           QWidget::DrawWindowBackground | QWidget::DrawChildren);
    m_capturing = false;
    // One at a time: the program never holds them all.
    m_server->clear();
    bool kept = true;
    for (std::size_t k = 0; kept && k < m_steps.size(); ++k) {
        QImage picture = beneath.copy();
        QPainter(&picture).drawPixmap(0, 0, m_steps[k]);
        kept = m_server->add(picture);
    }
    if (kept) {
        m_server->show(std::size_t(m_step), devicePixels(rect()));
        return;
    }
    // The server could not keep them: Qt paints, from now on.
    m_server.reset();
    update();
}

void AnimScreen::queueRefresh()
{
    if (!m_server || m_refreshQueued)
        return;
    m_refreshQueued = true;
    QMetaObject::invokeMethod(this, &AnimScreen::refresh, Qt::QueuedConnection);
}

QRect AnimScreen::devicePixels(const QRect& part) const
{
    return toWidget(part, 1.0 / m_steps.front().devicePixelRatio()) & QRect(QPoint(), m_steps.front().size());
}

void AnimScreen::paintEvent(QPaintEvent* event)
{
    // Qt clips the painting to the region asked for.
    Q_UNUSED(event);
    if (m_capturing)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_steps[std::size_t(m_step)]);
    queueRefresh();
}

bool AnimScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Element 0's picture is part of every step already.
    if (watched == m_element0 && event->type() == QEvent::Paint)
        return true;
    if (m_server && watched == windowHandle() && event->type() == QEvent::Expose)
        queueRefresh();
    return QWidget::eventFilter(watched, event);
}
