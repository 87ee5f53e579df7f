#pragma once

#include <QColor>

class QImage;
class QRect;

// The contrast ratio of two colours as WCAG 2 defines it: 1 to 21, where
// 4.5 is the least that normal text needs.
double contrastRatio(const QColor& a, const QColor& b);

// The background of an area of a picture (its most frequent colour) and
// the drawn colour that stands out most against it.
struct AreaColours {
    QColor background;
    QColor strongest;
};
AreaColours areaColours(const QImage& image, const QRect& area);
