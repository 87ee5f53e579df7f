#include "help/frmHelp.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Language.h"
#include "base/Look.h"
#include "base/ModalHint.h"
#include "base/Services.h"
#include "base/WindowButtons.h"
#include "base/Zoom.h"
#include "help/HelpScroll.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kStepMs = 100;

// A text buffer as dense as the screen, so 12 points look as they do in a
// window. It has the surface's own pixels; drawing on it is in pixels of the
// design once its pixel ratio is set, so the scroll keeps its arithmetic at
// every zoom and the text stays sharp.
QImage makeBuffer(const QWidget* surface, int dpi, const QColor& fill)
{
    QImage image(surface->size() * surface->devicePixelRatioF(), QImage::Format_RGB32);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(fill);
    return image;
}

} // namespace

frmHelp::frmHelp(const Services& services, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_folders(services.folders),
      m_font(Look::designFont(12, true))
{
    setAttribute(Qt::WA_DeleteOnClose);
    WindowButtons::keepToItsOwn(this);
    // Centred on the game on mutter's Wayland too, as other compositors do.
    ModalHint::placeOnOwner(this);
    Look::name(this, QStringLiteral("frmHelp"));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setFixedSize(twips(8415), twips(4920));

    picEinde = new QWidget(this);
    Look::name(picEinde, QStringLiteral("picEinde"));
    // The scrolling text is drawn, not shown by a label: assistive technology
    // reads it from here, line by line.
    Accessibility::setText(picEinde, QString());
    Look::setBackground(picEinde, QStringLiteral("#000000"));
    Look::place(picEinde, 0, 0, 8415, 4215);
    picEinde->setAttribute(Qt::WA_OpaquePaintEvent);
    picEinde->installEventFilter(this);
    // The keyboard reads the text line by line here, as it rises; no click
    // gives it the focus, so the mouse works as it always has.
    picEinde->setFocusPolicy(Qt::TabFocus);

    const int dpi = picEinde->logicalDpiY();
    m_ratio = Zoom::factor() * picEinde->devicePixelRatioF();
    picBuffer = makeBuffer(picEinde, dpi, QColor("#000000"));
    picBuffer.setDevicePixelRatio(m_ratio);
    picBackBuffer = makeBuffer(picEinde, dpi, QColor("#C0C0C0"));

    cmdEinde = Look::button(this, QStringLiteral("cmdEinde"), tr("Sluiten"),
                            QStringLiteral("#00FFFF"), Look::font(15.75));
    Look::place(cmdEinde, 3720, 4320, 1215, 495);
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    tmrVeld = new QTimer(this);
    tmrVeld->setObjectName(QStringLiteral("tmrVeld"));
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    // Placed once: a window the child moved stays where it was put.
    move(twips(3000), twips(2400));
    Form_Load();
    picEinde->setFocus();
}

QSize frmHelp::frameSize() const
{
    return picBuffer.deviceIndependentSize().toSize();
}

int frmHelp::lineSpacing() const
{
    return m_font.pointSize() + HelpScroll::kLineGap;
}

void frmHelp::Form_Load()
{
    setWindowTitle(tr("  UITLEG  bij  %1.").arg(Algemeen::AppTitle));

    // The window keeps its last picture until the next step.
    m_shown = picBuffer;
    m_frozen = true;
    // Giving the text buffer its black background wipes it.
    picBuffer.fill(QColor("#000000"));
    m_drawn = QRegion(picBuffer.rect());

    // The text of the language in use; Dutch where there is none.
    const QString helpFile = Language::existing(m_folders.inApplication(QStringLiteral("Data/Help.txt")));
    m_lines = HelpScroll::readHelpText(helpFile);
    Accessibility::setText(picEinde, m_lines.join(QLatin1Char('\n')));
    measureLines();
    m_offset = frameSize().height();

    // The gradient is laid out on the surface's own pixel rows.
    picBackBuffer.setDevicePixelRatio(1.0);
    HelpScroll::TekenAchtergrond(picBackBuffer);
    picBackBuffer.setDevicePixelRatio(m_ratio);

    tmrVeld->setInterval(kStepMs);
    tmrVeld->start();
    // Without a text no pass ever ends: the window can be closed at once.
    cmdEinde->setVisible(m_lines.isEmpty());
}

void frmHelp::measureLines()
{
    const QFontMetricsF metrics(m_font, &picBuffer);
    m_widths.clear();
    m_widths.reserve(m_lines.size());
    m_ink.clear();
    m_ink.reserve(m_lines.size());
    for (const QString& line : m_lines) {
        m_widths.push_back(metrics.horizontalAdvance(line));
        m_ink.push_back(metrics.boundingRect(line) | QRectF(0, -metrics.ascent(), m_widths.back(), metrics.height()));
    }
}

void frmHelp::drawLine(QPainter& painter, int i, int y, qreal ascent, const QColor& colour)
{
    // The line's top lies at y; centred, and cut off at both sides when wider.
    const QPointF start(frameSize().width() / 2.0 - m_widths[i - 1] / 2.0, y + ascent);
    painter.setPen(colour);
    painter.drawText(start, m_lines[i - 1]);
    // In the buffer's own pixels, with a pixel to spare for the smoothing.
    const QRectF ink = m_ink[i - 1].translated(start);
    const QRect pixels = QRectF(ink.topLeft() * m_ratio, ink.size() * m_ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    m_drawn += pixels & picBuffer.rect();
}

void frmHelp::wipeDrawn()
{
    const qsizetype pixelBytes = sizeof(QRgb);
    for (const QRect& rect : m_drawn) {
        for (int row = rect.top(); row <= rect.bottom(); ++row) {
            std::memcpy(picBuffer.scanLine(row) + rect.left() * pixelBytes,
                        picBackBuffer.constScanLine(row) + rect.left() * pixelBytes, rect.width() * pixelBytes);
        }
    }
    m_drawn = QRegion();
}

void frmHelp::tmrVeld_Timer()
{
    const int count = lineCount();
    const int fontSize = m_font.pointSize();

    // The last line having gone by, the text starts again; the window keeps
    // its last picture until the new pass begins.
    if (count > 0 && HelpScroll::passEnds(HelpScroll::lineY(fontSize, count, m_offset), count, count)) {
        tmrVeld->stop();
        Form_Load();
        cmdEinde->show();
        --m_offset;
        return;
    }

    // Each frame starts from the gradient. Only the text moves, so only what
    // the last frame drew is wiped, and only that and the new text is shown
    // again: a step costs as much as the text in view, not the whole window.
    m_frozen = false;
    m_shown = QImage();
    QRegion changed = m_drawn;
    wipeDrawn();

    const int spacing = lineSpacing();
    const int height = frameSize().height();
    QPainter painter(&picBuffer);
    painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, &picBuffer);
    const int lineHeight = int(std::ceil(metrics.height()));
    // Only the lines that reach into the buffer are drawn; the rest would be
    // clipped whole, which keeps a long text cheap.
    const int firstSeen = int(std::floor(double(-lineHeight - m_offset) / spacing)) + 1;
    const int lastSeen = int(std::ceil(double(height - m_offset) / spacing)) - 1;
    for (int i = std::max(1, firstSeen); i <= std::min(lastSeen, count); ++i) {
        const int y = HelpScroll::lineY(fontSize, i, m_offset);
        drawLine(painter, i, y, metrics.ascent(), HelpScroll::textColour(y));
    }
    painter.end();

    changed += m_drawn;
    // The surface's pixels to the window's.
    const qreal perPixel = picEinde->devicePixelRatioF();
    QRegion shown;
    for (const QRect& rect : changed)
        shown += QRectF(QPointF(rect.topLeft()) / perPixel, QSizeF(rect.size()) / perPixel).toAlignedRect();
    picEinde->update(shown);
    --m_offset;
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld->stop();
    // Closed from the keyboard, the keyboard goes back to the game.
    const bool wasActive = isActiveWindow();
    m_closedByButton = true;
    close();
    if (wasActive && parentWidget() && parentWidget()->isVisible())
        parentWidget()->activateWindow();
}

void frmHelp::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the window at any time, also before "Sluiten" shows.
    if (event->key() == Qt::Key_Escape) {
        cmdEinde_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHelp::moveReadingPoint(int key)
{
    const QString text = Accessibility::text(picEinde);
    const int here = Accessibility::caret(picEinde);
    int line = int(QStringView(text).left(here).count(QLatin1Char('\n')));
    const int last = int(text.count(QLatin1Char('\n')));
    switch (key) {
    case Qt::Key_Up: --line; break;
    case Qt::Key_Down: ++line; break;
    case Qt::Key_PageUp: line -= 10; break;
    case Qt::Key_PageDown: line += 10; break;
    case Qt::Key_Home: line = 0; break;
    case Qt::Key_End: line = last; break;
    default: return;
    }
    line = std::clamp(line, 0, last);
    int offset = 0;
    for (int i = 0; i < line; ++i)
        offset = int(text.indexOf(QLatin1Char('\n'), offset)) + 1;
    Accessibility::setCaret(picEinde, offset);
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // A title bar may offer a close button (Qt draws its own on Wayland), and
    // the desktop a close key; neither ends the first pass. "Sluiten", which
    // the game also presses when it closes its help windows, always does.
    if (!m_closedByButton && !cmdEinde->isVisibleTo(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picEinde && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown
            || key == Qt::Key_Home || key == Qt::Key_End) {
            moveReadingPoint(key);
            return true;
        }
    }
    if (watched == picEinde && event->type() == QEvent::Paint) {
        QPainter painter(picEinde);
        // Pixel for pixel: the frame has as many pixels as the surface.
        painter.drawImage(QRectF(picEinde->rect()), currentFrame());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
