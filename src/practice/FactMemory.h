#pragma once

#include "history/SeriesRecord.h"

#include <QList>

// What the child's memory holds of one fact k x d: an activation that rises
// with every time the fact is asked and decays with time, each trace with its
// own decay, and a rate of forgetting for this fact that is fitted to how
// fast and how well the child answered it.
//
//   m(t)  = ln( sum_j b_j (t - t_j)^(-d_j) )       activation at time t; b_j is 1,
//                                                  or WrongWeight for a wrong answer
//   d_j   = c * e^(m(t_j)) + alpha                 a trace laid down while the fact
//                                                  is still active decays faster
//   RT    = t0 + F * e^(-m)                        expected answer time
//   P     = 1 / (1 + e^(-(m - m*) / s))            chance of a right answer within
//                                                  the fluent time (m* its activation)
//
// Times are in seconds of "model time" (see LearnerModel: the hours between
// sittings count for little).
class FactMemory {
public:
    // The decay scale and the default rate of forgetting.
    static constexpr double C = 0.25;
    static constexpr double DefaultAlpha = 0.30;
    static constexpr double MinAlpha = 0.05;
    static constexpr double MaxAlpha = 0.80;
    // Below this activation a fact is not recalled at all.
    static constexpr double Threshold = -0.8;
    // Spread of the logistic between activation and chance.
    static constexpr double Noise = 0.25;
    // Answer time: a fixed part for reading, typing and pressing "Juist ?", and
    // a part that shrinks as the fact gets stronger (milliseconds).
    static constexpr double FixedMs = 1500.0;
    static constexpr double LatencyMs = 2500.0;
    // A right answer within this time counts as fluent.
    static constexpr int FluentMs = SeriesRecord::FluentMs;
    // A wrong answer (after which the game shows the right result) lays a
    // weaker trace than a right one.
    static constexpr double WrongWeight = 0.5;
    // Only the latest traces count; older ones add little and cost time.
    static constexpr int MaxTraces = 10;
    // Only the latest answers count for the rate of forgetting.
    static constexpr int FittedAnswers = 6;
    // Children meet the tables at school before they play: a fact's first
    // answer is read as if one trace was laid this long (model time) before.
    static constexpr double PriorAge = 2160.0;

    struct Trace {
        double time = 0;
        bool right = false;
        int ms = -1; // -1: not known
        bool prior = false;
    };

    // Adds an answer given at model time t. Answers come in time order.
    void add(double t, bool right, int ms);
    bool seen() const { return !m_traces.isEmpty(); }
    int answers() const;
    // The latest answers, oldest first.
    const QList<Trace>& traces() const { return m_traces; }

    double alpha() const;
    double activation(double t) const;
    // The chance of a right and fluent answer at model time t.
    double recall(double t) const;

    // The activation an answer time shows (milliseconds); fluentActivation()
    // is that of the fluent time.
    static double activationOfTime(double ms);
    static double fluentActivation();
    static double chance(double activation);

private:
    // Fits alpha to the latest answers and recomputes the decays; done when
    // first needed after an answer, so that reading a long history costs
    // one fit per fact.
    void fit() const;
    // The decay of every trace for this alpha, and the activation each trace
    // met when it was laid (from the traces before it).
    void computeDecays(double alpha, QList<double>& decays, QList<double>& before) const;
    static double activationAt(const QList<Trace>& traces, const QList<double>& decays, int count, double t);

    QList<Trace> m_traces;
    mutable QList<double> m_decays;
    // ln(t_j - t_i) of every pair of traces i < j, at [j * MaxTraces + i].
    mutable QList<double> m_logAges;
    mutable double m_alpha = DefaultAlpha;
    mutable bool m_fitted = true;
};
