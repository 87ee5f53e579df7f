#pragma once

// Simulated children for bench/learning: four families of memory models from
// the literature, none of them the planner's own, each with parameters drawn
// per child and per fact that the planner never sees. See bench/README.md.

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace learning {

constexpr int kFacts = 100; // k 1..10 x d 1..10
constexpr double kDay = 86400.0;
constexpr int kFluentMs = 5000;
// A fact is truly known when its chance of recall a day after its last
// practice is at least this, and it is answered fluently.
constexpr double kKnownChance = 0.9;

inline int factIndex(int k, int d) { return (k - 1) * 10 + (d - 1); }
inline int factK(int f) { return f / 10 + 1; }
inline int factD(int f) { return f % 10 + 1; }

enum class Family { Exponential, Multiscale, ActR, Fsrs };
constexpr std::array<Family, 4> kFamilies{Family::Exponential, Family::Multiscale, Family::ActR, Family::Fsrs};
std::string familyName(Family family);
// The family kept aside: never used to choose a parameter.
constexpr Family kKeptAside = Family::Multiscale;

// The memory of every fact of one child in one family.
class Memory {
public:
    virtual ~Memory() = default;
    virtual std::unique_ptr<Memory> clone() const = 0;
    // The chance of recall of fact f at time t (seconds).
    virtual double recall(int f, double t) const = 0;
    // A practice at t: retrieved or not; the right result is shown either way.
    virtual void practise(int f, double t, bool retrieved) = 0;
    // The chance of recall a day after the last practice (0 if never practised).
    virtual double dayAfter(int f) const = 0;
    // The same, were f practised now with this outcome.
    virtual double dayAfterPractice(int f, double t, bool retrieved) const = 0;
};

// Confusions of the simulated child: the answer of a neighbour in the table
// (7 x 8 for 6 x 8) or of a product close by (54 for 56).
bool intrudes(int f, int g);

class Child {
public:
    Child(Family family, unsigned seed);
    Child(const Child& other);
    Child& operator=(const Child&) = delete;

    // Answers fact f at time t, the fact before being previous (-1 none):
    // whether the typed answer is right, and its time in milliseconds.
    std::pair<bool, int> answer(int f, double t, int previous);
    bool known(int f) const;
    int knownCount() const;
    const Memory& memory() const { return *m_memory; }
    double expectedMs(double recall) const;

private:
    std::unique_ptr<Memory> m_memory;
    double m_motorMs = 1500;   // reading, typing, pressing the button
    double m_speed = 1;        // how fast it retrieves
    double m_slip = 0.02;      // typing slips
    double m_intrusion = 0.2;  // how easily a neighbour's answer comes out
    std::mt19937_64 m_random;
};

} // namespace learning
