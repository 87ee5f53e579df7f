#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The top-10 table: three parallel arrays with the index range 0..10. Index 0
// is never used; entry 1 is the best. The three values of an entry always move
// together.
class ScoreTable {
public:
    static constexpr int Size = 10;

    std::array<QString, Size + 1> strNamen{};
    std::array<double, Size + 1> dblScores{};
    std::array<double, Size + 1> dblNiveaus{};

    // Inserts the entry below all entries with the same whole score. A score not
    // greater than entry 10 leaves the table as it is.
    void VoegScoreToe(const QString& name, double score, double level);

    // The line of entry i (1..10) in the list of the scores window; empty
    // for any other i.
    QString listingLine(int i) const;
    // The ten listing lines, entry 1 first.
    QStringList listing() const;
    // Entry i (1..10) as a screen reader says it, without the columns the
    // legend explains: "1. Sam, score 10, niveau 1"; a free place is "3.".
    QString spokenLine(int i) const;

    // A number as the file and the list show it: a whole number without a
    // decimal point, a fraction with a full stop and no trailing zeros.
    static QString numberText(double value);

    bool operator==(const ScoreTable&) const = default;
};
