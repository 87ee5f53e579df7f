#pragma once

// The ways of choosing exercises that bench/learning compares: the plain
// die, Leitner boxes, Slim oefenen, and an oracle that sees the child's true
// memory.

#include "LearnerFamilies.h"
#include "practice/PracticeSession.h"

#include <array>
#include <memory>
#include <random>
#include <vector>

namespace learning {

class Chooser {
public:
    virtual ~Chooser() = default;
    virtual void startSeries() {}
    // The next fact at time now; child is the truth, for the oracle only.
    virtual int next(double now, const Child& child) = 0;
    virtual void answered(int f, bool right, int ms, double now) = 0;
};

// The plain game: the multipliers 1..10 in order, the die among the ten tables.
class DieChooser : public Chooser {
public:
    explicit DieChooser(unsigned seed) : m_random(seed) {}
    void startSeries() override { m_at = 0; }
    int next(double now, const Child& child) override;
    void answered(int, bool, int, double) override {}

private:
    std::mt19937_64 m_random;
    int m_at = 0;
};

// Leitner boxes 1..5, asked again after 0 (every series), 1, 2, 4 and 8
// school days; right moves a fact a box up, wrong back to box 1, and a fact
// right the first time starts in box 3.
class LeitnerChooser : public Chooser {
public:
    void startSeries() override { m_thisSeries.fill(false); }
    int next(double now, const Child& child) override;
    void answered(int f, bool right, int ms, double now) override;

private:
    std::array<int, kFacts> m_box{}; // 0: never asked
    std::array<double, kFacts> m_last{};
    std::array<int, kFacts> m_lastDay{};
    std::array<bool, kFacts> m_thisSeries{};
    int m_previous = -1;
};

// The game's own planner and learner model, seeing what the game sees.
class SlimChooser : public Chooser {
public:
    SlimChooser(unsigned seed, const LearnerParameters& model, const PlannerParameters& planner,
                const DiplomaParameters& diplomas = {});
    void startSeries() override { m_session.startSeries(); }
    int next(double now, const Child& child) override;
    void answered(int f, bool right, int ms, double now) override;
    // What the model counts as known (tafix-oefenplan --bekend).
    std::array<bool, kFacts> known() const;
    const PracticeSession& session() const { return m_session; }

private:
    PracticeSession m_session;
};

// Sees the true memory: asks the fact whose practice now raises its chance of
// recall a day later the most towards known, never a fact truly known, with
// the game's rules of a series (not twice in a row, at most twice a series).
class OracleChooser : public Chooser {
public:
    void startSeries() override { m_times.fill(0); }
    int next(double now, const Child& child) override;
    void answered(int f, bool, int, double) override
    {
        ++m_times[f];
        m_previous = f;
    }

protected:
    // What practising f now gains towards known: its chance of recall a day
    // later, raised up to a little above known.
    static double value(const Memory& memory, int f, double now);
    std::array<int, kFacts> m_times{};
    int m_previous = -1;
};

// The same oracle bound by every rule the game sets a series besides, with
// the planner's own settings: a series that goes badly (fewer right than
// successAim, by more than successSlack answers) gets the fact that gains
// most among those the child truly recalls now (a day from now, for a fact
// shown in this sitting) with a chance of at least sureChance (else the
// surest); then a wrong answer comes back Planner::Repeat
// exercises later or at the last; facts easily mixed up are not asked one
// after the other.
class RuledOracleChooser : public OracleChooser {
public:
    explicit RuledOracleChooser(const PlannerParameters& rules) : m_rules(rules) {}
    void startSeries() override;
    int next(double now, const Child& child) override;
    void answered(int f, bool right, int ms, double now) override;

private:
    PlannerParameters m_rules;
    std::vector<std::pair<int, bool>> m_series;
    std::array<double, kFacts> m_last{}; // the latest practice of each fact
};

} // namespace learning
