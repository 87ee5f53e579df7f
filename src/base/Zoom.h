#pragma once

// One zoom factor for the whole program. The windows are laid out for an
// 800 x 600 screen; the factor scales every place, size, font and line so the
// main window's play area fills today's screens. Plain arithmetic, no widgets.

#include <QSize>
#include <QStringList>

#include <optional>

namespace Zoom {

// The main window's play area at a factor of 1 (12000 x 8400 twips), toolbar included.
inline constexpr QSize kPlayArea{800, 560};
// Room left above the play area for the main window's title bar, as the
// design left it on an 800 x 600 screen.
inline constexpr int kTitleBar = 40;
// Where the window system reports the whole screen as free (Wayland: a
// client cannot know the panels), room kept for a panel or dock and for a
// title bar the program may have to draw itself, with its border: GNOME's top
// bar and Qt's own title bar take 65 pixels, a Plasma panel with a title bar
// up to about 90.
inline constexpr QSize kUnknownPanels{80, 110};
// Factors a parent may choose; anything else is ignored.
inline constexpr double kSmallest = 0.5;
inline constexpr double kLargest = 6.0;

double factor();
void setFactor(double factor);

// The factor for a screen's available area (in Qt's pixels): the largest at
// which the play area and a title bar fit without changing shape, never below 1.
// panelsKnown: false when the available area is only the screen's size, with
// no word on panels; the room for unknown panels is then kept free as well.
double forScreen(const QSize& available, bool panelsKnown = true);

// A factor asked for with "--zoom 1.5" or "--zoom=1.5" on the command line,
// else by the environment variable's value; nothing if neither gives one in range.
std::optional<double> asked(const QStringList& arguments, const QString& environment);

// A length in pixels of the design, at the current factor.
int pixels(double designPixels);

} // namespace Zoom
