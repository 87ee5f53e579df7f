// What the class view shows of a class: the facts each child knows per
// table, the facts the class gets wrong most lately, and the CSV for a
// spreadsheet.

#include "practice/ClassOverview.h"

#include <QTest>

namespace {

// A Monday, so the five days that fiveDays() adds run from Monday to Friday. Fixed, as the
// overview is told what the present time is.
const QDateTime kMonday(QDate(2027, 1, 4), QTime(10, 0));

// A series of table d, k = 1..10, with the given multipliers wrong.
SeriesRecord tableSeries(const QString& name, const QDateTime& time, int d, const QList<int>& wrongK = {},
                         int ms = 2500)
{
    SeriesRecord record;
    record.time = time;
    record.name = name;
    for (int k = 1; k <= 10; ++k) {
        // A wrong answer is one too high: 8 x 7 gives "57". The score follows the right answers,
        // so wrongK {8, 9} gives 8.
        const bool right = !wrongK.contains(k);
        record.exercises[k - 1] = {k, d, QString::number(k * d + (right ? 0 : 1)), right, ms};
        record.score += right ? 1 : 0;
    }
    return record;
}

// A child that practised a table well on five school days.
QList<SeriesRecord> fiveDays(const QString& name, int d, const QList<int>& wrongK = {}, int ms = 2500)
{
    QList<SeriesRecord> records;
    // Five days of three series, 200 seconds apart: 15 series, and so 15 answers for each of the
    // ten facts of table d.
    for (int day = 0; day < 5; ++day) {
        for (int n = 0; n < 3; ++n)
            records << tableSeries(name, kMonday.addDays(day).addSecs(200 * n), d, wrongK, ms);
    }
    return records;
}

} // namespace

class tst_ClassOverview : public QObject {
    Q_OBJECT

private slots:
    void aTablePractisedWellIsKnownAndOneNeverAskedIsGrey();
    void theFactTheClassGetsWrongMostComesFirst();
    void oldAnswersNoLongerCountAsLately();
    void cellsAreColouredByTheShareKnown_data();
    void cellsAreColouredByTheShareKnown();
    void theCsvHasALinePerChildAndFactAndNoFormula();
};

void tst_ClassOverview::aTablePractisedWellIsKnownAndOneNeverAskedIsGrey()
{
    QList<SeriesRecord> records = fiveDays(QStringLiteral("Lotte"), 7) + fiveDays(QStringLiteral("Sam"), 7, {8, 9});
    // Both children have series at the very same times. A stable sort by time keeps Lotte's before
    // Sam's where they are equal, as they were added.
    std::stable_sort(records.begin(), records.end(),
                     [](const SeriesRecord& a, const SeriesRecord& b) { return a.time < b.time; });
    const ClassOverview overview(records, kMonday.addDays(5));
    QCOMPARE(overview.children().size(), 2);
    const ClassOverview::Child& lotte = overview.children()[0];
    QCOMPARE(lotte.name, QStringLiteral("Lotte"));
    QCOMPARE(lotte.series, 15);
    // Fifteen fast right answers over five days: every fact of 7 known.
    QCOMPARE(lotte.known[6], 10);
    QCOMPARE(lotte.asked[6], 10);
    QCOMPARE(ClassOverview::colour(lotte.known[6], lotte.asked[6]), Progress::Colour::AllRight);
    QCOMPARE(lotte.asked[2], 0);
    QCOMPARE(ClassOverview::colour(lotte.known[2], lotte.asked[2]), Progress::Colour::NeverAsked);
    // Sam got 8 x 7 and 9 x 7 wrong every time.
    const ClassOverview::Child& sam = overview.children()[1];
    // Ten facts less the two that went wrong each time.
    QCOMPARE(sam.known[6], 8);
    // Facts lie by k, ten tables to a k: (k - 1) * 10 + (d - 1). For 8 x 7 that is 70 + 6 = 76.
    QCOMPARE(sam.facts[(8 - 1) * 10 + 6].wrong, 15);
    QVERIFY(!sam.facts[(8 - 1) * 10 + 6].known);
    // 8 known of 10 asked: well on the way, but short of the whole table that AllRight takes.
    QCOMPARE(ClassOverview::colour(sam.known[6], sam.asked[6]), Progress::Colour::RightButSlow);
}

void tst_ClassOverview::theFactTheClassGetsWrongMostComesFirst()
{
    // What the facts add up to: 8 x 7 is wrong 15 times for Lotte and 15 for Sam, 6 x 7 is wrong
    // 15 times for Sam, and Ali's answers of 7000 ms are right but slow.
    QList<SeriesRecord> records = fiveDays(QStringLiteral("Lotte"), 7, {8}) + fiveDays(QStringLiteral("Sam"), 7, {8, 6})
                                  + fiveDays(QStringLiteral("Ali"), 6, {}, 7000);
    const ClassOverview overview(records, kMonday.addDays(5));
    const QList<ClassOverview::Fact> wrong = overview.mostWrong(3);
    QCOMPARE(wrong.size(), 3);
    QCOMPARE(wrong[0].k, 8);
    QCOMPARE(wrong[0].d, 7);
    QCOMPARE(wrong[0].wrong, 30);
    QCOMPARE(wrong[1].k, 6);
    QCOMPARE(wrong[1].wrong, 15);
    // Then the slow ones: Ali is right but slow at every fact of 6.
    QCOMPARE(wrong[2].d, 6);
    QCOMPARE(wrong[2].wrong, 0);
    QCOMPARE(wrong[2].slow, 15);
}

void tst_ClassOverview::oldAnswersNoLongerCountAsLately()
{
    // The last series is on day 4 and the present is day 5 + RecentDays, so even the newest answer
    // is RecentDays + 1 days old.
    const ClassOverview overview(fiveDays(QStringLiteral("Sam"), 7, {8}),
                                 kMonday.addDays(5 + ClassOverview::RecentDays));
    QVERIFY(overview.mostWrong().isEmpty());
    // The counts per child are not bound to the recent days: the 15 wrong answers are still there.
    QCOMPARE(overview.children()[0].facts[(8 - 1) * 10 + 6].wrong, 15);
}

void tst_ClassOverview::cellsAreColouredByTheShareKnown_data()
{
    QTest::addColumn<int>("known");
    QTest::addColumn<int>("asked");
    QTest::addColumn<Progress::Colour>("colour");
    // Nothing asked is a case of its own, apart from asked with nothing known. The rows after it
    // sit on the borders: 3 of 10 is still MostlyWrong and 4 is not, 7 is RightButSlow, and
    // AllRight is tried with 10 of 10.
    QTest::newRow("never asked") << 0 << 0 << Progress::Colour::NeverAsked;
    QTest::newRow("asked, none known") << 0 << 3 << Progress::Colour::MostlyWrong;
    QTest::newRow("three known") << 3 << 10 << Progress::Colour::MostlyWrong;
    QTest::newRow("four known") << 4 << 10 << Progress::Colour::SomeWrong;
    QTest::newRow("seven known") << 7 << 10 << Progress::Colour::RightButSlow;
    QTest::newRow("all known") << 10 << 10 << Progress::Colour::AllRight;
}

void tst_ClassOverview::cellsAreColouredByTheShareKnown()
{
    QFETCH(int, known);
    QFETCH(int, asked);
    QFETCH(Progress::Colour, colour);
    QCOMPARE(ClassOverview::colour(known, asked), colour);
}

void tst_ClassOverview::theCsvHasALinePerChildAndFactAndNoFormula()
{
    // A name that a spreadsheet would take for a formula, with quotes in it to test the escaping
    // too.
    const ClassOverview overview(fiveDays(QStringLiteral("=HYPERLINK(\"x\")"), 7, {8}) + fiveDays("Lotte", 2),
                                 kMonday.addDays(5));
    const QList<QByteArray> lines = overview.toCsv().split('\n');
    // A header, 100 facts for each of two children, and the empty piece that split() leaves after
    // the last line end: 202.
    QCOMPARE(lines.size(), 1 + 2 * 100 + 1);
    QCOMPARE(lines[0], QByteArray("naam,tafel,oefening,gevraagd,goed,fout,traag,gekend\r"));
    // The apostrophe before the = makes it text for a spreadsheet, and quotes inside the field are
    // doubled. The \r is there because the lines end in \r\n and are split at \n.
    QVERIFY(lines.contains("\"'=HYPERLINK(\"\"x\"\")\",7,8 x 7,15,0,15,0,nee\r"));
    QVERIFY(lines.contains("\"Lotte\",2,3 x 2,15,15,0,0,ja\r"));
    // A fact never asked has its line too, with zeros and "nee", so each child has the same number
    // of lines.
    QVERIFY(lines.contains("\"Lotte\",9,3 x 9,0,0,0,0,nee\r"));
}

// No window is made here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ClassOverview)
#include "tst_classoverview.moc"
