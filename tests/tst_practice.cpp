// The learner model and the planner of "Slim oefenen", on small hand-made
// histories: what the model thinks the child knows, and what comes next.

#include "history/SeriesRecord.h"
#include "practice/LearnerModel.h"
#include "practice/Planner.h"
#include "practice/PracticeSession.h"

#include <QDateTime>
#include <QSet>
#include <QTest>

#include <functional>
#include <memory>
#include <random>

namespace {
// Times below are offsets from this fixed instant, in seconds since the epoch, so a run does not
// depend on the clock.
constexpr double kNow = 1798794000.0; // a Monday 16:00 or so
constexpr double kMinute = 60.0;
constexpr double kDay = 86400.0;

// One answer: how long before now, right or not, and its time.
struct Answer {
    // In seconds before kNow: feed() subtracts it, so a larger value is an older answer and 0 is
    // an answer at kNow itself.
    double ago = 0;
    bool right = true;
    // In milliseconds; -1 stands for an answer whose time was not recorded, as in the row "no
    // times" further down.
    int ms = -1;
};
using Answers = QList<Answer>;

// Takes the list by value because it sorts its own copy. Tests can then put answers together fact
// by fact, and the model still gets them in the order in which a child would have given them.
void feed(LearnerModel& model, QList<std::tuple<int, int, Answer>> answers)
{
    // Largest ago first is oldest first. std::sort is not stable, so answers with the same ago
    // reach the model in no fixed order among themselves.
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

// Three series a day of ten exercises, 4 minutes and 12 s apart, from kNow
// on: the facts asked, series by series. answer says whether the child gets a
// fact right and in how many milliseconds.
using Answering = std::function<std::pair<bool, int>(const Planner::Fact&)>;
using Series = QList<Planner::Fact>;

// Returns the series in one flat list, so with the default of three a day, series i falls on day i
// / 3 and i % 3 == 0 opens a day. Callers count on this. Each exercise is a pair of calls, next()
// and then answered() with the same time and fact, so the planner reacts to every answer before it
// chooses again.
QList<Series> play(PracticeSession& session, int days, const Answering& answer, int seriesPerDay = 3)
{
    QList<Series> played;
    for (int day = 0; day < days; ++day) {
        for (int s = 0; s < seriesPerDay; ++s) {
            session.startSeries();
            Series series;
            for (int i = 0; i < 10; ++i) {
                // Day 1, third series (s = 2), fourth exercise (i = 3) gives 86400 + 480 + 36 =
                // 86916 s after kNow. Ten exercises span 108 s, which leaves 132 s between the
                // last of one series and the first of the next.
                const double now = kNow + day * kDay + s * 240 + i * 12;
                const Planner::Fact fact = session.next(now);
                const auto [right, ms] = answer(fact);
                session.answered(now, fact.k, fact.d, right, ms);
                series << fact;
            }
            played << series;
        }
    }
    return played;
}

// Gives for instance "7x8 6x9". Besides filling failure messages it serves as the identity of a
// series: two series are equal only with the same facts in the same order.
QString named(const Series& series)
{
    QStringList names;
    for (const Planner::Fact& fact : series)
        names << QStringLiteral("%1x%2").arg(fact.k).arg(fact.d);
    return names.join(QLatin1Char(' '));
}

// Asks the model for its own sorting of facts instead of repeating it here, so the tests follow
// when that sorting changes.
bool isEasy(const Planner::Fact& fact)
{
    return LearnerModel::kindOf(fact.k, fact.d) == LearnerModel::Kind::Easy;
}
} // namespace

// QTest columns hold only types known to QMetaType, and the macro has to stand at global scope,
// outside the namespace above.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(Answering)

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for every row; the names must keep matching or the rows are lost.
    void modelRanksTheFactThatNeedsPracticeFirst_data();
    void modelRanksTheFactThatNeedsPracticeFirst();
    void modelReadsTheHistoryOfOneChildOnly();
    void plannerChoosesOnlyAmongTheTickedTables_data();
    void plannerChoosesOnlyAmongTheTickedTables();
    void wrongFactComesBackAFewExercisesLater_data();
    void wrongFactComesBackAFewExercisesLater();
    void childWithoutHistoryGetsAMixOfTablesAndMultipliers();
    void plannedTextNamesTheWeakestFacts();
    void aFactCanBecomeKnown();
    void modelLearnsFromEveryAnswer_data();
    void modelLearnsFromEveryAnswer();
    void everyTableCanBecomeKnown_data();
    void everyTableCanBecomeKnown();
    void aNewFactFadesOvernightButIsNotGone();
    void knownTakesEvidence_data();
    void knownTakesEvidence();
    void factsNotYetKnownComeFirst();
    void knownTableWithoutDiplomaComesBackOnALaterDay();
    void childsOwnTypingTimeIsFitted();
    void childsRateOfForgettingIsFitted_data();
    void childsRateOfForgettingIsFitted();
    void factAndItsMirrorShareEvidence();
    void seriesKeepTheirRules_data();
    void seriesKeepTheirRules();
    void failingChildGetsFactsItKnows();
    void childWhoGetsEverythingWrongGetsEasyFacts();
    void oneTableGivesVariedSeries();
    void tiesDifferPerChildAndDay();
    void knownFactsComeBackWhenTheyFade();
};

void TestPractice::modelRanksTheFactThatNeedsPracticeFirst_data()
{
    // The test gives the answers in "weaker" to 7 x 8 and those in "stronger" to 3 x 4.
    QTest::addColumn<Answers>("weaker");
    QTest::addColumn<Answers>("stronger");
    QTest::newRow("always wrong above always right") << threeDays(false, 9000) << threeDays(true, 3000);
    QTest::newRow("always wrong above always right, no times")
        << threeDays(false, -1) << threeDays(true, -1);
    QTest::newRow("right but slow above right and fast") << threeDays(true, 8000) << threeDays(true, 2500);
    // Both sides have three fast right answers, and the older ones are even better spaced, a day
    // apart against a minute. The weeks since then must outweigh that.
    QTest::newRow("asked weeks ago above asked a minute ago")
        << Answers{{30 * kDay, true, 2500}, {29 * kDay, true, 2500}, {28 * kDay, true, 2500}}
        << Answers{{3 * kMinute, true, 2500}, {2 * kMinute, true, 2500}, {1 * kMinute, true, 2500}};
    QTest::newRow("one wrong lately above all right") << Answers{{2 * kDay, true, 2500}, {kDay, false, 9000}}
                                                      << Answers{{2 * kDay, true, 2500}, {kDay, true, 2500}};
}

// Checks two layers on one history: first that the model gives 7 x 8 the lower chance of recall,
// then that a planner over both tables turns this into its choice.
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
        // Table 8 holds 7 x 8 and table 4 holds 3 x 4, so these are the two tables the planner
        // below may choose from.
        for (int d : {8, 4}) {
            if ((k == 7 && d == 8) || (k == 3 && d == 4))
                continue;
            // The extra 600 + k * 20 + d seconds give each filler fact its own moment and keep it
            // clear of the whole days used by the rows. For 7 x 4 yesterday that is 86400 + 600 +
            // 140 + 4 = 87144 s ago.
            for (int day = 7; day >= 1; --day)
                all << std::tuple{k, d, Answer{day * kDay + 600 + k * 20 + d, true, 2000}};
        }
    }
    LearnerModel model;
    feed(model, all);
    QVERIFY2(model.recall(7, 8, kNow) < model.recall(3, 4, kNow),
             qPrintable(QStringLiteral("%1 vs %2").arg(model.recall(7, 8, kNow)).arg(model.recall(3, 4, kNow))));
    // A new planner that has seen no exercise, so the choice rests on the model alone and not on
    // what a running series asked before.
    const Planner::Fact next = Planner({8, 4}).next(model, {}, kNow);
    QVERIFY2(next == (Planner::Fact{7, 8}), qPrintable(QStringLiteral("%1 x %2").arg(next.k).arg(next.d)));
}

// Anna and Bram get the same fact at the same moment with opposite results, so any mixing shows:
// the count would be 20 instead of 10, or the last answer would be right.
void TestPractice::modelReadsTheHistoryOfOneChildOnly()
{
    auto series = [](const QString& name, bool right) {
        SeriesRecord record;
        record.name = name;
        record.time = QDateTime::fromSecsSinceEpoch(qint64(kNow - kDay));
        // Ten exercises, all 7 x 8, so one record accounts for exactly the ten answers expected
        // below.
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {7, 8, right ? QStringLiteral("56") : QStringLiteral("54"), right, 3000};
        return record;
    };
    LearnerModel anna;
    anna.addHistory({series(QStringLiteral("Anna"), false), series(QStringLiteral("Bram"), true)},
                    QStringLiteral("Anna"));
    QCOMPARE(anna.fact(7, 8).answers(), 10);
    QVERIFY(!anna.fact(7, 8).lastRight());
    // The mirror fact has no answers of its own: 7 x 8 and 8 x 7 are counted apart, even though
    // the model lets one tell something about the other.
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
    // The history goes straight into the session's model, before the first series. Ticked tables
    // are right in 2.5 s and the others wrong in 9 s, with k * 10 + d giving every fact its own
    // second, from 11 to 110.
    LearnerModel& model = session.model();
    for (int k = 1; k <= 10; ++k) {
        for (int d = 1; d <= 10; ++d)
            model.add(kNow - 2 * kDay + (k * 10 + d), k, d, tables.contains(d), tables.contains(d) ? 2500 : 9000);
    }
    for (int series = 0; series < 3; ++series) {
        session.startSeries();
        for (int i = 0; i < 10; ++i) {
            // Three series four minutes apart, the same rhythm as in play().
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
    // Both columns are positions counted from 0. A wrong fact returns three places later (0 to 3,
    // 4 to 7, 6 to 9). From 7 that would be 10, past the end, so it takes the last place, 9. From
    // 8 the last place follows at once, so it does not return and -1 matches no position.
    QTest::addColumn<int>("wrongAt");
    QTest::addColumn<int>("backAt");
    QTest::newRow("first exercise") << 0 << 3;
    QTest::newRow("fifth exercise") << 4 << 7;
    QTest::newRow("seventh: the last but two") << 6 << 9;
    QTest::newRow("eighth: at the last") << 7 << 9;
    QTest::newRow("ninth: not at once after, so not in this series") << 8 << -1;
}

// Only the exercise at wrongAt is answered wrong. After it the fact must appear at backAt and
// nowhere else, so a second return, after the repeat was answered right, fails as well.
void TestPractice::wrongFactComesBackAFewExercisesLater()
{
    QFETCH(int, wrongAt);
    QFETCH(int, backAt);
    PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 1);
    Planner::Fact wrong;
    for (int i = 0; i < 10; ++i) {
        const double now = kNow + i * 12;
        const Planner::Fact fact = session.next(now);
        if (i == backAt)
            QCOMPARE(fact, wrong);
        else if (i > wrongAt)
            QVERIFY2(!(fact == wrong), qPrintable(QStringLiteral("at %1").arg(i)));
        // Which fact comes at wrongAt is the planner's choice, so it is remembered here instead of
        // being fixed in the row.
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
        // Packs a fact into one number, 7 x 8 into 708. As d is at most 10, no two facts share a
        // number.
        facts << fact.k * 100 + fact.d;
        session.answered(kNow + i * 12, fact.k, fact.d, true, 2500);
    }
    // Ten different facts, from most of the tables and multipliers.
    QCOMPARE(facts.size(), 10);
    // Ten exercises over ten tables need not give one of each; eight different ones leave room for
    // two repeats. The same goes for the multipliers below.
    QVERIFY2(tables.size() >= 8, qPrintable(QString::number(tables.size())));
    QVERIFY2(multipliers.size() >= 8, qPrintable(QString::number(multipliers.size())));
}

// Goes through the texts in turn: no history at all, a few weak facts, a limit on how many are
// named, and a whole table known with one slow fact beside it.
void TestPractice::plannedTextNamesTheWeakestFacts()
{
    PracticeSession fresh({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);
    QCOMPARE(fresh.plannedText(kNow), QStringLiteral("Slim oefenen begint met een mengeling van alle gekozen tafels."));

    PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0);
    LearnerModel& model = session.model();
    // Over five days 7 x 8 and 6 x 9 are wrong each time and 8 x 7 is right only on days 4 and 2,
    // so its last answer is wrong. 2 x 2 is right every day and is the one known fact in the text.
    for (int day = 5; day >= 1; --day) {
        model.add(kNow - day * kDay, 7, 8, false, 9000);
        model.add(kNow - day * kDay + 12, 6, 9, false, 9000);
        model.add(kNow - day * kDay + 24, 8, 7, day % 2 == 0, 8000);
        model.add(kNow - day * kDay + 36, 2, 2, true, 2000);
    }
    QCOMPARE(session.plannedText(kNow),
             QStringLiteral("Gekend: 1 van de 100 sommen.\n7 x 8, 6 x 9 en 8 x 7 komen vaak terug."));
    // The second argument limits how many facts are named. With a single one the verb must change
    // too, from "komen" to "komt".
    QCOMPARE(session.plannedText(kNow, 1), QStringLiteral("Gekend: 1 van de 100 sommen.\n7 x 8 komt vaak terug."));

    // The table of 3 right and fast over three weeks, 4 x 7 right but slow.
    PracticeSession three({3, 7}, 0);
    // Days 21, 19 and so on down to 1 make eleven rounds. 4 x 7 comes at 200 s, after the ten
    // facts of table 3, which end at 120 s.
    for (int day = 21; day >= 1; day -= 2) {
        for (int k = 1; k <= 10; ++k)
            three.model().add(kNow - day * kDay + k * 12, k, 3, true, 2200);
        three.model().add(kNow - day * kDay + 200, 4, 7, true, 7000);
    }
    QCOMPARE(three.plannedText(kNow), QStringLiteral("De tafel van 3 is gekend.\nNog traag: 4 x 7."));
    // Exactly the ten facts of table 3: 4 x 7 was right every time, but at 7 s it does not count
    // as known.
    QCOMPARE(three.planner().known(three.model()).size(), 10);
}

void TestPractice::aFactCanBecomeKnown()
{
    // Right in 2 s, 30 times, at spacings from 5 minutes to 7 days.
    LearnerModel model;
    // One round of these seven pauses takes about 13 days, so the 30 answers span four full rounds
    // and two short pauses, some 52 days in all.
    const double spacings[] = {300, 600, 3600, kDay, 2 * kDay, 3 * kDay, 7 * kDay};
    double t = kNow;
    // Starts with a wrong answer, so that being known at the end has to be earned by the right
    // ones.
    model.add(t, 7, 8, false, 9000);
    QVERIFY(!model.known(7, 8));
    for (int i = 0; i < 30; ++i) {
        t += spacings[i % 7];
        model.add(t, 7, 8, true, 2000);
    }
    QVERIFY(model.known(7, 8));
    // Looks a day past the last answer, so the fact must hold overnight and not just at the moment
    // it was answered. The planner must then list the same fact as known.
    QVERIFY2(model.recall(7, 8, t + kDay) >= FactMemory::KnownChance, qPrintable(QString::number(model.recall(7, 8, t + kDay))));
    QVERIFY(Planner({8}).known(model).contains(Planner::Fact{7, 8}));
}

void TestPractice::modelLearnsFromEveryAnswer_data()
{
    // In every row both sides end with an answer at kNow. The week of waiting in the test is
    // therefore equally long for both, and a difference can only come from the answers themselves.
    QTest::addColumn<Answers>("better");
    QTest::addColumn<Answers>("worse");
    QTest::newRow("a fast first answer counts") << Answers{{0, true, 2000}} << Answers{{0, false, 9000}};
    QTest::newRow("a fast first answer counts more than a slow one") << Answers{{0, true, 2000}}
                                                                      << Answers{{0, true, 8000}};
    QTest::newRow("a day apart helps more than a minute apart")
        << Answers{{kDay, true, 2500}, {0, true, 2500}} << Answers{{kMinute, true, 2500}, {0, true, 2500}};
    QTest::newRow("a wrong answer lowers it")
        << Answers{{2 * kDay, true, 2500}, {kDay, true, 2500}, {0, true, 2500}}
        << Answers{{2 * kDay, true, 2500}, {kDay, true, 2500}, {0, false, 9000}};
    QTest::newRow("more spaced practice, more lasting")
        << Answers{{3 * kDay, true, 2500}, {2 * kDay, true, 2500}, {kDay, true, 2500}, {0, true, 2500}}
        << Answers{{2 * kDay, true, 2500}, {kDay, true, 2500}, {0, true, 2500}};
}

void TestPractice::modelLearnsFromEveryAnswer()
{
    QFETCH(Answers, better);
    QFETCH(Answers, worse);
    // Builds a new model for each list, so neither side's answers can affect what is fitted for
    // the other.
    auto weekLater = [](const Answers& answers) {
        LearnerModel model;
        QList<std::tuple<int, int, Answer>> all;
        for (const Answer& a : answers)
            all << std::tuple{4, 7, a};
        feed(model, all);
        return model.recall(4, 7, kNow + 7 * kDay);
    };
    QVERIFY2(weekLater(better) > weekLater(worse),
             qPrintable(QStringLiteral("%1 vs %2").arg(weekLater(better)).arg(weekLater(worse))));
}

void TestPractice::everyTableCanBecomeKnown_data()
{
    QTest::addColumn<int>("table");
    for (int d = 1; d <= 10; ++d)
        QTest::addRow("table of %d", d) << d;
}

void TestPractice::everyTableCanBecomeKnown()
{
    QFETCH(int, table);
    LearnerModel model;
    // Always a different table: the next one, and 1 after 10. For table 7 it is 8; then 7 x 8 gets
    // no wrong answers, because its mirror 8 x 7 is being answered right, and 8 x 8 is not asked
    // either.
    const int other = table == 10 ? 1 : table + 1;
    QList<std::tuple<int, int, Answer>> all;
    for (double ago : {8 * kDay, 4 * kDay, 2 * kDay, kDay}) {
        for (int k = 1; k <= 10; ++k) {
            // Subtracting k * 12 makes higher multipliers more recent, 12 s apart, and the wrong
            // answers for the other table fall 6 s after each.
            all << std::tuple{k, table, Answer{ago - k * 12, true, 2500}};
            // The same facts of another table, always wrong.
            if (k != table && k != other)
                all << std::tuple{k, other, Answer{ago - k * 12 - 6, false, 9000}};
        }
    }
    feed(model, all);
    const QList<Planner::Fact> known = Planner({table, other}).known(model);
    for (int k = 1; k <= 10; ++k)
        QVERIFY2(known.contains(Planner::Fact{k, table}), qPrintable(QStringLiteral("%1 x %2").arg(k).arg(table)));
    // Facts of the other table that count as known are added to the expected number, since the two
    // that were not asked may be among them. What remains checked is that the table itself gives
    // exactly ten, with none listed twice.
    QCOMPARE(known.size(), 10 + (table == other ? 0 : int(std::count_if(known.begin(), known.end(), [&](const Planner::Fact& f) { return f.d == other; }))));
    for (int k = 1; k <= 10; ++k) {
        if (k != table && k != other)
            QVERIFY(!model.known(k, other));
    }
}

// Holds the forgetting between two bounds: below the chance that counts as known after one night,
// yet above 0.3, and after three days lower again but still above 0.1.
void TestPractice::aNewFactFadesOvernightButIsNotGone()
{
    // Wrong the first time, then right twice in the same sitting.
    LearnerModel model;
    model.add(kNow, 7, 8, false, 9000);
    model.add(kNow + 36, 7, 8, true, 4000);
    model.add(kNow + 240, 7, 8, true, 3500);
    const double tomorrow = model.recall(7, 8, kNow + kDay);
    QVERIFY(!model.known(7, 8));
    QVERIFY2(tomorrow < FactMemory::KnownChance && tomorrow > 0.3, qPrintable(QString::number(tomorrow)));
    // A night and a weekend: more forgotten, but not all.
    QVERIFY(model.recall(7, 8, kNow + 3 * kDay) < tomorrow);
    QVERIFY(model.recall(7, 8, kNow + 3 * kDay) > 0.1);
}

void TestPractice::knownTakesEvidence_data()
{
    // All answers here are for 4 x 7. One fast right answer at the first try is enough, while the
    // same answer in 4.8 s is not. After a wrong start, two right answers in one sitting do not
    // suffice but five spread over days do, and one wrong answer today undoes earlier good days.
    QTest::addColumn<Answers>("answers");
    QTest::addColumn<bool>("known");
    QTest::newRow("right and fast the first time") << Answers{{0, true, 2000}} << true;
    QTest::newRow("right but slowly the first time") << Answers{{0, true, 4800}} << false;
    QTest::newRow("wrong, then right twice in one sitting")
        << Answers{{4 * kMinute, false, 9000}, {2 * kMinute, true, 3000}, {0, true, 2500}} << false;
    QTest::newRow("wrong, then right and fast on five days")
        << Answers{{7 * kDay, false, 9000}, {6 * kDay, true, 2500}, {4 * kDay, true, 2200}, {3 * kDay, true, 2000},
                   {kDay, true, 2000}, {0, true, 2000}}
        << true;
    QTest::newRow("right and fast for days, wrong today")
        << Answers{{3 * kDay, true, 2000}, {2 * kDay, true, 2000}, {kDay, true, 2000}, {0, false, 9000}} << false;
}

void TestPractice::knownTakesEvidence()
{
    QFETCH(Answers, answers);
    QFETCH(bool, known);
    LearnerModel model;
    QList<std::tuple<int, int, Answer>> all;
    for (const Answer& a : answers)
        all << std::tuple{4, 7, a};
    feed(model, all);
    // The message shows the chance behind the verdict, which tells how far a failing row is from
    // the border.
    QVERIFY2(model.known(4, 7) == known, qPrintable(QString::number(model.knownChance(4, 7))));
}

void TestPractice::factsNotYetKnownComeFirst()
{
    // Yesterday 1 to 5 x 7 right and fast, 6 to 10 x 7 wrong: today the
    // wrong ones come first, each once, before any of the known ones.
    PracticeSession session({7}, 5);
    // Splits the table in two halves, all asked once within two minutes yesterday, so only right
    // or wrong and the time taken set them apart.
    for (int k = 1; k <= 10; ++k)
        session.model().add(kNow - kDay + k * 12, k, 7, k <= 5, k <= 5 ? 2000 : 9000);
    session.startSeries();
    QSet<int> first;
    // Five exercises, as many as there are wrong facts. Each is now answered right, so none needs
    // to return within the series and all five must be different.
    for (int i = 0; i < 5; ++i) {
        const double now = kNow + i * 12;
        const Planner::Fact fact = session.next(now);
        QVERIFY2(fact.k >= 6 && fact.d == 7, qPrintable(QStringLiteral("%1 x %2").arg(fact.k).arg(fact.d)));
        first << fact.k;
        session.answered(now, fact.k, fact.d, true, 3000);
    }
    QCOMPARE(first.size(), 5);
}

void TestPractice::knownTableWithoutDiplomaComesBackOnALaterDay()
{
    // Table 3 right and fast at every first try on four days: known, but a
    // diploma takes five. Tables 6 to 9 never asked. Then two days, three
    // series a day, everything right: the facts of table 3 asked each day.
    auto table3 = [](bool earned) {
        // The four earlier days go through the session without next(): answered() also takes a
        // fact that the planner did not choose. The history is the same in both runs, and only
        // setEarned() makes them differ.
        PracticeSession session({3, 6, 7, 8, 9}, 5);
        for (int day = 4; day >= 1; --day) {
            session.startSeries();
            for (int k = 1; k <= 10; ++k)
                session.answered(kNow - day * kDay + k * 12, k, 3, true, 2000);
        }
        if (earned)
            session.setEarned({3});
        // Lists 0 and 1 hold the multipliers asked on the two days, repeats included. List 2
        // collects broken expectations and must stay empty.
        QList<QList<int>> asked(3);
        for (int k = 1; k <= 10; ++k) {
            if (!session.model().known(k, 3))
                asked[2] << k;
        }
        // Six series come back: 0 to 2 are the first day and 3 to 5 the second, hence s / 3 below.
        const QList<Series> played = play(session, 2, [](const Planner::Fact&) { return std::pair{true, 2500}; });
        for (int s = 0; s < played.size(); ++s) {
            // At most two a series: the rest goes to learning.
            if (std::count_if(played[s].begin(), played[s].end(), [](const Planner::Fact& f) { return f.d == 3; }) > 2)
                asked[2] << 0;
            for (const Planner::Fact& fact : played[s]) {
                if (fact.d == 3)
                    asked[s / 3] << fact.k;
            }
        }
        return asked;
    };
    // The third list: facts of table 3 not known before, or 0 for a series
    // with more than two of them.
    const QList<QList<int>> waiting = table3(false);
    const QList<QList<int>> earned = table3(true);
    QCOMPARE(waiting[2], QList<int>{});
    QCOMPARE(earned[2], QList<int>{});
    QSet<int> confirmed;
    // Leaves out the third list, which holds no day. A set drops doubles, so equal sizes mean that
    // no fact of table 3 came twice on one day.
    for (const QList<int>& day : waiting.mid(0, 2)) {
        // Each a first try of the day: once a day at most.
        QCOMPARE(QSet<int>(day.begin(), day.end()).size(), day.size());
        confirmed += QSet<int>(day.begin(), day.end());
    }
    // Once earned, a known fact comes only now and then, to vary a series.
    QSet<int> varied;
    for (const QList<int>& day : earned.mid(0, 2))
        varied += QSet<int>(day.begin(), day.end());
    // Compares how many different facts of table 3 came by in the two runs. The run still waiting
    // for its diploma must show at least two more, so that ordinary variation does not pass for
    // confirming.
    QVERIFY2(confirmed.size() >= varied.size() + 2, qPrintable(QStringLiteral("%1 against %2").arg(confirmed.size()).arg(varied.size())));
}

void TestPractice::childsOwnTypingTimeIsFitted()
{
    // The same facts, a quick typist and a slow one.
    LearnerModel quick;
    LearnerModel slow;
    for (int k = 1; k <= 10; ++k) {
        for (int d : {2, 5}) {
            // The times rise by 60 ms with each k, from 1860 to 2400 ms here and from 4260 to 4800
            // ms for the slow child. The two differ by a constant 2400 ms.
            quick.add(kNow + k * 12 + d, k, d, true, 1800 + 60 * k);
            slow.add(kNow + k * 12 + d, k, d, true, 4200 + 60 * k);
        }
    }
    // The fitted time must lie near the fastest answers and not at their average: 1750 to 2050 ms
    // is accepted here, while the mean of the times given is 2130 ms.
    QVERIFY2(std::abs(quick.fixedMs() - 1900) <= 150, qPrintable(QString::number(quick.fixedMs())));
    QVERIFY2(std::abs(slow.fixedMs() - 4300) <= 150, qPrintable(QString::number(slow.fixedMs())));
    // 4.4 s is fast for the slow typist, not for the quick one.
    QCOMPARE(slow.grade(true, 4400), FactMemory::Grade::Fast);
    // The same 4.4 s is one grade lower for the quick child, and 5.5 s lower still. A wrong answer
    // is graded Wrong however fast it came.
    QCOMPARE(quick.grade(true, 4400), FactMemory::Grade::Right);
    QCOMPARE(quick.grade(true, 5500), FactMemory::Grade::Slow);
    QCOMPARE(quick.grade(false, 1000), FactMemory::Grade::Wrong);
}

void TestPractice::childsRateOfForgettingIsFitted_data()
{
    QTest::addColumn<bool>("remembers");
    QTest::newRow("remembers after every pause") << true;
    QTest::newRow("forgets after every pause") << false;
}

void TestPractice::childsRateOfForgettingIsFitted()
{
    QFETCH(bool, remembers);
    // Right in the sitting; after a pause of days right, or wrong.
    LearnerModel model;
    // The first round ends at 120 s and the second starts at 212 s, so each fact is wrong once and
    // then right in the same sitting.
    for (int k = 1; k <= 10; ++k) {
        model.add(kNow + k * 12, k, 7, false, 9000);
        model.add(kNow + 200 + k * 12, k, 7, true, 3000);
    }
    // Four days later the two rows part: until here both children have given exactly the same
    // answers.
    for (int k = 1; k <= 10; ++k)
        model.add(kNow + 4 * kDay + k * 12, k, 7, remembers, remembers ? 3000 : 9000);
    // Mind the sign: the value goes up for a child that remembers and down for one that forgets,
    // so a higher value means slower forgetting.
    if (remembers)
        QVERIFY2(model.child().forgetting > 0.1, qPrintable(QString::number(model.child().forgetting)));
    else
        QVERIFY2(model.child().forgetting < -0.1, qPrintable(QString::number(model.child().forgetting)));
    // What it means for a fact it met once, with the same answers.
    LearnerModel plain;
    // 3 x 4 was not among the fitted facts, so both models know it from this one answer. A
    // difference in recall three days later comes from what the first model learned about the
    // child.
    model.add(kNow + 5 * kDay, 3, 4, true, 3000);
    plain.add(kNow + 5 * kDay, 3, 4, true, 3000);
    // Compares two booleans: the fitted model must expect more than the plain one if the child
    // remembers, and must not if it forgets.
    QCOMPARE(model.recall(3, 4, kNow + 8 * kDay) > plain.recall(3, 4, kNow + 8 * kDay), remembers);
}

void TestPractice::factAndItsMirrorShareEvidence()
{
    LearnerModel model;
    for (int day = 4; day >= 1; --day)
        model.add(kNow - day * kDay, 7, 8, true, 2000);
    // 8 x 7 was never asked, nor 6 x 8, of the same kind: 8 x 7 is more likely known.
    QVERIFY(model.recall(8, 7, kNow) > model.recall(6, 8, kNow));
    // The same days and fact as above but answered wrong, so the difficulty of the mirror 8 x 7,
    // which was not asked in either model, can be compared between them.
    LearnerModel wrong;
    for (int day = 4; day >= 1; --day)
        wrong.add(kNow - day * kDay, 7, 8, false, 9000);
    QVERIFY(wrong.difficulty(8, 7) > model.difficulty(8, 7));
    // Difficulty is one value for a fact and its mirror, unlike the answers, which are counted for
    // each apart.
    QCOMPARE(wrong.difficulty(8, 7), wrong.difficulty(7, 8));
}

void TestPractice::seriesKeepTheirRules_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<Answering>("answer");
    const Answering allRight = [](const Planner::Fact&) { return std::pair{true, 2500}; };
    const Answering allWrong = [](const Planner::Fact&) { return std::pair{false, 9000}; };
    const Answering easyOnly = [](const Planner::Fact& f) { return std::pair{isEasy(f), isEasy(f) ? 2500 : 9000}; };
    // Shared, because the function is copied into the rows and outlives this method. All copies
    // draw from one generator, so a row's answers depend on which rows ran before it; the fixed
    // seed keeps a full run the same every time.
    auto random = std::make_shared<std::mt19937>(7);
    const Answering mostly = [random](const Planner::Fact&) {
        // Right for 0 to 6 out of 0 to 9, seven in ten. Right answers take 2000 to 5999 ms, so
        // fast and slow ones both occur.
        const bool right = (*random)() % 10 < 7;
        return std::pair{right, right ? int(2000 + (*random)() % 4000) : 9000};
    };
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("one table, all right") << QList<int>{8} << allRight;
    QTest::newRow("one table, all wrong") << QList<int>{8} << allWrong;
    QTest::newRow("one table, seven in ten right") << QList<int>{7} << mostly;
    QTest::newRow("7, 8 and 9, all right") << QList<int>{7, 8, 9} << allRight;
    QTest::newRow("7, 8 and 9, all wrong") << QList<int>{7, 8, 9} << allWrong;
    QTest::newRow("7, 8 and 9, the easy ones right") << QList<int>{7, 8, 9} << easyOnly;
    QTest::newRow("all tables, seven in ten right") << all << mostly;
    QTest::newRow("all tables, all wrong") << all << allWrong;
}

void TestPractice::seriesKeepTheirRules()
{
    QFETCH(QList<int>, tables);
    QFETCH(Answering, answer);
    PracticeSession session(tables, 11);
    const QList<Series> played = play(session, 6, answer);
    // Kept outside the loop over the series, so the first fact of a series is also checked against
    // the last of the one before it.
    Planner::Fact before;
    for (int i = 0; i < int(played.size()); ++i) {
        const Series& series = played[i];
        // A new day is a new sitting.
        if (i % 3 == 0)
            before = {};
        QMap<int, int> times;
        for (const Planner::Fact& fact : series) {
            QVERIFY2(tables.contains(fact.d) && fact.k >= 1 && fact.k <= 10, qPrintable(named(series)));
            // Never the same fact twice in a row, not even across two series
            // of a sitting, and never two that are easily mixed up.
            QVERIFY2(!(fact == before), qPrintable(named(series) + QStringLiteral(" after ") + named({before})));
            QVERIFY2(!Planner::confusable(fact, before), qPrintable(named(series) + QStringLiteral(" after ") + named({before})));
            // Counts within one series only: the map is new for each. The limit comes from the
            // planner itself, so the test follows if it changes.
            QVERIFY2(++times[fact.k * 100 + fact.d] <= Planner::MostPerSeries, qPrintable(named(series)));
            before = fact;
        }
    }
}

void TestPractice::failingChildGetsFactsItKnows()
{
    // Knows the table of 2 well (and so 2 x 7 too), and gets every other
    // fact of 7, 8 and 9 wrong.
    PracticeSession session({2, 7, 8, 9}, 4);
    for (int day = 6; day >= 1; --day) {
        for (int k = 1; k <= 10; ++k)
            session.model().add(kNow - day * kDay + k * 12, k, 2, true, 2000);
    }
    // Knowing table 2 covers 2 x 7, 2 x 8 and 2 x 9 too, so 13 of the 40 facts in play. The same
    // test decides the answers and does the counting, so each series may hold at most three facts
    // that this child fails.
    auto knows = [](const Planner::Fact& f) { return f.d == 2 || f.k == 2; };
    const QList<Series> played = play(session, 3, [&](const Planner::Fact& f) {
        return std::pair{knows(f), knows(f) ? 2000 : 9000};
    });
    for (const Series& series : played) {
        const auto right = std::count_if(series.begin(), series.end(), knows);
        QVERIFY2(right >= 7, qPrintable(named(series)));
    }
}

void TestPractice::childWhoGetsEverythingWrongGetsEasyFacts()
{
    // Nothing known yet; what it may know already are the facts with a
    // factor 1, 2, 5 or 10.
    PracticeSession session({7, 8, 9}, 9);
    // Even the easy facts are answered wrong here, so the planner cannot learn from success which
    // ones suit this child. It still has to fill at least half of every series with them.
    const QList<Series> played = play(session, 1, [](const Planner::Fact&) { return std::pair{false, 9000}; });
    for (const Series& series : played) {
        const auto easy = std::count_if(series.begin(), series.end(), isEasy);
        QVERIFY2(easy >= 5, qPrintable(named(series)));
    }
}

void TestPractice::oneTableGivesVariedSeries()
{
    PracticeSession session({7}, 2);
    // Thirty series from only ten facts, so the variety has to come largely from the order, which
    // counts in named(). No two neighbours may be equal, and at least 25 of the 30 must differ.
    const QList<Series> played = play(session, 10, [](const Planner::Fact&) { return std::pair{true, 2500}; });
    QSet<QString> different;
    for (int i = 0; i < int(played.size()); ++i) {
        different << named(played[i]);
        if (i > 0)
            QVERIFY2(named(played[i]) != named(played[i - 1]), qPrintable(named(played[i])));
    }
    QVERIFY2(different.size() >= 25, qPrintable(QString::number(different.size())));
}

void TestPractice::tiesDifferPerChildAndDay()
{
    const Answering allRight = [](const Planner::Fact&) { return std::pair{true, 2500}; };
    // Plays one series for a child without history, where many facts are equally good choices and
    // the seed and the day have to settle which comes first.
    auto firstSeries = [&](unsigned seed, double day) {
        PracticeSession session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, seed);
        Series series;
        for (int i = 0; i < 10; ++i) {
            const double now = kNow + day * kDay + i * 12;
            series << session.next(now);
            session.answered(now, series.last().k, series.last().d, true, 2500);
        }
        return named(series);
    };
    Q_UNUSED(allRight);
    // The same seed on the same day must repeat exactly, so the choice holds no hidden randomness.
    // Changing either one alone must then give another series.
    QCOMPARE(firstSeries(1, 0), firstSeries(1, 0));
    QVERIFY(firstSeries(1, 0) != firstSeries(2, 0));
    QVERIFY(firstSeries(1, 0) != firstSeries(1, 1));
}

void TestPractice::knownFactsComeBackWhenTheyFade()
{
    // The table of 3 known: asked right and fast on five days, the last
    // time yesterday; 4 x 3 only long ago.
    LearnerModel model;
    // Two right answers two months ago, and no others for 4 x 3. The loop below skips it, while
    // the other nine facts were refreshed up to yesterday.
    for (double ago : {60 * kDay, 59 * kDay})
        model.add(kNow - ago, 4, 3, true, 2000);
    for (double ago : {9 * kDay, 7 * kDay, 4 * kDay, 2 * kDay, kDay}) {
        for (int k = 1; k <= 10; ++k) {
            if (k != 4)
                model.add(kNow - ago + k * 12, k, 3, true, 2000);
        }
    }
    // Being known does not lapse just because time passes, but the chance of recall does. This
    // fact is known and fading at once, and the planner must therefore choose it before the fresh
    // ones.
    QVERIFY(model.known(4, 3));
    QVERIFY(model.recall(4, 3, kNow + kDay) < FactMemory::KnownChance);
    QCOMPARE(Planner({3}).next(model, {}, kNow), (Planner::Fact{4, 3}));

    // Over two weeks, facts that keep going wrong come back far more often
    // than known ones, and known ones come back too.
    PracticeSession session({6, 7, 8}, 3);
    QMap<int, QList<int>> asked; // k * 100 + d -> the days it was asked
    // Counts series, not days: with three a day, day / 3 gives the day, so series 7 falls on day
    // 2.
    int day = 0;
    for (const Series& series : play(session, 10, [](const Planner::Fact& f) {
             // Only 7 x 8 and 6 x 7 go wrong, every time they are asked; their keys in the map are
             // 708 and 607.
             const bool hard = (f.k == 7 && f.d == 8) || (f.k == 6 && f.d == 7);
             return std::pair{!hard, hard ? 9000 : 2200};
         })) {
        for (const Planner::Fact& fact : series)
            asked[fact.k * 100 + fact.d] << day / 3;
        ++day;
    }
    // Three tables of ten make 30 facts, so every one was asked at least once. This comes before
    // the lookups with [] below, which would add an empty entry for a missing fact.
    QCOMPARE(asked.size(), 30);
    // The highest count among the other 28 facts. Each hard fact must reach at least twice that,
    // so it is measured against the most asked known fact and not against an average.
    qsizetype mostOfAKnownFact = 0;
    for (auto it = asked.cbegin(); it != asked.cend(); ++it) {
        if (it.key() != 708 && it.key() != 607)
            mostOfAKnownFact = std::max(mostOfAKnownFact, it.value().size());
    }
    QVERIFY2(asked[708].size() >= 2 * mostOfAKnownFact,
             qPrintable(QStringLiteral("%1 vs %2").arg(asked[708].size()).arg(mostOfAKnownFact)));
    QVERIFY(asked[607].size() >= 2 * mostOfAKnownFact);
}

// No test here needs a window, so a QCoreApplication without a display is enough.
QTEST_GUILESS_MAIN(TestPractice)
#include "tst_practice.moc"
