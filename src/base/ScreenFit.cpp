/*
 * Shrinks a wanted size to the available area less its frame margins and centres it there.
 */
#include "base/ScreenFit.h"

#include <algorithm>

namespace ScreenFit {

QRect centred(const QSize& wanted, const QRect& available, const QMargins& frame)
{
    const QRect inside = available.marginsRemoved(frame);
    // The inner max keeps the upper bound at 1 or more, as std::clamp requires, when the margins
    // leave no room.
    const int width = std::clamp(wanted.width(), 1, std::max(1, inside.width()));
    const int height = std::clamp(wanted.height(), 1, std::max(1, inside.height()));
    return QRect(inside.left() + (inside.width() - width) / 2, inside.top() + (inside.height() - height) / 2,
                 width, height);
}

} // namespace ScreenFit
