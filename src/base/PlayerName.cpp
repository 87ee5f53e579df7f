/*
 * Copies a typed name one UTF-16 unit at a time, swapping what the game's files can't hold.
 */
#include "base/PlayerName.h"

#include <algorithm>

namespace PlayerName {

QString stored(const QString& name)
{
    QString stored;
    stored.reserve(std::min(name.size(), MaxLength));
    for (qsizetype i = 0; i < name.size() && stored.size() < MaxLength; ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            // With 199 units stored, a pair would make 201, so the name ends at 199.
            if (stored.size() + 2 > MaxLength)
                break;
            stored += c;
            // Steps past the low half, which the next round would otherwise replace as a lone
            // surrogate.
            stored += name[++i];
        } else if (c.isSurrogate()) {
            stored += QChar(QChar::ReplacementCharacter);
        } else if (c == QLatin1Char('"')) {
            // The score file's format has no escape for a double quote.
            stored += QLatin1Char('\'');
        } else if (c.category() == QChar::Other_Control) {
            stored += QLatin1Char(' ');
        } else {
            stored += c;
        }
    }
    return stored;
}

} // namespace PlayerName
