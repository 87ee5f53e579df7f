#pragma once

#include "base/Zoom.h"

#include <QString>

namespace Algemeen {

// The application title, part of several captions and message titles.
inline const QString AppTitle = QStringLiteral("Tafix");

// The player's name, set once at start-up; "vriendje" when nothing was typed.
extern QString strNaam;
// The most characters the name box takes, as its prompt says.
constexpr int MaxNameLength = 15;

// Places and sizes are given in twips: this many to a pixel at a zoom of 1.
inline constexpr int TwipsPerPixel = 15;

// Converts a place or size in twips to pixels.
inline int twips(int n) { return Zoom::pixels(n / double(TwipsPerPixel)); }

} // namespace Algemeen

using Algemeen::twips;
