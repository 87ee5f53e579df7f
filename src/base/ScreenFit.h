#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a window of a wanted size goes on a screen. Plain arithmetic.
namespace ScreenFit {

// The window's inside, so that with its frame (title bar and borders) it is
// no larger than the screen's free area and centred on it.
QRect centred(const QSize& wanted, const QRect& available, const QMargins& frame);

} // namespace ScreenFit
