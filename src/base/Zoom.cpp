/*
 * Holds the program's one zoom factor and does the arithmetic around it. forScreen() computes a
 * factor that fits and asked() reads one from text, but neither stores it; pixels() uses what
 * setFactor() stored last, 1.0 until then.
 */
#include "base/Zoom.h"

#include "base/CommandLine.h"

#include <algorithm>
#include <cmath>

namespace Zoom {

namespace {
double current = 1.0;

std::optional<double> inRange(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= kSmallest && value <= kLargest))
        return std::nullopt;
    return value;
}
} // namespace

double factor()
{
    return current;
}

void setFactor(double factor)
{
    current = factor;
}

double forScreen(const QSize& available, bool panelsKnown)
{
    const QSize reserved = panelsKnown ? QSize(0, kTitleBar) : kUnknownPanels;
    const double across = double(available.width() - reserved.width()) / kPlayArea.width();
    const double down = double(available.height() - reserved.height()) / kPlayArea.height();
    // On 1920 x 1080 with known panels, across is 2.4 and down is 1040 / 560, so about 1.857 wins.
    return std::max(1.0, std::min(across, down));
}

std::optional<double> asked(const QStringList& arguments, const QString& environment)
{
    // The first factor given decides, even one out of range.
    const QStringList given = CommandLine::values(arguments, QStringLiteral("zoom"));
    if (!given.isEmpty())
        return inRange(given.first());
    if (!environment.isEmpty())
        return inRange(environment);
    return std::nullopt;
}

int pixels(double designPixels)
{
    return int(std::lround(designPixels * current));
}

} // namespace Zoom
