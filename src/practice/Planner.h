#pragma once

#include <QList>

class LearnerModel;

// Chooses the next exercise k x d (k 1..10, d one of the ticked tables) from
// what the learner model says the child knows, in this order:
//  1. a fact answered wrong in this series comes back Repeat exercises later
//     (at the last exercise when the series ends sooner);
//  2. every other exercise (not the first), a fact never asked, spread over
//     the tables and multipliers least seen in this series, so that a child
//     without history soon shows what it knows;
//  3. a fact not yet known (KnownChance a day later) that was not asked in
//     this sitting, the weakest first;
//  4. a fact not yet known, asked in this sitting, about to slip (its
//     activation a little ahead below the fluent level);
//  5. any fact not yet known, the weakest first;
//  6. otherwise the known fact that will be weakest tomorrow: known facts come
//     back, but only when nothing else needs practice.
// A fact never asked also fills in where 3 to 5 find nothing. The two facts
// asked last are not asked again at once.
class Planner {
public:
    static constexpr int Repeat = 3;
    static constexpr int SeriesLength = 10;
    // A fact is known when the chance of a right, fluent answer a day later
    // is at least this.
    static constexpr double KnownChance = 0.9;
    // "A little ahead" for rule 2, in seconds.
    static constexpr double Lookahead = 15.0;
    static constexpr double Day = 24 * 3600.0;

    struct Fact {
        int k = 0;
        int d = 0;
        bool operator==(const Fact&) const = default;
    };
    struct Asked {
        int k = 0;
        int d = 0;
        bool right = false;
    };

    // seed varies the order of facts never asked (the same seed, the same order).
    Planner(const QList<int>& tables, unsigned seed = 0);

    // The next exercise, with the answers of the series so far (already in the
    // model) and the time now (seconds since the epoch).
    Fact next(const LearnerModel& model, const QList<Asked>& series, double now) const;

    // The facts asked whose chance of a right, fluent answer tomorrow is below
    // `below`, weakest first: what will come back often.
    QList<Fact> practised(const LearnerModel& model, double now, int count, double below = KnownChance) const;

    const QList<int>& tables() const { return m_tables; }

private:
    QList<Fact> m_facts;
    QList<int> m_tables;
    // For facts never asked: a fixed shuffled rank.
    QList<unsigned> m_rank;
};
