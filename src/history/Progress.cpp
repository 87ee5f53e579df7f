/*
 * Gathers one child's results from the series records in a single pass at construction, then
 * answers questions from what it kept. Answers and times sit in two maps under the same number for
 * a fact, in lists of equal length, so an index means the same exercise in both. Verdicts,
 * rankings and table lists are worked out afresh on each call from those lists.
 */
#include "history/Progress.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {
int key(int k, int d)
{
    // 7 x 8 becomes 708. d must stay from 0 to 99, since mostWrong() and tablesSeen() split the
    // number again with / and % 100.
    return k * 100 + d;
}
} // namespace

QStringList Progress::names(const QList<SeriesRecord>& records)
{
    QSet<QString> seen;
    QStringList names;
    for (const SeriesRecord& record : records) {
        if (!seen.contains(record.name)) {
            seen.insert(record.name);
            names << record.name;
        }
    }
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    return names;
}

Progress::Progress(const QList<SeriesRecord>& records, const QString& name)
{
    for (const SeriesRecord& record : records) {
        if (record.name != name)
            continue;
        ++m_series;
        for (const SeriesRecord::Exercise& exercise : record.exercises) {
            QList<bool>& answers = m_answers[key(exercise.k, exercise.d)];
            answers << exercise.right;
            QList<int>& times = m_times[key(exercise.k, exercise.d)];
            times << exercise.ms;
            // Both lists lose their front entry together; dropping from only one would pair
            // answers with the wrong times.
            if (answers.size() > Recent) {
                answers.removeFirst();
                times.removeFirst();
            }
        }
        // Any other level has no place in the two-element array; its answers still count above.
        if (record.level == 1 || record.level == 2)
            m_scores[record.level - 1] << Point{record.time, record.score};
    }
}

Progress::Fact Progress::fact(int k, int d) const
{
    Fact fact{k, d};
    const QList<bool> answers = m_answers.value(key(k, d));
    fact.asked = int(answers.size());
    fact.wrong = int(std::count(answers.begin(), answers.end(), false));
    const QList<int> times = m_times.value(key(k, d));
    for (qsizetype i = 0; i < times.size(); ++i) {
        if (times[i] < 0)
            continue;
        ++fact.timed;
        // A slow wrong answer counts as timed but not as slow.
        if (answers[i] && times[i] > SeriesRecord::FluentMs)
            ++fact.slow;
    }
    return fact;
}

Progress::Colour Progress::colour(const Fact& fact)
{
    if (fact.asked == 0)
        return Colour::NeverAsked;
    // Exactly half slow is still AllRight: 2 of 4 gives 4 > 4, false. With no known times 0 > 0 is
    // false too, so untimed answers are never called slow.
    if (fact.wrong == 0)
        return 2 * fact.slow > fact.timed ? Colour::RightButSlow : Colour::AllRight;
    // 3 wrong of 5 is MostlyWrong (6 > 5), 2 of 4 only SomeWrong.
    return 2 * fact.wrong > fact.asked ? Colour::MostlyWrong : Colour::SomeWrong;
}

QList<Progress::Fact> Progress::mostWrong(int count) const
{
    QList<Fact> wrong;
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it) {
        const Fact f = fact(it.key() / 100, it.key() % 100);
        if (f.wrong > 0)
            wrong << f;
    }
    // Most wrong first; of two as often wrong, the one asked less often got
    // fewer right. The map's order (k, then d) settles the rest.
    std::stable_sort(wrong.begin(), wrong.end(), [](const Fact& a, const Fact& b) {
        return a.wrong != b.wrong ? a.wrong > b.wrong : a.asked < b.asked;
    });
    // Gives the whole list when it holds fewer than count.
    return wrong.mid(0, count);
}

QString Progress::describe(const Fact& fact)
{
    const QString said = fact.asked == 1
        ? QCoreApplication::translate("Progress", "de enige keer fout")
        : QCoreApplication::translate("Progress", "%1 van de laatste %2 fout").arg(fact.wrong).arg(fact.asked);
    // French puts a space before the colon.
    return QCoreApplication::translate("Progress", "%1 x %2: %3").arg(fact.k).arg(fact.d).arg(said);
}

QList<int> Progress::tablesSeen() const
{
    QList<int> tables;
    for (auto it = m_answers.cbegin(); it != m_answers.cend(); ++it) {
        const int d = it.key() % 100;
        if (!tables.contains(d))
            tables << d;
    }
    // Keys run by k first, so 103 comes before 201 and d values turn up out of order.
    std::sort(tables.begin(), tables.end());
    return tables;
}

QList<Progress::Point> Progress::scores(int level) const
{
    return level == 1 || level == 2 ? m_scores[level - 1] : QList<Point>{};
}
