/*
 * Carries one child's series between the learner model and the planner. History and answers go in
 * through addHistory and answered, and next hands the model, the series so far and the facts to
 * confirm to the planner. Load the history and the earned tables before startSeries, which notes
 * the diplomas reached by then and empties the series. plannedText turns the same model into a few
 * sentences for the child.
 */
#include "practice/PracticeSession.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>

namespace {
// "7 x 8", "7 x 8 en 6 x 9", "7 x 8, 6 x 9 en 8 x 7".
QString listed(QStringList names)
{
    // The list must not be empty, since takeLast needs an element; plannedText checks that before
    // each call. It is taken by value because the last name is removed from it.
    if (names.size() == 1)
        return names.first();
    const QString last = names.takeLast();
    return QCoreApplication::translate("PracticeSession", "%1 en %2").arg(names.join(QStringLiteral(", ")), last);
}

QStringList facts(const QList<Planner::Fact>& facts)
{
    QStringList names;
    for (const Planner::Fact& fact : facts)
        names << QStringLiteral("%1 x %2").arg(fact.k).arg(fact.d);
    return names;
}
} // namespace

// The planner drops tables outside 1 to 10 and falls back to 1 to 6 when none remain. The methods
// below therefore loop over m_planner.tables(), not over the list given here.
PracticeSession::PracticeSession(const QList<int>& tables, unsigned seed, const LearnerModel::Parameters& model,
                                 const Planner::Parameters& planner, const DiplomaParameters& diplomas)
    : m_diplomas(diplomas, model)
    , m_planner(tables, seed, planner)
{
}

unsigned PracticeSession::seedFor(const QString& name)
{
    // qHash with seed 0 gives the same number in every process.
    return unsigned(qHash(name, 0));
}

void PracticeSession::addHistory(const QList<SeriesRecord>& records, const QString& name)
{
    m_diplomas.addHistory(records, name);
}

// Only adds marks and never clears one, so several calls add up. Numbers outside 1 to 10 are
// skipped because d is the index into m_earned.
void PracticeSession::setEarned(const QList<int>& tables)
{
    for (int d : tables) {
        if (d >= 1 && d <= 10)
            m_earned[d] = true;
    }
}

void PracticeSession::startSeries()
{
    m_series.clear();
    // A mark once set stays, also one from setEarned. A diploma reached during a series is noted
    // at the next startSeries.
    for (int d : m_planner.tables())
        m_earned[d] = m_earned[d] || m_diplomas.earned(d);
}

QList<Planner::Fact> PracticeSession::toConfirm(double now) const
{
    // The local calendar day, worked out as in answered, so that both mean the same day.
    const QDate today = QDateTime::fromSecsSinceEpoch(qint64(now)).date();
    QList<Planner::Fact> facts;
    for (int d : m_planner.tables()) {
        // allKnown starts false for an earned table, which skips both loops. One unknown fact does
        // the same for the second loop: with 9 x 7 not known, table 7 gives nothing to confirm.
        bool allKnown = !m_earned[d];
        for (int k = 1; k <= 10 && allKnown; ++k)
            allKnown = model().known(k, d);
        for (int k = 1; k <= 10 && allKnown; ++k) {
            if (m_diplomas.wantsDay(k, d, today))
                facts << Planner::Fact{k, d};
        }
    }
    return facts;
}

// Changes nothing, so asking twice with the same time gives the same exercise; only answered moves
// the series on.
Planner::Fact PracticeSession::next(double now) const
{
    return m_planner.next(model(), m_series, now, toConfirm(now));
}

// Both records must be updated together: the planner expects the answers of the series to be in
// the model already. Call it in the order of answering, because the planner takes the last entry
// as the exercise just asked.
void PracticeSession::answered(double when, int k, int d, bool right, int ms)
{
    m_diplomas.add(when, QDateTime::fromSecsSinceEpoch(qint64(when)).date(), k, d, right, ms);
    m_series << Planner::Asked{k, d, right};
}

QString PracticeSession::plannedText(double now, int count) const
{
    // A last answer at 0 stands for a child without answers, so there is nothing to list yet.
    if (model().lastAnswer() == 0)
        return QCoreApplication::translate("PracticeSession", "Slim oefenen begint met een mengeling van alle gekozen tafels.");
    const QList<Planner::Fact> known = m_planner.known(model());
    QStringList sentences;
    // What is known: whole tables by name, else how many facts.
    QStringList tables;
    for (int d : m_planner.tables()) {
        const auto ofTable = std::count_if(known.begin(), known.end(), [d](const Planner::Fact& f) { return f.d == d; });
        if (ofTable == 10)
            tables << QString::number(d);
    }
    // Each table has ten facts, k 1 to 10. With tables 2 and 3 this is 20; if all of 2 and three
    // facts of 3 are known, only table 2 is named.
    const int all = int(m_planner.tables().size()) * 10;
    if (known.size() == all)
        sentences << QCoreApplication::translate("PracticeSession", "Alle sommen van de gekozen tafels zijn gekend: ze komen af en toe terug.");
    else if (tables.size() == 1)
        sentences << QCoreApplication::translate("PracticeSession", "De tafel van %1 is gekend.").arg(tables.first());
    else if (tables.size() > 1)
        sentences << QCoreApplication::translate("PracticeSession", "De tafels van %1 zijn gekend.").arg(listed(tables));
    else if (!known.isEmpty())
        sentences << QCoreApplication::translate("PracticeSession", "Gekend: %1 van de %2 sommen.").arg(known.size()).arg(all);

    const QStringList weak = facts(m_planner.practised(model(), now, count));
    if (weak.size() == 1)
        sentences << QCoreApplication::translate("PracticeSession", "%1 komt vaak terug.").arg(weak.first());
    else if (!weak.isEmpty())
        sentences << QCoreApplication::translate("PracticeSession", "%1 komen vaak terug.").arg(listed(weak));
    // Picked apart from the weak facts, so nothing here keeps a fact from being named in both
    // sentences.
    const QStringList slow = facts(m_planner.slow(model(), count));
    if (!slow.isEmpty())
        sentences << QCoreApplication::translate("PracticeSession", "Nog traag: %1.").arg(listed(slow));
    // Covers the case where neither list has a fact while some are still not known. Together with
    // the sentence for all known, it makes sure the text is never empty.
    if (known.size() < all && weak.isEmpty() && slow.isEmpty())
        sentences << QCoreApplication::translate("PracticeSession", "Alles wat gevraagd werd, zit goed: Slim oefenen vraagt nieuwe sommen en af en toe een gekende.");
    // One line each: the box is narrow, and a long line would widen it.
    return sentences.join(QLatin1Char('\n'));
}
