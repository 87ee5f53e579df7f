#pragma once

#include <QString>

namespace Algemeen {

// The application title, part of several captions and message titles.
inline const QString AppTitle = QStringLiteral("Tafix");

// The player's name, set once at start-up; "vriendje" when nothing was typed.
extern QString strNaam;

// Converts a place or size in twips to pixels (15 twips to a pixel).
constexpr int twips(int n) { return n / 15; }

} // namespace Algemeen

using Algemeen::twips;
