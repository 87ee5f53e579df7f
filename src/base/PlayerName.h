#pragma once

#include <QString>
#include <QtGlobal>

// How a typed player name is kept in the game's files: the score file and the
// history hold the same name for the same child.
namespace PlayerName {

// Names longer than this are shortened, so that a score-file record always
// fits its line and reads back whole.
inline constexpr qsizetype MaxLength = 200;

// A name as the files can hold it: a double quote becomes a single quote,
// control characters (CR, LF, tab, ...) become spaces, a lone surrogate
// becomes U+FFFD, and the name is cut at MaxLength characters without
// splitting a surrogate pair.
QString stored(const QString& name);

} // namespace PlayerName
