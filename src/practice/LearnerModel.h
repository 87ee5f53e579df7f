#pragma once

#include "practice/FactMemory.h"

#include <QList>
#include <QString>

#include <array>

struct SeriesRecord;

// The tunable parts of the learner model (see LearnerModel below).
struct LearnerParameters {
    // Difficulty (1 easy .. 10 hard) of each kind before any answer.
    double difficulty[3] = {3.0, 5.0, 7.0};
    // The chance that a child knows a fact of each kind before it was asked.
    double priorChance[3] = {0.8, 0.4, 0.15};
    // The stability (days) after the first answer, by its grade, for a
    // fact of difficulty 5; each point of difficulty scales it by
    // e^-firstScale.
    double first[4] = {0.1, 0.8, 2.0, 5.0};
    double firstScale = 0.2;
    // A right answer: S' = S (1 + e^gain (11 - D) S^-gainDecay (e^(spacing (1 - R)) - 1) g),
    // g = slow, 1 or fast by the grade.
    double gain = 1.0;
    double gainDecay = 0.14;
    double spacing = 1.0;
    double slow = 0.3;
    double fast = 1.8;
    // A wrong answer: S' = min(S, lapse D^-lapseDifficulty ((S + 1)^lapseStability - 1) e^(lapseRecall (1 - R))).
    double lapse = 2.1;
    double lapseDifficulty = 0.08;
    double lapseStability = 0.33;
    double lapseRecall = 1.5;
    double minStability = 0.05;
    // A right answer within shortTermGap seconds of the last one gains at
    // least e^shortTerm by its grade (the same-day reviews of FSRS 5), up
    // to a stability of shortTermMost days: practice within a sitting is
    // worth a little, but cramming never makes a fact known for long.
    double shortTerm[4] = {0.0, 0.0, 0.35, 0.6};
    double shortTermGap = 12 * 3600.0;
    double shortTermMost = 2.0;
    double maxStability = 3650.0;
    // How each grade moves the difficulty, and how far it goes back to
    // the prior of its kind with every answer.
    double difficultyStep[4] = {1.0, 0.5, -0.2, -0.6};
    double difficultyReversion = 0.1;
    // The child's rate of forgetting: a step per answer after a pause of
    // at least forgettingGap seconds, within +-maxForgetting.
    double forgettingStep = 0.1;
    double maxForgetting = 2.0;
    double forgettingGap = 2 * 3600.0;
    // The fixed part of the answer time: this share of the child's right
    // answers are faster, once it gave fixedAnswers of them; before that
    // fixedMs. A right answer within fastMs of it counts as fast.
    double fixedShare = 0.1;
    int fixedAnswers = 10;
    double fixedMs = 1500;
    double fastMs = 1500;
    // A fact never asked takes this share of its mirror's chance (d x k
    // for k x d), when the mirror was asked.
    double mirrorShare = 0.6;
    // What the child knew before it played, fitted to its first answers: a
    // shift of the prior chances in log-odds, this much per first answer
    // against the expected chance, within +-maxPriorShift.
    double priorStep = 0.5;
    double maxPriorShift = 3.0;
    // The chance that a fact is known for good, a logistic of its evidence
    // (see LearnerModel::knownFeatures), and the chance from which on the
    // model counts it known. Answers at least dayGap seconds apart belong
    // to different days.
    static constexpr int KnownFeatures = 15;
    // Fitted with tools/fit-known on the simulated children of bench/learning.
    double knownWeights[KnownFeatures] = {-2.577, -0.061, 0.139, 1.659, -0.458, 3.447, -0.264, -0.511,
                                          0.827,  -0.567, -1.400, -1.698, 0.767, 2.993, 1.368};
    double knownEvidence = 0.9;
    double dayGap = 4 * 3600.0;
};

// What one child knows of every fact k x d (k 1..10, d 1..10), from the
// answers it gave, in time order. Times are seconds since the epoch.
//
// Each fact has a stability (see FactMemory). What differs between children
// is fitted per child: the fixed part of the answer time (reading, typing,
// pressing "Juist ?"), taken from the child's own fastest right answers; its
// rate of forgetting, fitted to how often it recalled what the model expected
// after a pause; and what it knew before it played, fitted to its first
// answers. What differs between facts starts from a prior per
// kind of fact and moves with the answers: the difficulty, which k x d and
// d x k share.
class LearnerModel {
public:
    // The kinds of fact with their own priors: a factor 1, 2, 5 or 10; both
    // factors 6 to 9 and the product above 40; the rest.
    enum class Kind { Easy, Middle, Hard };

    using Parameters = LearnerParameters;

    // Answers further apart than this belong to different sittings (seconds).
    static constexpr double SittingGap = 900.0;
    // The history keeps when a series ended; its exercises are taken to have
    // come this many seconds apart before that.
    static constexpr double SecondsPerExercise = 12.0;
    // Only the newest series of a child count: this bounds the time a long
    // history takes.
    static constexpr int NewestSeries = 1000;

    explicit LearnerModel(const Parameters& parameters = {});

    void add(double when, int k, int d, bool right, int ms);
    // The ten exercises of a finished series.
    void addSeries(const SeriesRecord& record);
    // The series of one child, oldest first (the newest NewestSeries of them).
    void addHistory(const QList<SeriesRecord>& records, const QString& name);
    // Those series of records.
    static QList<const SeriesRecord*> childsSeries(const QList<SeriesRecord>& records, const QString& name);

    const FactMemory& fact(int k, int d) const;
    // The chance of recall of k x d at the given time; for a fact never asked
    // the chance that the child knows it already.
    double recall(int k, int d, double when) const;
    bool known(int k, int d) const;
    // The stability k x d would have after an answer of this grade now.
    double stabilityAfter(int k, int d, double when, FactMemory::Grade grade) const;
    double difficulty(int k, int d) const;
    // The chance that k x d is known for good: a logistic (as in half-life
    // regression, Settles & Meeder 2016) of what its answers show: on how
    // many days it was asked and how many of them in a row right and fluent
    // first time, its wrong answers, how fast its first answer and the first
    // of its latest day were, the pause before that, its kind and stability.
    // 0 for a fact never asked.
    double knownChance(int k, int d) const;
    std::array<double, Parameters::KnownFeatures> knownFeatures(int k, int d) const;
    FactMemory::Grade grade(bool right, int ms) const;
    // The fixed part of this child's answer time (milliseconds).
    double fixedMs() const;
    const FactMemory::Child& child() const { return m_child; }
    const Parameters& parameters() const { return m_parameters; }

    // The time of the latest answer, or 0, and its fact (k 0 for none).
    double lastAnswer() const { return m_lastReal; }
    int lastK() const { return m_lastK; }
    int lastD() const { return m_lastD; }

    static Kind kindOf(int k, int d);

private:
    static int index(int k, int d) { return k * 11 + d; }
    // Both orders of a fact share one difficulty.
    static int pairIndex(int k, int d) { return std::min(k, d) * 11 + std::max(k, d); }
    double priorChance(int k, int d, double when) const;

    Parameters m_parameters;
    std::array<FactMemory, 121> m_facts;
    std::array<double, 121> m_difficulty{};
    FactMemory::Child m_child;
    double m_priorShift = 0;
    // The child's right answers by time, in steps of TimeStep ms.
    static constexpr int TimeStep = 100;
    std::array<int, 101> m_rightTimes{};
    int m_rightTimed = 0;
    double m_lastReal = 0;
    int m_lastK = 0;
    int m_lastD = 0;
};
