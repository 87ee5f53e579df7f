/*
 * Learns from one child's answers, in time order, how well each fact is held. Each answer passes
 * through add, which grades it, derives the new stability from the old state, then adjusts the
 * child's shared values, the pair's difficulty and the fact's evidence. Queries combine these:
 * recall falls back on a prior for facts not asked yet, and known needs both the memory and the
 * evidence to agree.
 */
#include "practice/LearnerModel.h"

#include "history/HistoryFile.h"
#include "history/SeriesRecord.h"

#include <algorithm>
#include <cmath>

using Grade = FactMemory::Grade;

LearnerModel::LearnerModel(const Parameters& parameters)
    : m_parameters(parameters)
{
    for (int k = 1; k <= 10; ++k) {
        for (int d = 1; d <= 10; ++d)
            m_difficulty[pairIndex(k, d)] = m_parameters.difficulty[int(kindOf(k, d))];
    }
}

LearnerModel::Kind LearnerModel::kindOf(int k, int d)
{
    auto easy = [](int factor) { return factor == 1 || factor == 2 || factor == 5 || factor == 10; };
    if (easy(k) || easy(d))
        return Kind::Easy;
    // Of the products left here only 6 x 6 = 36 fails the last test and stays Middle; 6 x 7 = 42
    // is Hard.
    if (k >= 6 && k <= 9 && d >= 6 && d <= 9 && k * d > 40)
        return Kind::Hard;
    return Kind::Middle;
}

double LearnerModel::fixedMs() const
{
    if (m_rightTimed < m_parameters.fixedAnswers)
        return m_parameters.fixedMs;
    // Finds the time step that holds the answer at fixedShare of the fastest: of 25 right answers
    // the third, ceil(2.5). If that falls in step 12, the result is its middle, 1250 ms.
    const int wanted = std::max(1, int(std::ceil(m_parameters.fixedShare * m_rightTimed)));
    int seen = 0;
    for (int step = 0; step < int(m_rightTimes.size()); ++step) {
        seen += m_rightTimes[step];
        if (seen >= wanted)
            return (step + 0.5) * TimeStep;
    }
    return m_parameters.fixedMs;
}

Grade LearnerModel::grade(bool right, int ms) const
{
    if (!right)
        return Grade::Wrong;
    // A negative ms means an unknown time, which earns neither the fast bonus nor the slow
    // penalty.
    if (ms < 0)
        return Grade::Right;
    // Tested before Fast, so a child with a long fixed time still cannot get Fast beyond FluentMs.
    if (ms > FactMemory::FluentMs)
        return Grade::Slow;
    return ms <= fixedMs() + m_parameters.fastMs ? Grade::Fast : Grade::Right;
}

double LearnerModel::difficulty(int k, int d) const
{
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return 5.0;
    return m_difficulty[pairIndex(k, d)];
}

double LearnerModel::stabilityAfter(int k, int d, double when, Grade grade) const
{
    const Parameters& p = m_parameters;
    const FactMemory& memory = fact(k, d);
    const double difficulty = this->difficulty(k, d);
    // With no earlier state the grade alone sets the start, scaled by difficulty: Right at
    // difficulty 7 gives 2.0 x e^-0.4, about 1.34 days.
    if (!memory.seen())
        return p.first[int(grade)] * std::exp((5.0 - difficulty) * p.firstScale);
    const double s = memory.stability();
    const double r = memory.recall(when, m_child);
    if (grade == Grade::Wrong) {
        const double lapse = p.lapse * std::pow(difficulty, -p.lapseDifficulty)
            * (std::pow(s + 1, p.lapseStability) - 1) * std::exp(p.lapseRecall * (1 - r));
        return std::max(p.minStability, std::min(s, lapse));
    }
    const double factor = grade == Grade::Slow ? p.slow : grade == Grade::Fast ? p.fast : 1.0;
    // The gain goes to 0 as r nears 1, so a fact repeated at once would hardly grow by this
    // formula alone.
    const double increase = std::exp(p.gain) * (11 - difficulty) * std::pow(s, -p.gainDecay)
        * (std::exp(p.spacing * (1 - r)) - 1) * factor;
    double grown = s * (1 + increase);
    // Sets a floor for quick repeats. A Right answer lifts stability 1 to at least 1.42, but 1.8
    // only to the cap of 2; from 5 the floor is 5 itself and adds nothing.
    if (when - memory.last() < p.shortTermGap)
        grown = std::max(grown, std::min(s * std::exp(p.shortTerm[int(grade)]), std::max(s, p.shortTermMost)));
    return std::min(grown, p.maxStability);
}

void LearnerModel::add(double when, int k, int d, bool right, int ms)
{
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return;
    const Parameters& p = m_parameters;
    FactMemory& memory = m_facts[index(k, d)];
    const Grade grade = this->grade(right, ms);
    // Taken before the updates below, so the answer is weighed against the child and difficulty as
    // they stood before it.
    const double stability = stabilityAfter(k, d, when, grade);
    // A first answer shows what the child knew before it played.
    if (!memory.seen()) {
        const double expected = priorChance(k, d, when);
        // A right first answer where 0.15 was expected shifts the log-odds by 0.5 x 0.85 = 0.425,
        // which raises the prior of the other unasked facts too.
        m_priorShift = std::clamp(m_priorShift + p.priorStep * ((right ? 1.0 : 0.0) - expected), -p.maxPriorShift,
                                  p.maxPriorShift);
    }
    // A pause long enough to forget shows the child's rate of forgetting:
    // recalled more often than expected, it forgets more slowly.
    if (memory.seen() && when - memory.last() >= p.forgettingGap) {
        const double expected = memory.recall(when, m_child);
        m_child.forgetting = std::clamp(m_child.forgetting + p.forgettingStep * ((right ? 1.0 : 0.0) - expected),
                                        -p.maxForgetting, p.maxForgetting);
    }
    double& difficulty = m_difficulty[pairIndex(k, d)];
    // Steps up shrink towards the top (the linear damping of FSRS 5): a fact
    // that keeps going wrong stays learnable.
    const double step = p.difficultyStep[int(grade)];
    // A wrong answer at difficulty 7 adds 3 / 9, giving 7.33; at 10 it adds nothing.
    difficulty += step > 0 ? step * (10 - difficulty) / 9 : step;
    difficulty += p.difficultyReversion * (p.difficulty[int(kindOf(k, d))] - difficulty);
    difficulty = std::clamp(difficulty, 1.0, 10.0);
    FactMemory::Evidence& evidence = memory.evidence();
    // Time above the fixed part, held to 0 to 4 seconds; an unknown time is entered as fastMs, 1.5
    // seconds by default.
    const double seconds = std::clamp(((ms < 0 ? fixedMs() + p.fastMs : ms) - fixedMs()) / 1000.0, 0.0, 4.0);
    const bool fluent = grade == Grade::Right || grade == Grade::Fast;
    if (!memory.seen()) {
        evidence.firstRight = right;
        evidence.firstSeconds = seconds;
    }
    // A day here starts after a pause of dayGap since the latest answer, not at midnight as in
    // Diplomas. Later answers of that day leave the streak alone.
    if (!memory.seen() || when - memory.last() >= p.dayGap) {
        ++evidence.days;
        evidence.streak = fluent ? evidence.streak + 1 : 0;
        evidence.dayRight = right;
        evidence.daySeconds = seconds;
        evidence.dayGap = memory.seen() ? std::min(30.0, (when - memory.last()) / FactMemory::Day) : 30.0;
        evidence.wrongToday = false;
    }
    evidence.wrong += right ? 0 : 1;
    evidence.wrongToday = evidence.wrongToday || !right;
    // Must follow the blocks above: they still need seen() and last() from before this answer.
    memory.setState(stability, when, memory.answers() + 1, grade);
    if (right && ms >= 0) {
        // Counted after grading, so an answer does not shift its own yardstick. The last step
        // collects all times from 10 seconds up.
        ++m_rightTimes[std::min(int(m_rightTimes.size()) - 1, ms / TimeStep)];
        ++m_rightTimed;
    }
    m_lastReal = std::max(when, m_lastReal);
    m_lastK = k;
    m_lastD = d;
}

void LearnerModel::addSeries(const SeriesRecord& record)
{
    const double end = double(record.time.toMSecsSinceEpoch()) / 1000.0;
    for (int i = 0; i < int(record.exercises.size()); ++i) {
        const SeriesRecord::Exercise& exercise = record.exercises[i];
        // For ten exercises the first is placed 108 seconds before the end and the last at the end
        // itself.
        add(end - (9 - i) * SecondsPerExercise, exercise.k, exercise.d, exercise.right, exercise.ms);
    }
}

QList<const SeriesRecord*> LearnerModel::childsSeries(const QList<SeriesRecord>& records, const QString& name)
{
    // Names are kept in the history as the score file keeps them.
    const QString stored = HistoryFile::storedName(name);
    QList<const SeriesRecord*> mine;
    for (const SeriesRecord& record : records) {
        if (record.name == name || record.name == stored)
            mine << &record;
    }
    // Drops from the front, so records must be oldest first: of 1200 series the first 200 go. The
    // pointers refer into records, which must outlive them.
    return mine.mid(std::max<qsizetype>(0, mine.size() - NewestSeries));
}

void LearnerModel::addHistory(const QList<SeriesRecord>& records, const QString& name)
{
    for (const SeriesRecord* record : childsSeries(records, name))
        addSeries(*record);
}

const FactMemory& LearnerModel::fact(int k, int d) const
{
    // Facts out of range share this one never-asked memory, so callers get a valid reference.
    static const FactMemory none;
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return none;
    return m_facts[index(k, d)];
}

double LearnerModel::priorChance(int k, int d, double when) const
{
    const double base = m_parameters.priorChance[int(kindOf(k, d))];
    // Shifts the base chance in log-odds: 0.4 with a shift of 0.5 becomes about 0.52, and the
    // result stays between 0 and 1.
    const double prior = 1.0 / (1.0 + (1 - base) / base * std::exp(-m_priorShift));
    const FactMemory& mirror = fact(d, k);
    if (k == d || !mirror.seen())
        return prior;
    const double share = m_parameters.mirrorShare;
    // A mirror recalled at 0.9 and a prior of 0.4 give 0.54 + 0.16 = 0.70.
    return share * mirror.recall(when, m_child) + (1 - share) * prior;
}

double LearnerModel::recall(int k, int d, double when) const
{
    const FactMemory& memory = fact(k, d);
    return memory.seen() ? memory.recall(when, m_child) : priorChance(k, d, when);
}

std::array<double, LearnerModel::Parameters::KnownFeatures> LearnerModel::knownFeatures(int k, int d) const
{
    const FactMemory& memory = fact(k, d);
    const FactMemory::Evidence& e = memory.evidence();
    const Kind kind = kindOf(k, d);
    const double right = e.dayRight ? 1.0 : 0.0;
    // The order must match knownWeights, which knownChance pairs by position. Speed and pause of
    // the latest day count only if its first answer was right; the small constants keep the
    // logarithms finite.
    return {1.0,
            double(std::min(e.streak, 6)),
            double(std::min(e.days, 8)),
            e.firstRight ? 1.0 : 0.0,
            e.firstRight ? e.firstSeconds : 0.0,
            right,
            right * e.daySeconds,
            right * std::log(e.dayGap + 0.01),
            memory.lastRight() ? 1.0 : 0.0,
            std::sqrt(double(e.wrong)),
            kind == Kind::Middle ? 1.0 : 0.0,
            kind == Kind::Hard ? 1.0 : 0.0,
            std::log(std::max(1e-3, memory.effectiveStability(m_child))),
            e.wrongToday ? 1.0 : 0.0,
            memory.answers() == 1 ? 1.0 : 0.0};
}

double LearnerModel::knownChance(int k, int d) const
{
    if (!fact(k, d).seen())
        return 0;
    const auto features = knownFeatures(k, d);
    double sum = 0;
    for (int i = 0; i < Parameters::KnownFeatures; ++i)
        sum += m_parameters.knownWeights[i] * features[i];
    // A sum of 0 gives 0.5; the default knownEvidence of 0.9 takes a sum of about 2.2.
    return 1.0 / (1.0 + std::exp(-sum));
}

bool LearnerModel::known(int k, int d) const
{
    return fact(k, d).known(m_child) && knownChance(k, d) >= m_parameters.knownEvidence;
}
