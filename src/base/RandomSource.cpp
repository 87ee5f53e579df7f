/*
 * One Mersenne Twister engine, seeded on construction, serves all draws; randomWhole() separately
 * scales a draw to a whole number.
 */
#include "base/RandomSource.h"

#include <chrono>

ProcessRandom::ProcessRandom()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    m_engine.seed(seed);
}

void ProcessRandom::Randomize()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    m_engine.discard(static_cast<unsigned long long>(now) % 7);
}

double ProcessRandom::Rnd()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine);
}

int randomWhole(double r, int n)
{
    // For n = 6, r = 0.5 gives 4; r = 1.0 would give 7 and is held at 6.
    const int value = static_cast<int>(r * n + 1);
    return value < 1 ? 1 : value > n ? n : value;
}
