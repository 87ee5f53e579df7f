#include "practice/Planner.h"

#include "practice/LearnerModel.h"

#include <algorithm>
#include <limits>

namespace {
// A small mixing function: the rank of a fact never asked.
unsigned mix(unsigned x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
} // namespace

Planner::Planner(const QList<int>& tables, unsigned seed)
{
    for (int d : tables) {
        if (d >= 1 && d <= 10 && !m_tables.contains(d))
            m_tables << d;
    }
    std::sort(m_tables.begin(), m_tables.end());
    if (m_tables.isEmpty())
        m_tables = {1, 2, 3, 4, 5, 6};
    for (int d : m_tables) {
        for (int k = 1; k <= 10; ++k) {
            m_facts << Fact{k, d};
            m_rank << mix(seed * 131u + unsigned(k * 11 + d));
        }
    }
}

Planner::Fact Planner::next(const LearnerModel& model, const QList<Asked>& series, double now) const
{
    const int at = int(series.size());
    // 1. A wrong answer comes back: the oldest one that has not come back yet.
    for (int i = 0; i < at; ++i) {
        if (series[i].right)
            continue;
        const Fact wrong{series[i].k, series[i].d};
        bool cameBack = false;
        for (int j = i + 1; j < at && !cameBack; ++j)
            cameBack = series[j].k == wrong.k && series[j].d == wrong.d;
        const bool due = at - i >= Repeat || at == SeriesLength - 1;
        if (!cameBack && due && m_tables.contains(wrong.d))
            return wrong;
    }

    auto recent = [&](const Fact& fact) {
        for (int j = std::max(0, at - 2); j < at; ++j) {
            if (series[j].k == fact.k && series[j].d == fact.d)
                return true;
        }
        return false;
    };
    const double soon = now + Lookahead;
    const double tomorrow = now + Day;
    const double fluent = FactMemory::fluentActivation();
    const double sitting = model.modelTime(now) - LearnerModel::SittingGap;

    // How often each table and multiplier came up in this series, and how
    // many of its facts were new: facts never asked go to the tables and
    // multipliers seen least, and make up every other exercise.
    int perTable[11] = {};
    int perMultiplier[11] = {};
    int fresh = 0;
    for (int i = 0; i < at; ++i) {
        const Asked& asked = series[i];
        ++perTable[std::clamp(asked.d, 0, 10)];
        ++perMultiplier[std::clamp(asked.k, 0, 10)];
        int before = 0;
        int times = 0;
        for (int j = 0; j < at; ++j) {
            const bool same = series[j].k == asked.k && series[j].d == asked.d;
            before += same && j < i ? 1 : 0;
            times += same ? 1 : 0;
        }
        // Its first time in this series, and the model knows of no other.
        const int answers = model.fact(asked.k, asked.d).answers();
        if (before == 0 && answers == times && answers < FactMemory::MaxTraces)
            ++fresh;
    }

    struct Best {
        const Fact* fact = nullptr;
        double key = std::numeric_limits<double>::max();
        void offer(const Fact& candidate, double value)
        {
            if (value < key) {
                key = value;
                fact = &candidate;
            }
        }
    };
    Best unseen;   // never asked
    Best due;      // not known, not yet asked in this sitting
    Best slipping; // not known, asked in this sitting, about to slip
    Best weak;     // not known
    Best any;
    for (int i = 0; i < int(m_facts.size()); ++i) {
        const Fact& fact = m_facts[i];
        if (recent(fact))
            continue;
        const FactMemory& memory = model.fact(fact.k, fact.d);
        if (!memory.seen()) {
            unseen.offer(fact, (perTable[fact.d] + perMultiplier[fact.k]) * 4294967296.0 + m_rank[i]);
            continue;
        }
        const double later = model.recall(fact.k, fact.d, tomorrow);
        if (later < KnownChance) {
            if (memory.traces().last().time < sitting)
                due.offer(fact, later);
            else if (model.activation(fact.k, fact.d, soon) < fluent)
                slipping.offer(fact, model.activation(fact.k, fact.d, soon));
            weak.offer(fact, later);
        }
        any.offer(fact, later);
    }
    const bool newTurn = 2 * fresh < at;
    const QList<const Fact*> order = newTurn
        ? QList<const Fact*>{unseen.fact, due.fact, slipping.fact, weak.fact, any.fact}
        : QList<const Fact*>{due.fact, unseen.fact, slipping.fact, weak.fact, any.fact};
    for (const Fact* choice : order) {
        if (choice)
            return *choice;
    }
    // Only the facts just asked are left (a single table with one fact...).
    return series.isEmpty() ? m_facts.first() : Fact{series.last().k, series.last().d};
}

QList<Planner::Fact> Planner::practised(const LearnerModel& model, double now, int count, double below) const
{
    QList<std::pair<double, Fact>> weak;
    for (const Fact& fact : m_facts) {
        if (!model.fact(fact.k, fact.d).seen())
            continue;
        const double later = model.recall(fact.k, fact.d, now + Day);
        if (later < below)
            weak << std::pair{later, fact};
    }
    std::stable_sort(weak.begin(), weak.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<Fact> result;
    for (int i = 0; i < std::min(count, int(weak.size())); ++i)
        result << weak[i].second;
    return result;
}
