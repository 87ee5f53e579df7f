#include "practice/Planner.h"

#include "practice/LearnerModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// A small mixing function for the random ties.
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

Planner::Planner(const QList<int>& tables, unsigned seed, const Parameters& parameters)
    : m_seed(seed)
    , m_parameters(parameters)
{
    for (int d : tables) {
        if (d >= 1 && d <= 10 && !m_tables.contains(d))
            m_tables << d;
    }
    std::sort(m_tables.begin(), m_tables.end());
    if (m_tables.isEmpty())
        m_tables = {1, 2, 3, 4, 5, 6};
    for (int d : m_tables) {
        for (int k = 1; k <= 10; ++k)
            m_facts << Fact{k, d};
    }
}

bool Planner::confusable(const Fact& a, const Fact& b)
{
    if (a == b)
        return false;
    if (a.k == b.d && a.d == b.k)
        return true;
    // Small products are told apart easily.
    if (a.k * a.d < 20 || b.k * b.d < 20)
        return false;
    if ((a.k == b.k && std::abs(a.d - b.d) == 1) || (a.d == b.d && std::abs(a.k - b.k) == 1))
        return true;
    return std::abs(a.k * a.d - b.k * b.d) <= 2;
}

double Planner::sureness(const LearnerModel& model, const Fact& fact, double now)
{
    // A fact asked in this sitting was just shown: what it holds is its
    // chance tomorrow.
    const bool justShown = model.fact(fact.k, fact.d).seen() && now - model.fact(fact.k, fact.d).last() < LearnerModel::SittingGap;
    return model.recall(fact.k, fact.d, justShown ? now + Day : now);
}

double Planner::gain(const LearnerModel& model, const Fact& fact, double now) const
{
    using Grade = FactMemory::Grade;
    const FactMemory& memory = model.fact(fact.k, fact.d);
    const double scale = std::exp(model.child().forgetting);
    const double chance = model.recall(fact.k, fact.d, now);
    const double right = std::log(model.stabilityAfter(fact.k, fact.d, now, Grade::Right) * scale);
    const double wrong = std::log(model.stabilityAfter(fact.k, fact.d, now, Grade::Wrong) * scale);
    // A right answer now that makes the fact known finishes it: worth most,
    // as the last step of the cost to reach known (the target stability of
    // Ye, Su & Cao's scheduler).
    const bool finishes = right >= std::log(m_parameters.targetDays);
    if (!memory.seen()) {
        const double target = std::log(m_parameters.targetDays);
        // A fact the child knows already gains nothing from the practice,
        // only the model learns it is known: that is worth less.
        const double progress = std::max(0.0, std::min(right, target) - wrong) + (finishes ? m_parameters.finishValue : 0.0);
        return chance * m_parameters.confirmValue * progress + (1 - chance) * m_parameters.studyValue;
    }
    // A fact at the target aims to stay known until a day after now.
    double targetDays = m_parameters.targetDays;
    const bool reached = memory.lastFluent() && memory.effectiveStability(model.child()) >= targetDays;
    if (reached)
        targetDays = std::max(targetDays, (now - memory.last()) / Day + 1);
    const double target = std::log(targetDays);
    double before = std::min(std::log(memory.effectiveStability(model.child())), target);
    // A fact last answered slowly or wrong is not known, however strong: a
    // right, fluent answer still has this much to gain.
    if (!memory.lastFluent())
        before = std::min(before, target - m_parameters.fluencyValue);
    // After a wrong answer the game shows the right result: for a fact not
    // yet known, a study.
    const double study = before < target ? m_parameters.studyValue : 0.0;
    const double finish = !reached && finishes ? m_parameters.finishValue : 0.0;
    const double value = chance * (std::min(right, target) - before + finish)
        + (1 - chance) * (std::min(wrong, target) - before + study);
    // Keeping a known fact known counts for less than making one known.
    return reached && value > 0 ? m_parameters.keepValue * value : value;
}

double Planner::worth(const LearnerModel& model, const Fact& fact, double now) const
{
    const FactMemory& memory = model.fact(fact.k, fact.d);
    if (model.known(fact.k, fact.d))
        return gain(model, fact, now) - 1.0;
    const double unknown = 1.0 - (memory.seen() ? model.knownChance(fact.k, fact.d) : model.recall(fact.k, fact.d, now));
    const bool thisSitting = memory.seen() && now - memory.last() < LearnerModel::SittingGap;
    return unknown * (thisSitting ? m_parameters.sittingValue : 1.0) + m_parameters.gainWeight * gain(model, fact, now);
}

Planner::Fact Planner::next(const LearnerModel& model, const QList<Asked>& series, double now,
                           const QList<Fact>& confirm) const
{
    const int at = int(series.size());
    // The fact asked just before: of this series, or of the series before in
    // the same sitting.
    Fact last;
    if (at > 0)
        last = Fact{series.last().k, series.last().d};
    else if (now - model.lastAnswer() < LearnerModel::SittingGap)
        last = Fact{model.lastK(), model.lastD()};
    auto timesAsked = [&](const Fact& fact) {
        return int(std::count_if(series.begin(), series.end(),
                                 [&](const Asked& asked) { return asked.k == fact.k && asked.d == fact.d; }));
    };
    auto allowed = [&](const Fact& fact) { return !(fact == last) && timesAsked(fact) < MostPerSeries; };
    // Random but repeatable ties: the child, the day, the answers so far.
    const unsigned day = unsigned(std::floor(now / Day));
    const unsigned draw = mix(m_seed ^ mix(day * 977u + unsigned(model.lastAnswer()) * 131u + unsigned(at)));
    // 0 to 1, the same for the same fact, child, day and answers.
    auto jitter = [&](const Fact& fact) { return double(mix(draw + unsigned(fact.k * 11 + fact.d)) % 65536u) / 65536.0; };
    // A wrong answer comes back Repeat exercises later, or at the last.
    auto comesBack = [&](int i, int when) {
        const Fact wrong{series[i].k, series[i].d};
        return !series[i].right && timesAsked(wrong) == 1 && m_tables.contains(wrong.d)
            && (when - i >= Repeat || when == SeriesLength - 1);
    };
    // What comes back next, so that what comes now is not mixed up with it.
    Fact returning;
    for (int i = at - 1; i >= 0; --i) {
        if (comesBack(i, at + 1))
            returning = Fact{series[i].k, series[i].d};
    }
    // The best fact by a score, of among (or of all facts when null), first
    // among those not easily mixed up with the last one or the one coming
    // back next, then (unless only those may come) among all allowed.
    auto best = [&](auto score, const QList<Fact>* among = nullptr, bool unmixedOnly = false) -> const Fact* {
        for (bool avoidConfusion : {true, false}) {
            if (!avoidConfusion && unmixedOnly)
                break;
            const Fact* chosen = nullptr;
            double top = -std::numeric_limits<double>::max();
            for (const Fact& fact : among ? *among : m_facts) {
                if (!allowed(fact) || fact == returning
                    || (avoidConfusion && (confusable(fact, last) || confusable(fact, returning))))
                    continue;
                const double value = score(fact) + m_parameters.jitter * jitter(fact);
                if (value > top) {
                    top = value;
                    chosen = &fact;
                }
            }
            if (chosen)
                return chosen;
        }
        return nullptr;
    };

    // Less for the tables and multipliers asked in this series already.
    int perTable[11] = {};
    int perMultiplier[11] = {};
    for (const Asked& asked : series) {
        ++perTable[std::clamp(asked.d, 0, 10)];
        ++perMultiplier[std::clamp(asked.k, 0, 10)];
    }
    auto spread = [&](const Fact& fact) { return m_parameters.spread * (perTable[fact.d] + perMultiplier[fact.k]); };

    // 1. A series that goes badly gets a fact the child is sure to answer
    // right: of the facts it is sure of, the one that gains most (a success
    // that also helps); when there is none, the surest.
    const int rights = int(std::count_if(series.begin(), series.end(), [](const Asked& asked) { return asked.right; }));
    if (at >= 1 && rights < m_parameters.successAim * at - m_parameters.successSlack) {
        if (const Fact* sure = best([&](const Fact& fact) {
                const double sure = std::min(sureness(model, fact, now), KnownChance);
                const double chance = sure >= m_parameters.sureChance ? 10.0 + sure : m_parameters.sureWeight * sure;
                return chance + m_parameters.sureGain * gain(model, fact, now) + m_parameters.sureJitter * jitter(fact)
                    - spread(fact);
            }))
            return *sure;
    }
    // 2. A wrong answer comes back: the oldest one that has not come back yet.
    for (int i = 0; i < at; ++i) {
        const Fact wrong{series[i].k, series[i].d};
        if (comesBack(i, at) && allowed(wrong) && !confusable(wrong, last))
            return wrong;
    }
    // 3. A fact to confirm for a diploma, a few a series, in the place of a
    // fact known already or asked in this sitting (worth little now).
    const Fact* chosen = best([&](const Fact& fact) { return worth(model, fact, now) - spread(fact); });
    const int confirming = int(std::count_if(series.begin(), series.end(), [&](const Asked& asked) {
        return std::any_of(confirm.begin(), confirm.end(), [&](const Fact& fact) { return fact.d == asked.d; });
    }));
    const bool worthLittle = chosen
        && (model.known(chosen->k, chosen->d) || now - model.fact(chosen->k, chosen->d).last() < LearnerModel::SittingGap);
    if ((worthLittle || confirming < m_parameters.confirmFree) && confirming < m_parameters.confirmPerSeries) {
        if (const Fact* confirmed = best(
                [&](const Fact& fact) { return std::log1p(std::max(0.0, now - model.fact(fact.k, fact.d).last()) / Day); },
                &confirm, true))
            return *confirmed;
    }
    // 4. The most gain towards known.
    if (chosen)
        return *chosen;
    // Only the fact just asked is left (a single table of one fact...).
    return last.k > 0 ? last : m_facts.first();
}

QList<Planner::Fact> Planner::practised(const LearnerModel& model, double now, int count, double below) const
{
    QList<std::pair<double, Fact>> weak;
    for (const Fact& fact : m_facts) {
        if (!model.fact(fact.k, fact.d).seen() || model.known(fact.k, fact.d))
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

QList<Planner::Fact> Planner::known(const LearnerModel& model) const
{
    QList<Fact> result;
    for (const Fact& fact : m_facts) {
        if (model.known(fact.k, fact.d))
            result << fact;
    }
    return result;
}

QList<Planner::Fact> Planner::slow(const LearnerModel& model, int count) const
{
    QList<Fact> result;
    for (const Fact& fact : m_facts) {
        if (result.size() < count && model.fact(fact.k, fact.d).lastGrade() == FactMemory::Grade::Slow)
            result << fact;
    }
    return result;
}
