#include "help/frmHelp.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Look.h"
#include "base/Services.h"
#include "base/WindowButtons.h"
#include "base/Zoom.h"
#include "help/HelpScroll.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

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
    Look::name(this, QStringLiteral("frmHelp"));
    Look::setBackground(this, QStringLiteral("#E0E0E0"));
    setFixedSize(twips(8415), twips(4920));

    picEinde = new QWidget(this);
    Look::name(picEinde, QStringLiteral("picEinde"));
    // The scrolling text is drawn, not shown by a label: assistive technology
    // reads it whole from here.
    Accessibility::setText(picEinde, QString());
    Look::setBackground(picEinde, QStringLiteral("#000000"));
    Look::place(picEinde, 0, 0, 8415, 4215);
    picEinde->setAttribute(Qt::WA_OpaquePaintEvent);
    picEinde->installEventFilter(this);

    const int dpi = picEinde->logicalDpiY();
    m_ratio = Zoom::factor() * picEinde->devicePixelRatioF();
    picBuffer = makeBuffer(picEinde, dpi, QColor("#000000"));
    picBuffer.setDevicePixelRatio(m_ratio);
    picBackBuffer = makeBuffer(picEinde, dpi, QColor("#C0C0C0"));
    m_shown = makeBuffer(picEinde, dpi, QColor("#000000"));

    cmdEinde = Look::button(this, QStringLiteral("cmdEinde"), QStringLiteral("Sluiten"),
                            QStringLiteral("#00FFFF"), Look::font(15.75));
    Look::place(cmdEinde, 3720, 4320, 1215, 495);
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    tmrVeld = new QTimer(this);
    tmrVeld->setObjectName(QStringLiteral("tmrVeld"));
    connect(tmrVeld, &QTimer::timeout, this, &frmHelp::tmrVeld_Timer);

    // Placed once: a window the child moved stays where it was put.
    move(twips(3000), twips(2400));
    Form_Load();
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
    setWindowTitle(QStringLiteral("  UITLEG  bij  ") + Algemeen::AppTitle + QStringLiteral("."));

    // Giving the text buffer its black background wipes it.
    picBuffer.fill(QColor("#000000"));

    m_lines = HelpScroll::readHelpText(m_folders.inApplication(QStringLiteral("Data/Help.txt")));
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
    for (const QString& line : m_lines)
        m_widths.push_back(metrics.horizontalAdvance(line));
}

void frmHelp::drawLine(const QString& text, qreal width, int y, const QColor& colour)
{
    QPainter painter(&picBuffer);
    painter.setFont(m_font);
    painter.setPen(colour);
    // The line's top lies at y; centred, and cut off at both sides when wider.
    const qreal x = frameSize().width() / 2.0 - width / 2.0;
    painter.drawText(QPointF(x, y + QFontMetricsF(m_font, &picBuffer).ascent()), text);
}

void frmHelp::tmrVeld_Timer()
{
    picBuffer = picBackBuffer.copy();
    picBuffer.setDevicePixelRatio(m_ratio);

    const int count = lineCount();
    const int fontSize = m_font.pointSize();
    const int spacing = lineSpacing();
    const int height = frameSize().height();
    const int lineHeight = int(std::ceil(QFontMetricsF(m_font, &picBuffer).height()));

    // Only the lines that reach into the buffer are drawn; the rest would be
    // clipped whole, which keeps a long text cheap.
    const int firstSeen = int(std::floor(double(-lineHeight - m_offset) / spacing)) + 1;
    const int lastSeen = int(std::ceil(double(height - m_offset) / spacing)) - 1;
    for (int i = std::max(1, firstSeen); i <= std::min(lastSeen, count - 1); ++i) {
        const int y = HelpScroll::lineY(fontSize, i, m_offset);
        drawLine(m_lines[i - 1], m_widths[i - 1], y, HelpScroll::textColour(y));
    }

    // The last line comes last, with the end of the pass checked just before it.
    bool passEnded = false;
    if (count > 0) {
        const int y = HelpScroll::lineY(fontSize, count, m_offset);
        const QColor colour = HelpScroll::textColour(y);
        QString text = m_lines[count - 1];
        qreal width = m_widths[count - 1];
        if (HelpScroll::passEnds(y, count, count)) {
            passEnded = true;
            tmrVeld->stop();
            Form_Load();
            cmdEinde->show();
            // The table entry may hold the reloaded text by now.
            if (count <= lineCount()) {
                text = m_lines[count - 1];
                width = m_widths[count - 1];
            }
        }
        if (y + lineHeight > 0 && y < height)
            drawLine(text, width, y, colour);
    }

    // The frame that ends a pass lies on the reloaded, still black buffer:
    // the window keeps its last picture until the new pass begins.
    if (!passEnded) {
        m_shown = picBuffer;
        picEinde->update();
    }
    --m_offset;
}

void frmHelp::cmdEinde_Click()
{
    tmrVeld->stop();
    m_sluiten = true;
    close();
}

void frmHelp::closeEvent(QCloseEvent* event)
{
    // A title bar may offer a close button (Qt draws its own on Wayland), and
    // the desktop a close key; neither ends the first pass. "Sluiten", which
    // the game also presses when it closes its help windows, always does.
    if (!m_sluiten && !cmdEinde->isVisibleTo(this)) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

bool frmHelp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picEinde && event->type() == QEvent::Paint) {
        QPainter painter(picEinde);
        // Pixel for pixel: the frame has as many pixels as the surface.
        painter.drawImage(QRectF(picEinde->rect()), m_shown);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
