/*
 * Stands between the widgets and the base style: pixelMetric scales the base style's own value,
 * while standardIcon swaps two message box pictures and passes other requests on.
 */
#include "base/ZoomStyle.h"

#include <QIcon>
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
    // A size of 13 at factor 1.5 gives 19.5, rounded to 20.
    return std::max(1, qRound(base * m_factor));
}

QIcon ZoomStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon == SP_MessageBoxInformation)
        return QIcon(QStringLiteral(":/res/msg-info.png"));
    if (icon == SP_MessageBoxWarning)
        return QIcon(QStringLiteral(":/res/msg-warning.png"));
    return QProxyStyle::standardIcon(icon, option, widget);
}
