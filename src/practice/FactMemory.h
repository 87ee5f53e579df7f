#pragma once

#include "history/SeriesRecord.h"

// What the child's memory holds of one fact k x d, as a stability and the
// time of the last practice (the memory model of FSRS: Ye, Su & Cao 2022,
// "A stochastic shortest path algorithm for optimizing spaced repetition
// scheduling", and Ye 2023, FSRS 4.5).
//
//   R(t)  = 1 / (1 + t / (9 S))     the chance of recall t days after the last
//                                   practice; S is the number of days until it
//                                   falls to 0.9
//
// so a fact is known, the chance of recall a day after its last practice at
// least 0.9, exactly when S >= 1 day and its last answer was right and fluent.
// Every answer changes S by its grade: wrong, right but slow, right, right and
// fast. A right answer gains most when the fact was nearly forgotten (the
// spacing effect), little when it was asked a minute ago. The whole history of
// a fact lives on in S, so long spaced practice builds lasting strength.
class FactMemory {
public:
    // A right answer within this time counts as fluent.
    static constexpr int FluentMs = SeriesRecord::FluentMs;
    // A fact is known when its chance of recall a day after its last practice
    // is at least this.
    static constexpr double KnownChance = 0.9;
    static constexpr double Day = 24 * 3600.0;

    enum class Grade { Wrong, Slow, Right, Fast };

    // The fitted parts of the child that every fact of it shares.
    struct Child {
        double forgetting = 0; // ln of the factor on every stability: < 0 forgets faster
    };

    double stability() const { return m_stability; }
    // The time of the last answer (seconds since the epoch), 0 for none.
    double last() const { return m_last; }
    bool seen() const { return m_answers > 0; }
    int answers() const { return m_answers; }
    bool lastRight() const { return m_lastGrade != Grade::Wrong; }
    bool lastFluent() const { return m_lastGrade == Grade::Right || m_lastGrade == Grade::Fast; }

    // The stability in days with the child's own rate of forgetting.
    double effectiveStability(const Child& child) const;
    // The chance of recall at time t (seconds), 0 for a fact never asked.
    double recall(double t, const Child& child) const;
    // Known: a chance of recall of at least KnownChance a day after the last
    // practice, and the last answer right and fluent.
    bool known(const Child& child) const;

    static double recallAfter(double days, double stability);

    void setState(double stability, double last, int answers, Grade grade);
    Grade lastGrade() const { return m_lastGrade; }

    // What the answers show besides the stability: the evidence that the
    // fact is known for good (see LearnerModel::knownChance).
    struct Evidence {
        int days = 0;          // days (sittings hours apart) it was asked on
        int streak = 0;        // the latest of them in a row whose first answer was right and fluent
        int wrong = 0;         // wrong answers in all
        bool firstRight = false;
        double firstSeconds = 0; // the first answer's time above the child's fixed time
        bool dayRight = false;   // the first answer of the latest day
        double daySeconds = 0;
        double dayGap = 0;       // days since the answer before it
        bool wrongToday = false; // a wrong answer on the latest day
    };
    const Evidence& evidence() const { return m_evidence; }
    Evidence& evidence() { return m_evidence; }

private:
    Evidence m_evidence;
    double m_stability = 0;
    double m_last = 0;
    int m_answers = 0;
    Grade m_lastGrade = Grade::Wrong;
};
