#include "practice/PracticeSession.h"

#include <QHash>

PracticeSession::PracticeSession(const QList<int>& tables, unsigned seed)
    : m_planner(tables, seed)
{
}

unsigned PracticeSession::seedFor(const QString& name)
{
    // qHash with seed 0 gives the same number in every process.
    return unsigned(qHash(name, 0));
}

void PracticeSession::addHistory(const QList<SeriesRecord>& records, const QString& name)
{
    m_model.addHistory(records, name);
}

void PracticeSession::startSeries()
{
    m_series.clear();
}

Planner::Fact PracticeSession::next(double now) const
{
    return m_planner.next(m_model, m_series, now);
}

void PracticeSession::answered(double when, int k, int d, bool right, int ms)
{
    m_model.add(when, k, d, right, ms);
    m_series << Planner::Asked{k, d, right};
}
