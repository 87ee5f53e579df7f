/*
 * Judges how readable drawn text is from a rendered picture: the pixels of a region are tallied to
 * find its background, and the colour furthest from that background is picked by comparing
 * luminances.
 */
#include "Contrast.h"

#include <QHash>
#include <QImage>
#include <QRect>

#include <cmath>

namespace {
double channel(double c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21, in either
    // argument order.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

AreaColours areaColours(const QImage& image, const QRect& area)
{
    QHash<QRgb, int> counts;
    // Clipping keeps pixel() within the image; with no overlap the loops do not run and both
    // colours stay invalid.
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    }
    AreaColours result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.background = QColor(it.key());
        }
    }
    result.strongest = result.background;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (contrastRatio(QColor(it.key()), result.background) > contrastRatio(result.strongest, result.background))
            result.strongest = QColor(it.key());
    }
    return result;
}
