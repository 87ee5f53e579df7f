#pragma once

#include "practice/FactMemory.h"

#include <QList>

class LearnerModel;

// The tunable parts of the planner (see Planner below).
struct PlannerParameters {
    // The stability (days) practice aims at: a little above the day
    // that makes a fact known, so that it stays known.
    double targetDays = 3.0;
    // What a wrong answer to a fact not yet known is worth: the game shows
    // the right result, a study.
    double studyValue = 1.0;
    // The share of its gain a first right answer is worth (the fact was
    // known already: only the model learns something).
    double confirmValue = 0.2;
    // What making a fact known is worth, besides the way there.
    double finishValue = 1.0;
    // What a right, fluent answer is worth to a fact last answered slowly.
    double fluencyValue = 0.5;
    // The share of right answers aimed at, and how many right answers
    // short of it the series may be before a sure fact comes.
    double successAim = 0.75;
    double successSlack = 0.5;
    // Less gain for a fact by so much for every fact of its table and of
    // its multiplier asked in this series: series vary.
    double spread = 0.25;
    // Random tie-breaking: at most this is added to a fact's gain.
    double jitter = 0.02;
    // A fact the child is sure of: its chance of a right answer now at least
    // this (for a fact just shown, its chance tomorrow; for a fact never
    // asked, the chance that it knows it already).
    double sureChance = 0.8;
    // When there is no such fact: how much the chance counts against the gain.
    double sureWeight = 5.0;
    // How much the gain counts.
    double sureGain = 1.0;
    // More at random among them, so that not always the same ones come.
    double sureJitter = 0.3;
    // What keeping a known fact known is worth, against making one known.
    double keepValue = 0.1;
    // What asking a fact not yet known is worth: the chance that it is not
    // known, by this share when it was asked in this sitting already, plus
    // its gain towards the target stability by this weight.
    double sittingValue = 0.15;
    double gainWeight = 0.5;
    // At most this many exercises a series of the tables that have facts to
    // confirm for their diploma; the first confirmFree of them in any place,
    // the others only in the place of a fact that is worth little now.
    double confirmPerSeries = 2;
    double confirmFree = 0;
};

// Chooses the next exercise k x d (k 1..10, d one of the ticked tables) from
// what the learner model says the child knows. The goal is every fact known
// (see FactMemory) in as few exercises as may be, with the child right most
// of the time:
//  1. when the series goes badly (fewer right answers than three in four, by
//     more than half an answer), of the facts the child is sure to answer
//     right the one that gains most, or else the surest;
//  2. a fact answered wrong in this series comes back Repeat exercises later
//     (or at the last exercise);
//  3. when the fact 4. would choose is known already or was asked in this
//     sitting (worth little now), a fact to confirm for its table's diploma
//     (see PracticeSession::toConfirm), the one asked longest ago, while the
//     series has fewer than confirmPerSeries exercises of the tables with
//     such facts;
//  4. otherwise the fact most likely not known yet: for a fact asked, one
//     less the model's chance that it is known for good (knownChance); for a
//     fact never asked, one less the chance the child knows it already (by
//     its kind and its mirror d x k). A fact asked in this sitting counts
//     less (a repeat the same day shows little). A known fact comes last,
//     unless its chance of recall tomorrow fell below KnownChance: then its
//     gain towards the target stability brings it back (see gain()).
// No fact comes twice in a row or more than twice in a series, and facts that
// are easily mixed up (7 x 8 and 6 x 9, 6 x 8 and 7 x 8) are not asked one
// after the other, unless nothing else is left. Ties are broken at random, the
// same for the same child, day and answers.
class Planner {
public:
    static constexpr int Repeat = 3;
    static constexpr int SeriesLength = 10;
    static constexpr int MostPerSeries = 2;
    static constexpr double KnownChance = FactMemory::KnownChance;
    static constexpr double Day = FactMemory::Day;

    using Parameters = PlannerParameters;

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

    // seed: the child's own random ties.
    Planner(const QList<int>& tables, unsigned seed = 0, const Parameters& parameters = {});

    // The next exercise, with the answers of the series so far (already in the
    // model), the time now (seconds since the epoch) and the facts to confirm.
    Fact next(const LearnerModel& model, const QList<Asked>& series, double now,
              const QList<Fact>& confirm = {}) const;

    // The facts asked whose chance of recall tomorrow is below `below`,
    // weakest first, at most count of them: what will come back often.
    QList<Fact> practised(const LearnerModel& model, double now, int count, double below = KnownChance) const;
    // The facts of the ticked tables the model counts as known, by table then k.
    QList<Fact> known(const LearnerModel& model) const;
    // Facts whose last answer was right but slow, at most count of them.
    QList<Fact> slow(const LearnerModel& model, int count) const;

    // How sure the child is to answer k x d right: its chance of recall a day
    // from now (what it holds, not what it was just shown).
    static double sureness(const LearnerModel& model, const Fact& fact, double now);
    // What practising k x d now gains towards known (see above).
    double gain(const LearnerModel& model, const Fact& fact, double now) const;
    // What asking k x d now is worth: for a fact not known, the chance that
    // it is not known yet (asked in this sitting already, less); for a known
    // one, what keeping it known gains.
    double worth(const LearnerModel& model, const Fact& fact, double now) const;

    // Facts easily mixed up: the same fact in the other order; or, both
    // products 20 or more, one factor the same and the other one apart, or
    // products at most 2 apart (7 x 8 = 56, 6 x 9 = 54).
    static bool confusable(const Fact& a, const Fact& b);

    const QList<int>& tables() const { return m_tables; }

private:
    QList<Fact> m_facts;
    QList<int> m_tables;
    unsigned m_seed = 0;
    Parameters m_parameters;
};
