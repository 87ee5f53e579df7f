#include "Choosers.h"

#include <algorithm>
#include <cmath>

namespace learning {

int DieChooser::next(double, const Child&)
{
    std::uniform_int_distribution<int> die(1, 10);
    return factIndex(++m_at, die(m_random));
}

int LeitnerChooser::next(double now, const Child&)
{
    static constexpr int interval[6] = {0, 0, 1, 2, 4, 8};
    const int today = int(now / kDay);
    int best = -1;
    double bestKey = 1e300;
    for (int f = 0; f < kFacts; ++f) {
        if (f == m_previous)
            continue;
        double key = 0;
        if (m_box[f] == 0)
            key = 3e6 + f; // new facts after the due ones
        else if (m_box[f] == 1)
            key = m_thisSeries[f] ? 5e6 + m_last[f] / kDay : 1e6 + m_last[f] / kDay;
        else if (today - m_lastDay[f] >= interval[m_box[f]])
            key = 2e6 + m_box[f] * 1e4 + m_last[f] / kDay;
        else
            key = 4e6 + m_last[f] / kDay; // nothing due: the one asked longest ago
        if (key < bestKey) {
            bestKey = key;
            best = f;
        }
    }
    return best;
}

void LeitnerChooser::answered(int f, bool right, int, double now)
{
    if (m_box[f] == 0)
        m_box[f] = right ? 3 : 1;
    else
        m_box[f] = right ? std::min(5, m_box[f] + 1) : 1;
    m_last[f] = now;
    m_lastDay[f] = int(now / kDay);
    m_thisSeries[f] = true;
    m_previous = f;
}

SlimChooser::SlimChooser(unsigned seed, const LearnerParameters& model, const PlannerParameters& planner,
                         const DiplomaParameters& diplomas)
    : m_session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, seed, model, planner, diplomas)
{
}

int SlimChooser::next(double now, const Child&)
{
    const Planner::Fact fact = m_session.next(now);
    return factIndex(fact.k, fact.d);
}

void SlimChooser::answered(int f, bool right, int ms, double now)
{
    m_session.answered(now, factK(f), factD(f), right, ms);
}

std::array<bool, kFacts> SlimChooser::known() const
{
    std::array<bool, kFacts> known{};
    for (const Planner::Fact& fact : m_session.planner().known(m_session.model()))
        known[factIndex(fact.k, fact.d)] = true;
    return known;
}

int OracleChooser::next(double now, const Child& child)
{
    const Memory& memory = child.memory();
    // Known is reached at kKnownChance; a little above it, nothing more counts.
    constexpr double cap = kKnownChance + 0.02;
    int best = -1;
    double bestValue = -1e300;
    int fallback = -1;
    double fallbackKey = 1e300;
    for (int f = 0; f < kFacts; ++f) {
        if (f == m_previous || m_times[f] >= Planner::MostPerSeries)
            continue;
        const double before = memory.dayAfter(f);
        if (before < fallbackKey) {
            fallbackKey = before;
            fallback = f;
        }
        if (child.known(f))
            continue;
        const double p = memory.recall(f, now);
        const double value = p * std::min(memory.dayAfterPractice(f, now, true), cap)
            + (1 - p) * std::min(memory.dayAfterPractice(f, now, false), cap) - std::min(before, cap);
        if (value > bestValue + 1e-12 || (std::abs(value - bestValue) <= 1e-12 && before < memory.dayAfter(best))) {
            bestValue = value;
            best = f;
        }
    }
    return best >= 0 ? best : fallback;
}

} // namespace learning
