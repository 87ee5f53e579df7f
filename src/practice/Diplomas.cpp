/*
 * Judges table diplomas from two records fed by the same answers: the learner model, and per fact
 * the days on which it was answered well. Answers must come in time order, since noteDay compares
 * a day only with the latest one seen. The queries read both records and change neither.
 */
#include "practice/Diplomas.h"

#include "history/SeriesRecord.h"

#include <algorithm>

Diplomas::Diplomas(const DiplomaParameters& rules, const LearnerParameters& parameters)
    : m_rules(rules), m_model(parameters)
{
}

void Diplomas::noteDay(int k, int d, bool right, int ms, const QDate& day)
{
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return;
    Days& days = m_days[index(k, d)];
    // An answer of unknown time (a history from before the times) shows no speed.
    const bool fluent = right && ms >= 0 && ms <= m_rules.fluentMs;
    const bool firstOfDay = days.last != day;
    days.last = day;
    // With firstTry, later answers of the day are ignored but a poor first one passes on to reset
    // the count; without it, only the first fluent answer of a day gets through, so nothing
    // resets.
    if (m_rules.firstTry ? !firstOfDay : (!fluent || days.lastGood == day))
        return;
    // Good first answers on days 1 and 2 and a wrong one on day 3 give 1, 2, 0; a good day 4 gives
    // 1 again and becomes firstGood.
    days.good = fluent ? days.good + 1 : 0;
    if (days.good == 1)
        days.firstGood = day;
    if (fluent)
        days.lastGood = day;
}

void Diplomas::add(double when, const QDate& day, int k, int d, bool right, int ms)
{
    m_model.add(when, k, d, right, ms);
    noteDay(k, d, right, ms, day);
}

void Diplomas::addSeries(const SeriesRecord& record)
{
    m_model.addSeries(record);
    // The whole series counts on the date it ended, even when it began before midnight.
    const QDate day = record.time.date();
    for (const SeriesRecord::Exercise& exercise : record.exercises)
        noteDay(exercise.k, exercise.d, exercise.right, exercise.ms, day);
}

void Diplomas::addHistory(const QList<SeriesRecord>& records)
{
    for (const SeriesRecord& record : records)
        addSeries(record);
}

void Diplomas::addHistory(const QList<SeriesRecord>& records, const QString& name)
{
    for (const SeriesRecord* record : LearnerModel::childsSeries(records, name))
        addSeries(*record);
}

bool Diplomas::earned(int table) const
{
    if (table < 1 || table > 10)
        return false;
    for (int k = 1; k <= 10; ++k) {
        const Days& days = m_days[index(k, table)];
        // The count is tested before the dates, which may be unset or left from a broken run while
        // good is 0.
        if (!m_model.known(k, table) || days.good < m_rules.daysNeeded
            || days.firstGood.daysTo(days.lastGood) < m_rules.spanDays)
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

bool Diplomas::wantsDay(int k, int d, const QDate& day) const
{
    if (k < 1 || k > 10 || d < 1 || d > 10)
        return false;
    const Days& days = m_days[index(k, d)];
    if (days.last == day)
        return false;
    if (days.good <= 0)
        return true;
    const int spanned = int(days.firstGood.daysTo(days.lastGood));
    const int lacking = m_rules.daysNeeded - days.good;
    // Enough good days but too short a span: only a day that completes the span helps.
    if (lacking <= 0)
        return spanned < m_rules.spanDays && days.firstGood.daysTo(day) >= m_rules.spanDays;
    // The span still lacking, shared out over the days still lacking.
    const int wait = std::max(1, (m_rules.spanDays - spanned + lacking - 1) / lacking);
    // The wait is rounded up: with spanDays 14, 3 days spanned and 3 good days lacking, 11 / 3
    // gives 4 days. With spanDays 0 it is 1, the next day.
    return days.lastGood.daysTo(day) >= wait;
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
