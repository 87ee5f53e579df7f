#include "practice/FactMemory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The activation of a fact without traces.
constexpr double kNone = -10.0;
// Traces closer than this to the moment asked count as this old (seconds).
constexpr double kShortest = 1.0;
// The search for the rate of forgetting: a coarse pass, then finer steps
// around the best value so far.
constexpr double kCoarseStep = 0.1;
constexpr double kFinestStep = 0.025;

// A right answer of unknown time (a history from before the times were
// kept): most right answers of children who practise are fluent ones.
const double UntimedRight = FactMemory::fluentActivation() + FactMemory::Noise * std::log(9.0);

double weight(const FactMemory::Trace& trace)
{
    return trace.right ? 1.0 : FactMemory::WrongWeight;
}
} // namespace

int FactMemory::answers() const
{
    return int(std::count_if(m_traces.begin(), m_traces.end(), [](const Trace& trace) { return !trace.prior; }));
}

void FactMemory::add(double t, bool right, int ms)
{
    if (m_traces.isEmpty())
        m_traces << Trace{t - PriorAge, true, -1, true};
    m_traces << Trace{t, right, ms, false};
    if (m_traces.size() > MaxTraces)
        m_traces.removeFirst();
    m_fitted = false;
}

double FactMemory::alpha() const
{
    if (!m_fitted)
        fit();
    return m_alpha;
}

double FactMemory::activationAt(const QList<Trace>& traces, const QList<double>& decays, int count, double t)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += weight(traces[i]) * std::pow(std::max(t - traces[i].time, kShortest), -decays[i]);
    return sum > 0 ? std::log(sum) : kNone;
}

void FactMemory::computeDecays(double alpha, QList<double>& decays, QList<double>& before) const
{
    const int count = int(m_traces.size());
    decays.resize(count);
    before.resize(count);
    for (int j = 0; j < count; ++j) {
        double sum = 0;
        for (int i = 0; i < j; ++i)
            sum += weight(m_traces[i]) * std::exp(-decays[i] * m_logAges[j * MaxTraces + i]);
        before[j] = sum > 0 ? std::log(sum) : kNone;
        decays[j] = (j == 0 ? 0.0 : C * std::exp(before[j])) + alpha;
    }
}

void FactMemory::fit() const
{
    // The activation each of the latest answers showed: a right answer by its
    // time, a right answer of unknown time as a fair chance of fluency, a
    // wrong one as below the threshold of recall.
    QList<int> fitted;
    QList<double> targets;
    for (int j = int(m_traces.size()) - 1; j > 0 && fitted.size() < FittedAnswers; --j) {
        const Trace& trace = m_traces[j];
        if (trace.prior)
            continue;
        double target = Threshold - 0.5;
        if (trace.right)
            target = trace.ms >= 0 ? std::clamp(activationOfTime(trace.ms), Threshold - 1.0, 1.5) : UntimedRight;
        fitted << j;
        targets << target;
    }
    const int count = int(m_traces.size());
    m_logAges.resize(count * MaxTraces);
    for (int j = 0; j < count; ++j) {
        for (int i = 0; i < j; ++i)
            m_logAges[j * MaxTraces + i] = std::log(std::max(m_traces[j].time - m_traces[i].time, kShortest));
    }
    double best = DefaultAlpha;
    double bestError = std::numeric_limits<double>::max();
    QList<double> decays;
    QList<double> before;
    auto tryAlpha = [&](double alpha) {
        if (alpha < MinAlpha - 1e-9 || alpha > MaxAlpha + 1e-9)
            return;
        computeDecays(alpha, decays, before);
        double error = 0;
        for (int i = 0; i < int(fitted.size()); ++i)
            error += (before[fitted[i]] - targets[i]) * (before[fitted[i]] - targets[i]);
        // Of two that fit as well, the one nearer the default.
        error += 1e-6 * std::abs(alpha - DefaultAlpha);
        if (error < bestError) {
            bestError = error;
            best = alpha;
        }
    };
    if (!fitted.isEmpty()) {
        for (double alpha = MinAlpha; alpha <= MaxAlpha + 1e-9; alpha += kCoarseStep)
            tryAlpha(alpha);
        for (double step = kCoarseStep / 2; step >= kFinestStep - 1e-9; step /= 2) {
            const double centre = best;
            tryAlpha(centre - step);
            tryAlpha(centre + step);
        }
    }
    m_alpha = best;
    computeDecays(m_alpha, m_decays, before);
    m_fitted = true;
}

double FactMemory::activation(double t) const
{
    if (!m_fitted)
        fit();
    return activationAt(m_traces, m_decays, int(m_traces.size()), t);
}

double FactMemory::recall(double t) const
{
    return seen() ? chance(activation(t)) : 0.0;
}

double FactMemory::activationOfTime(double ms)
{
    return -std::log(std::max(ms - FixedMs, 100.0) / LatencyMs);
}

double FactMemory::fluentActivation()
{
    return activationOfTime(FluentMs);
}

double FactMemory::chance(double activation)
{
    return 1.0 / (1.0 + std::exp(-(activation - fluentActivation()) / Noise));
}
