#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>

#include <optional>

// What a teacher chose for the whole class: the tables the die lands on and
// whether Slim oefenen is on. Kept in the class folder as a small text file of
// the PC and account it was chosen on (see ClassFolder):
//
//   # Tafix: de keuze voor de hele klas
//   gekozen=2027-01-08T14:30:00Z
//   tafels=2 3 7
//   slimoefenen=aan
//
// Of all such files the newest choice (by gekozen, which travels with the
// file, unlike its time stamp) holds. Every PC follows it from its next series;
// a setting made on the PC itself wins over it.
struct ClassChoice {
    QDateTime chosen; // UTC
    QList<int> tables; // ascending, 1..10, never empty
    bool slimOefenen = false;

    QByteArray toText() const;
    // Nothing when the text is not a whole choice (torn, or not one at all).
    static std::optional<ClassChoice> fromText(QByteArrayView text);

    bool operator==(const ClassChoice&) const = default;
};
