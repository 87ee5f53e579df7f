/*
 * Computes the chance of recall from stability and elapsed time; LearnerModel works out each new
 * state and stores it through setState.
 */
#include "practice/FactMemory.h"

#include <cmath>

double FactMemory::recallAfter(double days, double stability)
{
    if (stability <= 0)
        return 0;
    // At days equal to stability this gives 1 / (1 + 1/9) = 0.9; a time before the last answer
    // counts as no delay.
    return 1.0 / (1.0 + std::max(0.0, days) / (9.0 * stability));
}

double FactMemory::effectiveStability(const Child& child) const
{
    return m_stability * std::exp(child.forgetting);
}

double FactMemory::recall(double t, const Child& child) const
{
    if (!seen())
        return 0;
    return recallAfter((t - m_last) / Day, effectiveStability(child));
}

bool FactMemory::known(const Child& child) const
{
    return seen() && lastFluent() && recallAfter(1.0, effectiveStability(child)) >= KnownChance;
}

void FactMemory::setState(double stability, double last, int answers, Grade grade)
{
    m_stability = stability;
    m_last = last;
    m_answers = answers;
    m_lastGrade = grade;
}
