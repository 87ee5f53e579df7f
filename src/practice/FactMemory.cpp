#include "practice/FactMemory.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The activation of a fact without traces.
constexpr double kNone = -10.0;
// Traces closer than this to the moment asked count as this old (seconds).
constexpr double kShortest = 1.0;
// Steps of the search for the rate of forgetting.
constexpr double kAlphaStep = 0.025;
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
    while (m_traces.size() > MaxTraces)
        m_traces.removeFirst();
    fit();
}

double FactMemory::activationAt(const QList<Trace>& traces, const QList<double>& decays, int count, double t)
{
    double sum = 0;
    for (int i = 0; i < count; ++i)
        sum += std::pow(std::max(t - traces[i].time, kShortest), -decays[i]);
    return sum > 0 ? std::log(sum) : kNone;
}

void FactMemory::computeDecays(double alpha, QList<double>& decays) const
{
    decays.resize(m_traces.size());
    for (int j = 0; j < int(m_traces.size()); ++j) {
        const double before = activationAt(m_traces, decays, j, m_traces[j].time);
        decays[j] = (j == 0 ? 0.0 : C * std::exp(before)) + alpha;
    }
}

void FactMemory::fit()
{
    // The activation each of the latest answers showed: a right answer by its
    // time, a right answer of unknown time as just fluent, a wrong one as
    // below the threshold of recall.
    QList<int> fitted;
    QList<double> targets;
    for (int j = int(m_traces.size()) - 1; j > 0 && fitted.size() < FittedAnswers; --j) {
        const Trace& trace = m_traces[j];
        if (trace.prior)
            continue;
        double target = Threshold - 0.5;
        if (trace.right)
            target = trace.ms >= 0 ? std::clamp(activationOfTime(trace.ms), Threshold - 1.0, 1.5) : fluentActivation();
        fitted << j;
        targets << target;
    }
    double best = DefaultAlpha;
    double bestError = std::numeric_limits<double>::max();
    QList<double> decays;
    for (double alpha = MinAlpha; alpha <= MaxAlpha + 1e-9; alpha += kAlphaStep) {
        computeDecays(alpha, decays);
        double error = 0;
        for (int i = 0; i < int(fitted.size()); ++i) {
            const double predicted = activationAt(m_traces, decays, fitted[i], m_traces[fitted[i]].time);
            error += (predicted - targets[i]) * (predicted - targets[i]);
        }
        // Of two that fit as well, the one nearer the default.
        error += 1e-6 * std::abs(alpha - DefaultAlpha);
        if (error < bestError) {
            bestError = error;
            best = alpha;
        }
    }
    m_alpha = best;
    computeDecays(m_alpha, m_decays);
}

double FactMemory::activation(double t) const
{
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
