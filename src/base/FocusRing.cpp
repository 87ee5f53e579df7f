/*
 * Draws a ring around the focused control with a single QFocusFrame that moves from control to
 * control. The application's focusChanged signal drives it: the handler makes the ring when there
 * is none and hands it the newly focused widget. The ring's own style sets its margins and cuts
 * out its middle, and paintEvent fills what is left.
 */
#include "base/FocusRing.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOption>

namespace {

// The ring's own measurements; every other widget keeps the style's.
class RingStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return FocusRing::kWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        switch (hint) {
        case SH_FocusFrame_AboveWidget:
            // Above everything in the window, so a frame around the control
            // cannot cut the ring off.
            return 1;
        // Only the border stays in the mask, so the control underneath remains visible. A control
        // of 100 by 30 gets a frame of 108 by 38, of which the outer 4 pixels on each side are
        // kept.
        case SH_FocusFrame_Mask:
            if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData); mask && widget) {
                const QRect outer = widget->rect();
                const int w = FocusRing::kWidth;
                mask->region = QRegion(outer) - QRegion(outer.adjusted(w, w, -w, -w));
            }
            return 1;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }
};

QPointer<FocusRing> shown;

// setStyle does not take ownership, so the application object owns the style. The QPointer turns
// null when that object goes, and the next call makes a new style.
RingStyle* ringStyle()
{
    static QPointer<RingStyle> style;
    if (!style) {
        style = new RingStyle;
        style->setParent(qApp);
    }
    return style;
}

bool takesTheRing(const QWidget* widget)
{
    return widget && !widget->isWindow() && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

FocusRing::FocusRing(QWidget* parent) : QFocusFrame(parent)
{
    setObjectName(QStringLiteral("focusRing"));
    setStyle(ringStyle());
}

void FocusRing::follow()
{
    static bool following = false;
    if (following)
        return;
    following = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        // When the focus leaves the application, now is null and the ring stays with its last
        // control.
        if (!takesTheRing(now))
            return;
        // A window that closes takes the ring with it; the next one gets a new ring.
        if (!shown)
            shown = new FocusRing(now->parentWidget());
        shown->setWidget(now);
    });
}

FocusRing* FocusRing::current()
{
    return shown && shown->widget() && shown->isVisible() ? shown.data() : nullptr;
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(outer, Qt::white);
    // With a width of 4 and a band of 2 the halo is 1: one white pixel, two black, one white. The
    // last fill also covers the middle, which the mask removes.
    const int halo = (kWidth - kBand) / 2;
    const QRect band = outer.adjusted(halo, halo, -halo, -halo);
    painter.fillRect(band, Qt::black);
    painter.fillRect(band.adjusted(kBand, kBand, -kBand, -kBand), Qt::white);
}
