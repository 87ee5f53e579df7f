#pragma once

#include <random>

// Random numbers as the game uses them: Rnd() is uniform in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Called where the game re-seeds from the clock.
    virtual void Randomize() = 0;
    virtual double Rnd() = 0;
};

// One generator for the whole process, seeded once from the system's entropy.
// Re-seeding from the clock would make draws 60 ms apart depend on each other,
// so Randomize() only stirs in the clock without losing the state.
class ProcessRandom : public RandomSource {
public:
    ProcessRandom();
    void Randomize() override;
    double Rnd() override;

private:
    std::mt19937_64 m_engine;
};

// A random whole number 1..n from r in [0, 1).
int randomWhole(double r, int n);
