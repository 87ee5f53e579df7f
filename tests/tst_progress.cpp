// What the progress window makes of a history: the names, the colour of each
// fact from its latest answers, the facts most often wrong and the scores.

#include "history/HistoryFile.h"
#include "history/Progress.h"

#include <QTest>

// Checks what Progress derives from a history, using two kinds of input: a fixture read once from
// disk and small histories built in memory. initTestCase fills the record list that the name,
// colour, most-wrong, score and table checks share, and Qt Test runs it before them. The
// slow-answer check makes its own records, one series per answer time. A check builds a Progress
// for one child's name and compares the result. The metatype declaration lets a Colour pass
// through a data column to the test that fetches it.
Q_DECLARE_METATYPE(Progress::Colour)

namespace {
// Six easy series of Lotte (the 7 x 8 wrong in three of its last five, the
// 3 x 4 wrong only in the first of six, ...) and one hard series of Mo.
const QString kFixture = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/progress.csv");
} // namespace

class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void namesAreListedOnceSorted();
    void factColoursFollowTheLatestFiveAnswers_data();
    void factColoursFollowTheLatestFiveAnswers();
    void rightButSlowFactsStandApart_data();
    void rightButSlowFactsStandApart();
    void mostWrongFactsInWords();
    void scoresPerLevelInOrder();
    void tablesSeenAreTheDieValuesOfThatChild();

private:
    // Set in initTestCase and not assigned again, so the tests can run singly or in another order.
    QList<SeriesRecord> m_records;
};

void TestProgress::initTestCase()
{
    const HistoryFile::Contents contents = HistoryFile::read(kFixture);
    // A failed check here makes Qt Test skip all the tests, so a damaged fixture shows up as
    // itself and not as a string of wrong counts.
    QCOMPARE(contents.skipped, 0);
    m_records = contents.records;
    QCOMPARE(m_records.size(), 7);
}

void TestProgress::namesAreListedOnceSorted()
{
    // The second name holds a comma, so this also proves that reading the history does not split a
    // name there.
    QCOMPARE(Progress::names(m_records), (QStringList{"Lotte", "Mo de Vries, jr."}));
    QCOMPARE(Progress(m_records, "Lotte").seriesCount(), 6);
    QCOMPARE(Progress(m_records, "Mo de Vries, jr.").seriesCount(), 1);
    // An unknown name gives an empty Progress, not an error.
    QCOMPARE(Progress(m_records, "Niemand").seriesCount(), 0);
    QVERIFY(Progress::names({}).isEmpty());
}

void TestProgress::factColoursFollowTheLatestFiveAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("d");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<Progress::Colour>("colour");
    using C = Progress::Colour;
    QTest::newRow("always right") << "Lotte" << 10 << 10 << 5 << 0 << C::AllRight;
    // Six answers were given but asked is 5: the window of five has dropped the oldest, which was
    // the wrong one.
    QTest::newRow("wrong long ago, right the last five") << "Lotte" << 3 << 4 << 5 << 0 << C::AllRight;
    QTest::newRow("wrong 3 of the last 5") << "Lotte" << 7 << 8 << 5 << 3 << C::MostlyWrong;
    QTest::newRow("wrong 1 of 4") << "Lotte" << 2 << 5 << 4 << 1 << C::SomeWrong;
    // Exactly half wrong is still SomeWrong. 3 of 5 and 1 of 1 are more than half and give
    // MostlyWrong.
    QTest::newRow("wrong 1 of 2") << "Lotte" << 9 << 9 << 2 << 1 << C::SomeWrong;
    QTest::newRow("wrong the only time") << "Lotte" << 6 << 6 << 1 << 1 << C::MostlyWrong;
    QTest::newRow("never asked") << "Lotte" << 1 << 1 << 0 << 0 << C::NeverAsked;
    QTest::newRow("k x d is not d x k") << "Lotte" << 8 << 7 << 0 << 0 << C::NeverAsked;
    QTest::newRow("another child's answers do not count") << "Lotte" << 4 << 3 << 5 << 0 << C::AllRight;
    QTest::newRow("the other child") << "Mo de Vries, jr." << 4 << 3 << 1 << 1 << C::MostlyWrong;
}

void TestProgress::factColoursFollowTheLatestFiveAnswers()
{
    QFETCH(QString, name);
    QFETCH(int, k);
    QFETCH(int, d);
    QFETCH(int, asked);
    QFETCH(int, wrong);
    QFETCH(Progress::Colour, colour);
    const Progress::Fact fact = Progress(m_records, name).fact(k, d);
    QCOMPARE(fact.asked, asked);
    QCOMPARE(fact.wrong, wrong);
    // The counts are compared before the colour, so a failure here alone points at the thresholds
    // and not at the counting.
    QCOMPARE(Progress::colour(fact), colour);
}

void TestProgress::rightButSlowFactsStandApart_data()
{
    QTest::addColumn<QList<int>>("times"); // the latest answers' times; 0 marks a wrong answer
    QTest::addColumn<Progress::Colour>("colour");
    using C = Progress::Colour;
    QTest::newRow("fast every time") << QList<int>{2000, 3000, 4999} << C::AllRight;
    QTest::newRow("slow every time") << QList<int>{7000, 8000, 5001} << C::RightButSlow;
    // Slow is longer than 5 seconds: 5 seconds on the dot is not.
    QTest::newRow("exactly 5 seconds every time") << QList<int>{5000, 5000, 5000} << C::AllRight;
    // Two slow answers out of five are a minority, so the fact stays AllRight; two out of three,
    // in the next row, are not.
    QTest::newRow("slow at first, fast lately") << QList<int>{9000, 9000, 3000, 2500, 2000} << C::AllRight;
    QTest::newRow("mostly slow") << QList<int>{9000, 3000, 9000} << C::RightButSlow;
    QTest::newRow("times not known") << QList<int>{-1, -1, -1} << C::AllRight;
    // Unknown times drop out of the count: the one known time is slow, so that is one of one and
    // not one of three.
    QTest::newRow("one slow, the rest not known") << QList<int>{-1, -1, 6000} << C::RightButSlow;
    QTest::newRow("slow and once wrong: wrong counts") << QList<int>{9000, 0, 9000, 9000} << C::SomeWrong;
}

void TestProgress::rightButSlowFactsStandApart()
{
    QFETCH(QList<int>, times);
    QFETCH(Progress::Colour, colour);
    QList<SeriesRecord> records;
    for (int ms : times) {
        SeriesRecord record;
        record.name = QStringLiteral("Lotte");
        // Dates rise by a day per series, so the order of the list is also the order in time.
        record.time = QDateTime(QDate(2026, 12, 1), QTime(16, 0)).addDays(records.size());
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {i + 1, 2, QString::number(2 * (i + 1)), true, 2000};
        // Overwrites the seventh filler, 7 x 2. The other nine are also multiples of 2, so each
        // series adds exactly one answer to 7 x 8.
        record.exercises[6] = {7, 8, ms == 0 ? QStringLiteral("54") : QStringLiteral("56"), ms != 0, ms};
        records << record;
    }
    QCOMPARE(Progress::colour(Progress(records, QStringLiteral("Lotte")).fact(7, 8)), colour);
}

void TestProgress::mostWrongFactsInWords()
{
    QStringList lines;
    for (const Progress::Fact& fact : Progress(m_records, "Lotte").mostWrong())
        lines << Progress::describe(fact);
    // The number of wrong answers goes first: 7 x 8 with three leads, although 6 x 6 was wrong
    // every time. Among the facts with one wrong answer the larger share comes first: 1 of 1, 1 of
    // 2, 1 of 4.
    QCOMPARE(lines, (QStringList{"7 x 8: 3 van de laatste 5 fout", "6 x 6: de enige keer fout",
                                 "9 x 9: 1 van de laatste 2 fout", "2 x 5: 1 van de laatste 4 fout"}));
    QCOMPARE(Progress(m_records, "Lotte").mostWrong(2).size(), 2);
    QVERIFY(Progress(m_records, "Niemand").mostWrong().isEmpty());
}

void TestProgress::scoresPerLevelInOrder()
{
    const Progress lotte(m_records, "Lotte");
    QList<int> easy;
    for (const Progress::Point& point : lotte.scores(1))
        easy << point.score;
    QCOMPARE(easy, (QList<int>{9, 8, 10, 9, 9, 8}));
    // The first point is the oldest series, so the scores run forward in time.
    QCOMPARE(lotte.scores(1).first().time, QDateTime(QDate(2026, 12, 1), QTime(16, 11)));
    QVERIFY(lotte.scores(2).isEmpty());
    const Progress mo(m_records, "Mo de Vries, jr.");
    QVERIFY(mo.scores(1).isEmpty());
    QCOMPARE(mo.scores(2).size(), 1);
    QCOMPARE(mo.scores(2).first().score, 28);
}

void TestProgress::tablesSeenAreTheDieValuesOfThatChild()
{
    // 7 is absent although Lotte had 7 x 8: that fact counts for 8, its second number.
    QCOMPARE(Progress(m_records, "Lotte").tablesSeen(), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 10}));
    QCOMPARE(Progress(m_records, "Mo de Vries, jr.").tablesSeen(), (QList<int>{3}));
}

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
