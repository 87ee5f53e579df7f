/*
 * Turns a child's answers into memory traces on a compressed clock and reads them back for any
 * later moment. History runs through addHistory() and addSeries() into add(), which also takes
 * answers as they are given. m_lastReal and m_lastModel tie real time to model time, so answers
 * must be added oldest first.
 */
#include "practice/LearnerModel.h"

#include "history/HistoryFile.h"
#include "history/SeriesRecord.h"

#include <algorithm>

void LearnerModel::add(double when, int k, int d, bool right, int ms)
{
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return;
    // Must come before m_lastReal moves, or the gap since the previous answer would be lost.
    const double t = modelTime(when);
    m_lastModel = t;
    m_lastReal = std::max(when, m_lastReal);
    m_facts[index(k, d)].add(t, right, ms);
}

void LearnerModel::addSeries(const SeriesRecord& record)
{
    const double end = double(record.time.toMSecsSinceEpoch()) / 1000.0;
    for (int i = 0; i < int(record.exercises.size()); ++i) {
        const SeriesRecord::Exercise& exercise = record.exercises[i];
        add(end - (9 - i) * SecondsPerExercise, exercise.k, exercise.d, exercise.right, exercise.ms);
    }
}

void LearnerModel::addHistory(const QList<SeriesRecord>& records, const QString& name)
{
    // Names are kept in the history as the score file keeps them.
    const QString stored = HistoryFile::storedName(name);
    QList<const SeriesRecord*> mine;
    for (const SeriesRecord& record : records) {
        if (record.name == name || record.name == stored)
            mine << &record;
    }
    for (qsizetype i = std::max<qsizetype>(0, mine.size() - NewestSeries); i < mine.size(); ++i)
        addSeries(*mine[i]);
}

// A day after the last answer (86400 s) model time has grown by 900 + 0.025 * 85500 = 3037.5. A
// moment before the last answer counts as no gap, so model time never runs back.
double LearnerModel::modelTime(double when) const
{
    if (m_lastReal == 0)
        return 0;
    const double gap = std::max(0.0, when - m_lastReal);
    if (gap <= SittingGap)
        return m_lastModel + gap;
    return m_lastModel + SittingGap + BetweenSittings * (gap - SittingGap);
}

const FactMemory& LearnerModel::fact(int k, int d) const
{
    static const FactMemory none;
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return none;
    return m_facts[index(k, d)];
}

double LearnerModel::recall(int k, int d, double when) const
{
    return fact(k, d).recall(modelTime(when));
}

double LearnerModel::activation(int k, int d, double when) const
{
    return fact(k, d).activation(modelTime(when));
}
