/*
 * Sums up the series of a whole class: per child which sums are known, asked, wrong or slow and
 * which diplomas were earned, and for the class together the recent trouble spots. The constructor
 * does the counting once; mostWrong and toCsv read from the stored results. Two tallies run side
 * by side: m_recent covers the last RecentDays for all children together, while a child's own
 * facts cover its full history. Both are flat lists of 100 sums addressed through indexOf.
 */
#include "practice/ClassOverview.h"

#include "history/HistoryFile.h"
#include "practice/LearnerModel.h"

#include <QHash>

#include <algorithm>

namespace {

// Maps k and d, both from 1 to 10, to 0 to 99: k = 3 and d = 7 give 2 * 10 + 6 = 26. There is no
// check here, so callers test the range of recorded numbers first.
int indexOf(int k, int d)
{
    return (k - 1) * 10 + (d - 1);
}

// A wrong answer is not slow however long it took, so an answer counts as wrong or slow but not
// both. Exactly FluentMs is still quick.
bool isSlow(const SeriesRecord::Exercise& exercise)
{
    return exercise.right && exercise.ms > SeriesRecord::FluentMs;
}

// A wrong answer, a slow right one and a quick right one together give asked 3, wrong 1, slow 1.
void count(ClassOverview::Fact& fact, const SeriesRecord::Exercise& exercise)
{
    ++fact.asked;
    fact.wrong += exercise.right ? 0 : 1;
    fact.slow += isSlow(exercise) ? 1 : 0;
}

} // namespace

ClassOverview::ClassOverview(const QList<SeriesRecord>& records, const QDateTime& now,
                             const QList<Diploma>& diplomas)
{
    m_series = int(records.size());
    const QDateTime recentFrom = now.addDays(-RecentDays);
    QHash<QString, QList<SeriesRecord>> byName;
    for (const SeriesRecord& record : records) {
        // Comes before the date test, so that older series still count for the child itself. A
        // series exactly at recentFrom is recent.
        byName[record.name] << record;
        if (record.time < recentFrom)
            continue;
        for (const SeriesRecord::Exercise& exercise : record.exercises) {
            if (exercise.k >= 1 && exercise.k <= 10 && exercise.d >= 1 && exercise.d <= 10)
                count(m_recent[indexOf(exercise.k, exercise.d)], exercise);
        }
    }
    for (int k = 1; k <= 10; ++k) {
        for (int d = 1; d <= 10; ++d) {
            // Sums nobody was asked get their numbers too. Counting above leaves k and d alone, so
            // setting them afterwards loses nothing.
            m_recent[indexOf(k, d)].k = k;
            m_recent[indexOf(k, d)].d = d;
        }
    }
    for (const QString& name : Progress::names(records)) {
        const QList<SeriesRecord>& mine = byName[name];
        Child child;
        child.name = name;
        child.series = int(mine.size());
        // The last in the list's order, which is the latest date as long as the records come
        // oldest first. The child needs at least one record here, as last() may not be called on
        // an empty list.
        child.last = mine.last().time;
        LearnerModel model;
        model.addHistory(mine, name);
        for (int k = 1; k <= 10; ++k) {
            for (int d = 1; d <= 10; ++d) {
                Fact& fact = child.facts[indexOf(k, d)];
                fact.k = k;
                fact.d = d;
            }
        }
        for (const SeriesRecord& record : mine) {
            for (const SeriesRecord::Exercise& exercise : record.exercises) {
                if (exercise.k >= 1 && exercise.k <= 10 && exercise.d >= 1 && exercise.d <= 10)
                    count(child.facts[indexOf(exercise.k, exercise.d)], exercise);
            }
        }
        for (Fact& fact : child.facts) {
            // "Known" as Slim oefenen counts it.
            fact.known = fact.asked > 0 && model.known(fact.k, fact.d);
            // Tallied per table d, over its ten values of k, so both counts run from 0 to 10.
            child.known[fact.d - 1] += fact.known ? 1 : 0;
            child.asked[fact.d - 1] += fact.asked > 0 ? 1 : 0;
        }
        // Names are compared in their stored form on both sides, so a diploma is found even if its
        // name is written as the file stores it.
        const QString stored = HistoryFile::storedName(name);
        for (const Diploma& diploma : diplomas) {
            if (diploma.table < 1 || diploma.table > 10 || HistoryFile::storedName(diploma.name) != stored)
                continue;
            QDate& earned = child.diplomas[diploma.table - 1];
            // Of several diplomas for one table the earliest date stays: 3 May followed by 1 March
            // leaves 1 March.
            if (!earned.isValid() || diploma.date < earned)
                earned = diploma.date;
        }
        m_children << child;
    }
}

// Wrong answers weigh first and slow ones break ties: 3 wrong and 0 slow comes before 2 wrong and
// 5 slow. Full ties keep the order of m_recent, by k and then d. Sums without either are left out,
// so the list may be shorter than count.
QList<ClassOverview::Fact> ClassOverview::mostWrong(int count) const
{
    QList<Fact> facts;
    for (const Fact& fact : m_recent) {
        if (fact.wrong + fact.slow > 0)
            facts << fact;
    }
    std::stable_sort(facts.begin(), facts.end(), [](const Fact& a, const Fact& b) {
        if (a.wrong != b.wrong)
            return a.wrong > b.wrong;
        return a.slow > b.slow;
    });
    return facts.mid(0, count);
}

// Here known is a count out of a table's ten sums, so 10, 7 to 9, 4 to 6 and less each have their
// colour. The test for asked comes first, or an untouched table would look mostly wrong.
Progress::Colour ClassOverview::colour(int known, int asked)
{
    if (asked == 0)
        return Progress::Colour::NeverAsked;
    if (known >= 10)
        return Progress::Colour::AllRight;
    if (known >= 7)
        return Progress::Colour::RightButSlow;
    if (known >= 4)
        return Progress::Colour::SomeWrong;
    return Progress::Colour::MostlyWrong;
}

// A hundred rows per child, table by table, including sums not yet asked. Slow answers are also in
// the "goed" column: asked 5, wrong 2 and slow 1 gives 5,3,2,1.
QByteArray ClassOverview::toCsv() const
{
    QByteArray csv = QByteArrayLiteral("naam,tafel,oefening,gevraagd,goed,fout,traag,gekend\r\n");
    for (const Child& child : m_children) {
        const QByteArray name = HistoryFile::quotedField(HistoryFile::neutralisedName(child.name));
        for (int d = 1; d <= 10; ++d) {
            for (int k = 1; k <= 10; ++k) {
                const Fact& fact = child.facts[indexOf(k, d)];
                csv += name + ',' + QByteArray::number(d) + ',' + QByteArray::number(k) + " x "
                       + QByteArray::number(d) + ',' + QByteArray::number(fact.asked) + ','
                       + QByteArray::number(fact.asked - fact.wrong) + ',' + QByteArray::number(fact.wrong) + ','
                       + QByteArray::number(fact.slow) + ',' + (fact.known ? "ja" : "nee") + "\r\n";
            }
        }
    }
    return csv;
}
