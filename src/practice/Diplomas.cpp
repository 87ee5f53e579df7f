#include "practice/Diplomas.h"

#include "history/SeriesRecord.h"

Diplomas::Diplomas(const LearnerParameters& parameters)
    : m_model(parameters)
{
}

void Diplomas::noteDay(int k, int d, bool right, int ms, const QDate& day)
{
    // An answer of unknown time (a history from before the times) shows no speed.
    if (k < 1 || k > 10 || d < 1 || d > 10 || !right || ms < 0 || ms > SeriesRecord::FluentMs)
        return;
    for (QDate& seen : m_fluentDays[index(k, d)]) {
        if (seen == day)
            return;
        if (!seen.isValid()) {
            seen = day;
            return;
        }
    }
}

void Diplomas::add(double when, const QDate& day, int k, int d, bool right, int ms)
{
    m_model.add(when, k, d, right, ms);
    noteDay(k, d, right, ms, day);
}

void Diplomas::addSeries(const SeriesRecord& record)
{
    m_model.addSeries(record);
    const QDate day = record.time.date();
    for (const SeriesRecord::Exercise& exercise : record.exercises)
        noteDay(exercise.k, exercise.d, exercise.right, exercise.ms, day);
}

void Diplomas::addHistory(const QList<SeriesRecord>& records)
{
    for (const SeriesRecord& record : records)
        addSeries(record);
}

bool Diplomas::earned(int table) const
{
    if (table < 1 || table > 10)
        return false;
    for (int k = 1; k <= 10; ++k) {
        if (!m_model.known(k, table) || !m_fluentDays[index(k, table)].back().isValid())
            return false;
    }
    return true;
}

QList<int> Diplomas::earnedTables() const
{
    QList<int> tables;
    for (int d = 1; d <= 10; ++d) {
        if (earned(d))
            tables << d;
    }
    return tables;
}

Diplomas::Standing Diplomas::standing(int table) const
{
    if (earned(table))
        return Standing::Earned;
    for (int k = 1; k <= 10; ++k) {
        if (m_model.known(k, table))
            return Standing::OnTheWay;
    }
    return Standing::NotYet;
}
