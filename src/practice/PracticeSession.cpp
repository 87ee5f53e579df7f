/*
 * Keeps the learner model and the list of answers in the current series in step, and hands both to
 * the planner. Past series go into the model only; answered() writes to both. next() changes
 * nothing, so asking again without a new answer at the same moment gives the same exercise.
 */
#include "practice/PracticeSession.h"

#include <QCoreApplication>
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

// Clears only the list of the series; what the model learned from it stays.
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
    // Both are needed: the planner compares the model's answer count for a fact with its count in
    // the series to see whether the fact was new.
    m_model.add(when, k, d, right, ms);
    m_series << Planner::Asked{k, d, right};
}

QString PracticeSession::plannedText(double now, int count) const
{
    // Only facts below an even chance are named. One at 0.7 is left out here, but is still below
    // KnownChance and so leads to the second general text.
    const QList<Planner::Fact> facts = m_planner.practised(m_model, now, count, 0.5);
    if (facts.isEmpty()) {
        if (m_model.lastAnswer() == 0)
            return QCoreApplication::translate("PracticeSession", "Slim oefenen begint met een mengeling van alle gekozen tafels.");
        if (!m_planner.practised(m_model, now, 1).isEmpty())
            return QCoreApplication::translate("PracticeSession", "Slim oefenen herhaalt wat nog niet vlot gaat, en vraagt nieuwe sommen.");
        return QCoreApplication::translate("PracticeSession", "Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en "
                                                     "toe een gekende.");
    }
    QStringList names;
    for (const Planner::Fact& fact : facts)
        names << QStringLiteral("%1 x %2").arg(fact.k).arg(fact.d);
    if (names.size() == 1)
        return QCoreApplication::translate("PracticeSession", "%1 komt vaak terug.").arg(names.first());
    const QString last = names.takeLast();
    return QCoreApplication::translate("PracticeSession", "%1 en %2 komen vaak terug.").arg(names.join(QStringLiteral(", ")), last);
}
