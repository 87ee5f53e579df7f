#include "app/ZoomStyle.h"

#include <QtMath>

ZoomStyle::ZoomStyle(double factor) : m_factor(factor)
{
}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // Negative values mean "no limit" or "not set"; they stay as they are.
    if (base <= 0)
        return base;
    return std::max(1, qRound(base * m_factor));
}
