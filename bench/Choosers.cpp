/*
 * Picks which of the 100 facts to ask next, in five ways behind one interface. A caller runs
 * startSeries, then alternates next, which returns a fact index, with answered, which feeds the
 * outcome back. The boxes and the oracles do their bookkeeping in answered, so a skipped call
 * leaves next working from stale counts. The die, the boxes and the session ignore the child
 * passed to next; the two oracles read its memory.
 */
#include "Choosers.h"

#include <algorithm>
#include <cmath>

namespace learning {

int DieChooser::next(double, const Child&)
{
    // m_at runs from 1 to 10 within a series; an eleventh call without startSeries would give an
    // index of 100 or more, past the arrays of kFacts.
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
        // The smallest key wins. The millions form bands: box 1 not yet asked this series, due
        // boxes, new facts, facts not due, and last box 1 already asked. Within the due band, 1e4
        // per box outweighs the last practice in days, so lower boxes come first.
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
    // Kept in whole days, so the hour of practice does not matter: a fact put in box 3 on day 10
    // is due from day 12.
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

double OracleChooser::value(const Memory& memory, int f, double now)
{
    // Known is reached at kKnownChance; a little above it, nothing more counts.
    constexpr double cap = kKnownChance + 0.02;
    // With recall 0.8, 0.95 a day after a hit (capped to 0.92), 0.6 after a miss and 0.5 as it
    // stands, the gain is 0.8 * 0.92 + 0.2 * 0.6 - 0.5 = 0.356.
    const double p = memory.recall(f, now);
    return p * std::min(memory.dayAfterPractice(f, now, true), cap)
        + (1 - p) * std::min(memory.dayAfterPractice(f, now, false), cap) - std::min(memory.dayAfter(f), cap);
}

int OracleChooser::next(double now, const Child& child)
{
    const Memory& memory = child.memory();
    int best = -1;
    double bestValue = -1e300;
    int fallback = -1;
    double fallbackKey = 1e300;
    for (int f = 0; f < kFacts; ++f) {
        if (f == m_previous || m_times[f] >= Planner::MostPerSeries)
            continue;
        const double before = memory.dayAfter(f);
        // Taken before the known check, so that a child who knows every allowed fact still gets
        // one, the weakest.
        if (before < fallbackKey) {
            fallbackKey = before;
            fallback = f;
        }
        if (child.known(f))
            continue;
        const double gained = value(memory, f, now);
        // The first candidate passes the left-hand test, as bestValue starts at -1e300, so best is
        // a real index by the time dayAfter(best) is read.
        if (gained > bestValue + 1e-12 || (std::abs(gained - bestValue) <= 1e-12 && before < memory.dayAfter(best))) {
            bestValue = gained;
            best = f;
        }
    }
    return best >= 0 ? best : fallback;
}

void RuledOracleChooser::startSeries()
{
    OracleChooser::startSeries();
    m_series.clear();
}

void RuledOracleChooser::answered(int f, bool right, int ms, double now)
{
    OracleChooser::answered(f, right, ms, now);
    m_series.emplace_back(f, right);
    m_last[f] = now;
}

int RuledOracleChooser::next(double now, const Child& child)
{
    const Memory& memory = child.memory();
    const int at = int(m_series.size());
    auto fact = [](int f) { return Planner::Fact{factK(f), factD(f)}; };
    auto mixedUp = [&](int f, int g) { return g >= 0 && Planner::confusable(fact(f), fact(g)); };
    auto allowed = [&](int f) { return f != m_previous && m_times[f] < Planner::MostPerSeries; };
    // The best fact by a score, first among those not mixed up with the last.
    auto best = [&](auto score) {
        for (bool apart : {true, false}) {
            int chosen = -1;
            double top = -1e300;
            for (int f = 0; f < kFacts; ++f) {
                if (!allowed(f) || (apart && mixedUp(f, m_previous)))
                    continue;
                const double s = score(f);
                if (s > top) {
                    top = s;
                    chosen = f;
                }
            }
            if (chosen >= 0)
                return chosen;
        }
        return m_previous;
    };
    const int rights = int(std::count_if(m_series.begin(), m_series.end(), [](const auto& a) { return a.second; }));
    // As in the game: a series that goes badly first, sure by the chance of
    // recall now, or a day from now for a fact just shown.
    if (at >= 1 && rights < m_rules.successAim * at - m_rules.successSlack) {
        // value stays between -0.92 and 0.92, so a sure fact scores at least 9.08 and any other at
        // most 5.92; among sure facts, value alone decides.
        return best([&](int f) {
            const double p = now - m_last[f] < LearnerModel::SittingGap ? memory.dayAfter(f) : memory.recall(f, now);
            return (p >= m_rules.sureChance ? 10.0 : 5.0 * p) + value(memory, f, now);
        });
    }
    // A wrong answer comes back: the oldest one due.
    int returning = -1;
    for (int i = 0; i < at && returning < 0; ++i) {
        const auto [f, right] = m_series[size_t(i)];
        // A count of 1 means the fact has not been asked again since the miss; once repeated, it
        // stops returning.
        if (!right && m_times[f] == 1 && (at - i >= Planner::Repeat || at == Planner::SeriesLength - 1))
            returning = f;
    }
    if (returning >= 0 && allowed(returning) && !mixedUp(returning, m_previous))
        return returning;
    // The most gain towards known; a fact truly known only when nothing else is left.
    return best([&](int f) { return child.known(f) ? -10.0 - memory.dayAfter(f) : value(memory, f, now); });
}

} // namespace learning
