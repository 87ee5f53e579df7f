// The learner model and the planner of "Slim oefenen", on small hand-made
// histories: what the model thinks the child knows, and what comes next.

#include "history/SeriesRecord.h"
#include "practice/LearnerModel.h"
#include "practice/Planner.h"
#include "practice/PracticeSession.h"

#include <QDateTime>
#include <QTest>

namespace {
// In seconds since the epoch. The moment is fixed, so the age of an answer does not depend on when
// the tests run.
constexpr double kNow = 1798794000.0; // a Monday 16:00 or so
constexpr double kMinute = 60.0;
constexpr double kDay = 86400.0;

// One answer: how long before now, right or not, and its time.
struct Answer {
    // In seconds before kNow, so a larger value is an older answer.
    double ago = 0;
    bool right = true;
    // Milliseconds; -1 stands for a time that is not known.
    int ms = -1;
};
using Answers = QList<Answer>;

// Gives the model the answers in the order in which they happened. The list is passed by value
// because it is sorted here.
void feed(LearnerModel& model, QList<std::tuple<int, int, Answer>> answers)
{
    // Descending by age puts the oldest first. std::sort may swap equal ages, but the answers to
    // one fact all have different ages, so the order within a fact is certain.
    std::sort(answers.begin(), answers.end(),
              [](const auto& a, const auto& b) { return std::get<2>(a).ago > std::get<2>(b).ago; });
    for (const auto& [k, d, answer] : answers)
        model.add(kNow - answer.ago, k, d, answer.right, answer.ms);
}

// Three sittings on three days, one answer each, all alike.
Answers threeDays(bool right, int ms)
{
    return {{3 * kDay, right, ms}, {2 * kDay, right, ms}, {1 * kDay, right, ms}};
}
} // namespace

// Makes the type known to Qt's meta-type system, through which addColumn and QFETCH pass it.
Q_DECLARE_METATYPE(Answers)

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void modelRanksTheFactThatNeedsPracticeFirst_data();
    void modelRanksTheFactThatNeedsPracticeFirst();
    void modelReadsTheHistoryOfOneChildOnly();
    void plannerChoosesOnlyAmongTheTickedTables_data();
    void plannerChoosesOnlyAmongTheTickedTables();
    void wrongFactComesBackAFewExercisesLater_data();
    void wrongFactComesBackAFewExercisesLater();
    void childWithoutHistoryGetsAMixOfTablesAndMultipliers();
    void knownFactsComeBackRarelyButComeBack();
    void plannedTextNamesTheWeakestFacts();
};

void TestPractice::modelRanksTheFactThatNeedsPracticeFirst_data()
{
    // The test gives the "weaker" answers to 7 x 8 and the "stronger" ones to 3 x 4.
    QTest::addColumn<Answers>("weaker");
    QTest::addColumn<Answers>("stronger");
    QTest::newRow("always wrong above always right") << threeDays(false, 9000) << threeDays(true, 3000);
    QTest::newRow("always wrong above always right, no times")
        << threeDays(false, -1) << threeDays(true, -1);
    QTest::newRow("right but slow above right and fast") << threeDays(true, 8000) << threeDays(true, 2500);
    // Both sides are right three times in 2500 ms, so the age of the answers is the only
    // difference: about four weeks against a few minutes.
    QTest::newRow("asked weeks ago above asked a minute ago")
        << Answers{{30 * kDay, true, 2500}, {29 * kDay, true, 2500}, {28 * kDay, true, 2500}}
        << Answers{{3 * kMinute, true, 2500}, {2 * kMinute, true, 2500}, {1 * kMinute, true, 2500}};
    // The older answer is the same on both sides; just the one of a day ago differs.
    QTest::newRow("one wrong lately above all right") << Answers{{2 * kDay, true, 2500}, {kDay, false, 9000}}
                                                      << Answers{{2 * kDay, true, 2500}, {kDay, true, 2500}};
}

void TestPractice::modelRanksTheFactThatNeedsPracticeFirst()
{
    QFETCH(Answers, weaker);
    QFETCH(Answers, stronger);
    QList<std::tuple<int, int, Answer>> all;
    for (const Answer& a : weaker)
        all << std::tuple{7, 8, a};
    for (const Answer& a : stronger)
        all << std::tuple{3, 4, a};
    // The other facts of the two tables, answered right and fast every day
    // of the last week, so that only the two compete for the planner.
    for (int k = 1; k <= 10; ++k) {
        for (int d : {8, 4}) {
            // The two facts under test get no answers but those of the row.
            if ((k == 7 && d == 8) || (k == 3 && d == 4))
                continue;
            // The extra seconds give each answer of a day its own moment: 1 x 4 comes 624 seconds
            // before the whole day mark, 10 x 8 comes 808 seconds before it. They are unique
            // because d stays below the step of 20.
            for (int day = 7; day >= 1; --day)
                all << std::tuple{k, d, Answer{day * kDay + 600 + k * 20 + d, true, 2000}};
        }
    }
    LearnerModel model;
    feed(model, all);
    // A lower recall means that the fact needs practice more.
    QVERIFY2(model.recall(7, 8, kNow) < model.recall(3, 4, kNow),
             qPrintable(QStringLiteral("%1 vs %2").arg(model.recall(7, 8, kNow)).arg(model.recall(3, 4, kNow))));
    // The tables of 8 and 4 together hold 20 facts. The planner has to agree with the ranking and
    // pick 7 x 8 out of all of them.
    const Planner::Fact next = Planner({8, 4}).next(model, {}, kNow);
    QVERIFY2(next == (Planner::Fact{7, 8}), qPrintable(QStringLiteral("%1 x %2").arg(next.k).arg(next.d)));
}

void TestPractice::modelReadsTheHistoryOfOneChildOnly()
{
    // One series of ten times 7 x 8, all right or all wrong, a day before kNow. Both children get
    // the same fact at the same moment, so only the name can keep them apart.
    auto series = [](const QString& name, bool right) {
        SeriesRecord record;
        record.name = name;
        record.time = QDateTime::fromSecsSinceEpoch(qint64(kNow - kDay));
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {7, 8, right ? QStringLiteral("56") : QStringLiteral("54"), right, 3000};
        return record;
    };
    LearnerModel anna;
    anna.addHistory({series(QStringLiteral("Anna"), false), series(QStringLiteral("Bram"), true)},
                    QStringLiteral("Anna"));
    // Mixed up with Bram's series it would be 20.
    QCOMPARE(anna.fact(7, 8).answers(), 10);
    // All of Anna's answers are wrong, so a right one at the end could only be Bram's.
    QVERIFY(!anna.fact(7, 8).traces().last().right);
    // 8 x 7 is a fact of its own: answers to 7 x 8 do not count for it.
    QCOMPARE(anna.fact(8, 7).answers(), 0);
}

void TestPractice::plannerChoosesOnlyAmongTheTickedTables_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::newRow("one table") << QList<int>{7};
    QTest::newRow("three tables") << QList<int>{3, 6, 9};
    QTest::newRow("all ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
}

void TestPractice::plannerChoosesOnlyAmongTheTickedTables()
{
    QFETCH(QList<int>, tables);
    // A history over every table, so that facts of the other tables would be
    // the weakest if the planner looked at them.
    PracticeSession session(tables, 5);
    // A reference to the session's own model: what is added here is what next() plans with.
    LearnerModel& model = session.model();
    for (int k = 1; k <= 10; ++k) {
        // The seconds k * 10 + d rise from 11 to 110 in the order of the loops, so the model gets
        // the answers oldest first.
        for (int d = 1; d <= 10; ++d)
            model.add(kNow - 2 * kDay + (k * 10 + d), k, d, tables.contains(d), tables.contains(d) ? 2500 : 9000);
    }
    for (int series = 0; series < 3; ++series) {
        session.startSeries();
        for (int i = 0; i < 10; ++i) {
            // An exercise takes 12 seconds and a series starts every 240. The last exercise of a
            // series is at 108 seconds, so time always moves forward.
            const double now = kNow + series * 240 + i * 12;
            const Planner::Fact fact = session.next(now);
            QVERIFY2(tables.contains(fact.d), qPrintable(QStringLiteral("%1 x %2").arg(fact.k).arg(fact.d)));
            QVERIFY(fact.k >= 1 && fact.k <= 10);
            // Every third answer wrong: the repeats must stay within the tables too.
            session.answered(now, fact.k, fact.d, i % 3 != 0, 4000);
        }
    }
}

void TestPractice::wrongFactComesBackAFewExercisesLater_data()
{
    QTest::addColumn<int>("wrongAt");
    // Counted from 0, like wrongAt. The fact is due three exercises later, but no later than the
    // last one, 9: wrong at 4 gives 7, while wrong at 8 would give 11 and so becomes 9.
    QTest::addColumn<int>("backAt");
    QTest::newRow("first exercise") << 0 << 3;
    QTest::newRow("fifth exercise") << 4 << 7;
    QTest::newRow("seventh: the last but two") << 6 << 9;
    QTest::newRow("ninth: still once, at the last") << 8 << 9;
}

void TestPractice::wrongFactComesBackAFewExercisesLater()
{
    QFETCH(int, wrongAt);
    QFETCH(int, backAt);
    PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    // Filled at wrongAt and compared only after that, since backAt is later than wrongAt in every
    // row.
    Planner::Fact wrong;
    for (int i = 0; i < 10; ++i) {
        const double now = kNow + i * 12;
        const Planner::Fact fact = session.next(now);
        // At backAt the fact must return; at every other place after wrongAt it must stay away.
        // That includes the places after the repeat, because it is answered right then.
        if (i == backAt)
            QCOMPARE(fact, wrong);
        else if (i > wrongAt)
            QVERIFY2(!(fact == wrong), qPrintable(QStringLiteral("at %1").arg(i)));
        // Must come after the checks above, which look at the fact of an earlier exercise.
        if (i == wrongAt)
            wrong = fact;
        session.answered(now, fact.k, fact.d, i != wrongAt, i == wrongAt ? 9000 : 2500);
    }
}

void TestPractice::childWithoutHistoryGetsAMixOfTablesAndMultipliers()
{
    PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 42);
    QSet<int> tables;
    QSet<int> multipliers;
    QSet<int> facts;
    for (int i = 0; i < 10; ++i) {
        const Planner::Fact fact = session.next(kNow + i * 12);
        tables << fact.d;
        multipliers << fact.k;
        // One number per fact: 7 x 8 becomes 708. No two facts share a number, because d is at
        // most 10.
        facts << fact.k * 100 + fact.d;
        session.answered(kNow + i * 12, fact.k, fact.d, true, 2500);
    }
    // Ten different facts, tables and multipliers in ten exercises: each table and each multiplier
    // has to turn up exactly once.
    QCOMPARE(facts.size(), 10);
    QCOMPARE(tables.size(), 10);
    QCOMPARE(multipliers.size(), 10);
}

void TestPractice::knownFactsComeBackRarelyButComeBack()
{
    // A child who knows the tables of 6, 7 and 8 but 7 x 8 and 6 x 7, plays
    // three series a day for two weeks (ten school days).
    PracticeSession session({6, 7, 8}, 3);
    QMap<int, QList<int>> asked; // k * 100 + d -> the days it was asked
    // The days run from 0 to 9 and are exactly 24 hours apart. That makes 300 exercises in all, 30
    // a day.
    for (int day = 0; day < 10; ++day) {
        for (int s = 0; s < 3; ++s) {
            session.startSeries();
            for (int i = 0; i < 10; ++i) {
                const double now = kNow + day * kDay + s * 240 + i * 12;
                const Planner::Fact fact = session.next(now);
                asked[fact.k * 100 + fact.d] << day;
                // The two facts that go wrong each time, and slowly; the rest is right in 2200 ms.
                const bool hard = (fact.k == 7 && fact.d == 8) || (fact.k == 6 && fact.d == 7);
                session.answered(now, fact.k, fact.d, !hard, hard ? 9000 : 2200);
            }
        }
    }
    // Three tables of ten facts: each of them must have been asked at least once.
    QCOMPARE(asked.size(), 30);
    qsizetype mostOfAKnownFact = 0;
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        // The keys of the two hard facts, 7 x 8 and 6 x 7. They are held against the known facts
        // further down.
        if (it.key() == 708 || it.key() == 607)
            continue;
        // The busiest known fact sets the measure. If it was asked 8 times, 7 x 8 and 6 x 7 each
        // need at least 24. The days were added in order, so last() below is the latest day, and 5
        // is the first day of the second week.
        mostOfAKnownFact = std::max(mostOfAKnownFact, it.value().size());
        // Known facts come back in the second week too.
        QVERIFY2(it.value().last() >= 5, qPrintable(QString::number(it.key())));
    }
    // The facts that go wrong come back far more often than any known one.
    QVERIFY2(asked[708].size() >= 3 * mostOfAKnownFact,
             qPrintable(QStringLiteral("%1 vs %2").arg(asked[708].size()).arg(mostOfAKnownFact)));
    QVERIFY(asked[607].size() >= 3 * mostOfAKnownFact);
}

void TestPractice::plannedTextNamesTheWeakestFacts()
{
    PracticeSession fresh({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);
    // With no answers in the model there is no weakest fact to name, so a general sentence takes
    // its place.
    QCOMPARE(fresh.plannedText(kNow), QStringLiteral("Slim oefenen begint met een mengeling van alle gekozen tafels."));

    PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);
    LearnerModel& model = session.model();
    // Counts down so that the oldest day is added first; within a day the four answers are 12
    // seconds apart.
    for (int day = 5; day >= 1; --day) {
        model.add(kNow - day * kDay, 7, 8, false, 9000);
        model.add(kNow - day * kDay + 12, 6, 9, false, 9000);
        // Right on days 4 and 2, wrong on 5, 3 and 1. That is weak, but less so than the two facts
        // that are wrong all five times, so it is named third.
        model.add(kNow - day * kDay + 24, 8, 7, day % 2 == 0, 8000);
        // Right and fast each day: this fact must not appear in the text.
        model.add(kNow - day * kDay + 36, 2, 2, true, 2000);
    }
    QCOMPARE(session.plannedText(kNow), QStringLiteral("7 x 8, 6 x 9 en 8 x 7 komen vaak terug."));
    // The second argument limits how many facts are named. With one, the verb changes from "komen"
    // to "komt".
    QCOMPARE(session.plannedText(kNow, 1), QStringLiteral("7 x 8 komt vaak terug."));
}

QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
