// The top-10 table: the insertion rule and the listing line.

#include "scores/ScoreTable.h"

#include <QList>
#include <QTest>

namespace {

using Scores = QList<double>;

// A table with the given scores in entries 1..n, named after their entry.
ScoreTable tableOf(const Scores& scores)
{
    // Entry 0 and the entries past n keep their defaults. The scores go in as given, unsorted and
    // unchecked, so the caller lists them from high to low and gives at most ten.
    ScoreTable table;
    for (int i = 1; i <= scores.size(); ++i) {
        table.strNamen[i] = QStringLiteral("speler%1").arg(i);
        table.dblScores[i] = scores[i - 1];
        table.dblNiveaus[i] = 1;
    }
    return table;
}

// Leaves out entry 0, so index 0 of the result is rank 1 and the list compares directly with the
// "before" and "after" columns.
Scores scoresOf(const ScoreTable& table)
{
    return Scores(table.dblScores.begin() + 1, table.dblScores.end());
}

QStringList namesOf(const ScoreTable& table)
{
    return QStringList(table.strNamen.begin() + 1, table.strNamen.end());
}

} // namespace

// QtTest runs each slot that has a "_data" partner once for every row the partner adds. The other
// slots run once.
class TestScoreTable : public QObject {
    Q_OBJECT

private slots:
    void startsEmpty();
    void insertion_data();
    void insertion();
    void tieGoesBelowTheOlderEntries();
    void tripleMovesTogether();
    void listingLine_data();
    void listingLine();
    void listingOutsideTheTable();
    void listingHasTenRanks();
    void numberText_data();
    void numberText();
};

// The loop starts at 0 on purpose: entry 0 is no rank, but it exists in the three arrays and has
// to be blank as well.
void TestScoreTable::startsEmpty()
{
    const ScoreTable table;
    for (int i = 0; i <= ScoreTable::Size; ++i) {
        QVERIFY(table.strNamen[i].isEmpty());
        QCOMPARE(table.dblScores[i], 0.0);
        QCOMPARE(table.dblNiveaus[i], 0.0);
    }
}

void TestScoreTable::insertion_data()
{
    // The column type must be the same type that QFETCH names in insertion(), which is why both
    // use the Scores alias.
    QTest::addColumn<Scores>("before");
    QTest::addColumn<double>("score");
    // The table's scores afterwards; the new entry is at newPlace (0: not entered).
    QTest::addColumn<Scores>("after");
    QTest::addColumn<int>("newPlace");

    // The round brackets matter: they give ten zeros, while braces would give a list of two
    // numbers, 10 and 0.
    const Scores zeros(10, 0.0);
    // Holds a tie at ranks 2 and 3 and a tenth score of 5, the mark that a new score has to beat.
    const Scores full = {20, 18, 18, 15, 12, 10, 9, 8, 7, 5};

    // A score has to be higher than the tenth to enter. Here the tenth is 0, so a series without
    // points leaves no name in the list.
    QTest::newRow("zero into a table of zeros") << zeros << 0.0 << zeros << 0;
    QTest::newRow("first score into an empty table")
        << zeros << 7.0 << Scores{7, 0, 0, 0, 0, 0, 0, 0, 0, 0} << 1;
    QTest::newRow("equal to the tenth does not enter") << full << 5.0 << full << 0;
    QTest::newRow("below the tenth does not enter") << full << 3.0 << full << 0;
    QTest::newRow("one above the tenth replaces it")
        << full << 6.0 << Scores{20, 18, 18, 15, 12, 10, 9, 8, 7, 6} << 10;
    // The 20 and both 18s stay at 1 to 3, the new 18 takes place 4, the 15 moves to 5 and the old
    // tenth, 5, drops out.
    QTest::newRow("tie with two 18s goes below them")
        << full << 18.0 << Scores{20, 18, 18, 18, 15, 12, 10, 9, 8, 7} << 4;
    QTest::newRow("new best goes to the top")
        << full << 25.0 << Scores{25, 20, 18, 18, 15, 12, 10, 9, 8, 7} << 1;
    QTest::newRow("tie with the best goes second")
        << full << 20.0 << Scores{20, 20, 18, 18, 15, 12, 10, 9, 8, 7} << 2;
    // The tenth score here is 0, so 9 enters, and then goes below the two 9s that were there
    // already.
    QTest::newRow("tie at the tenth place of a table with room")
        << Scores{9, 9, 0, 0, 0, 0, 0, 0, 0, 0} << 9.0
        << Scores{9, 9, 9, 0, 0, 0, 0, 0, 0, 0} << 3;
    // Scores are whole numbers in the game; with a fraction the place is
    // found on the whole part, and the fraction is kept.
    QTest::newRow("fraction placed by its whole part")
        << full << 18.7 << Scores{20, 18, 18, 18.7, 15, 12, 10, 9, 8, 7} << 4;
    // The whole part of 5.7 is 5, which is not above 5.5, so the table stays as it was although
    // 5.7 itself is higher.
    QTest::newRow("fraction above a fractional tenth but not its whole part")
        << Scores{20, 18, 18, 15, 12, 10, 9, 8, 7, 5.5} << 5.7
        << Scores{20, 18, 18, 15, 12, 10, 9, 8, 7, 5.5} << 0;
    // Every ordering comparison with NaN is false, so the outcome depends on how the rule is
    // phrased; this row pins it to "not entered".
    QTest::newRow("NaN never enters") << zeros << qQNaN() << zeros << 0;
}

// Checks the scores against the row's list first. Then it uses the names, which tell equal scores
// apart, to see which entry moved where.
void TestScoreTable::insertion()
{
    QFETCH(Scores, before);
    QFETCH(double, score);
    QFETCH(Scores, after);
    QFETCH(int, newPlace);

    ScoreTable table = tableOf(before);
    const ScoreTable old = table;
    // The level is 2 while tableOf() gives every old entry level 1, so a level left behind by a
    // shift would show.
    table.VoegScoreToe(QStringLiteral("nieuw"), score, 2);

    QCOMPARE(scoresOf(table), after);
    if (newPlace == 0) {
        QVERIFY(table == old);
        return;
    }
    QCOMPARE(table.strNamen[newPlace], QStringLiteral("nieuw"));
    QCOMPARE(table.dblNiveaus[newPlace], 2.0);
    // Above the new entry nothing moved; below it everything moved one down.
    for (int i = 1; i < newPlace; ++i)
        QCOMPARE(table.strNamen[i], old.strNamen[i]);
    // With newPlace 4, entry 5 must hold the old "speler4" and entry 10 the old "speler9";
    // "speler10" is gone. With newPlace 10 the loop has nothing to do.
    for (int i = newPlace + 1; i <= ScoreTable::Size; ++i)
        QCOMPARE(table.strNamen[i], old.strNamen[i - 1]);
    QVERIFY(table.strNamen[0].isEmpty());
    QCOMPARE(table.dblScores[0], 0.0);
}

void TestScoreTable::tieGoesBelowTheOlderEntries()
{
    ScoreTable table;
    table.VoegScoreToe(QStringLiteral("eerste"), 10, 1);
    table.VoegScoreToe(QStringLiteral("tweede"), 10, 1);
    table.VoegScoreToe(QStringLiteral("derde"), 10, 1);
    QCOMPARE(namesOf(table).first(3), (QStringList{"eerste", "tweede", "derde"}));
}

// Name, score and level stand in three parallel arrays. Bo's 15 pushes An's 12 from rank 1 to rank
// 2, and all three parts have to make that move, or a child would get another's score or level.
void TestScoreTable::tripleMovesTogether()
{
    ScoreTable table;
    table.VoegScoreToe(QStringLiteral("An"), 12, 1);
    table.VoegScoreToe(QStringLiteral("Bo"), 15, 2);
    QCOMPARE(table.strNamen[1], QStringLiteral("Bo"));
    QCOMPARE(table.dblScores[1], 15.0);
    QCOMPARE(table.dblNiveaus[1], 2.0);
    QCOMPARE(table.strNamen[2], QStringLiteral("An"));
    QCOMPARE(table.dblScores[2], 12.0);
    QCOMPARE(table.dblNiveaus[2], 1.0);
}

void TestScoreTable::listingLine_data()
{
    QTest::addColumn<int>("rank");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("expected");

    // The name is filled up to 25 characters and two spaces follow: "vriendje" has 8, so 17 + 2 =
    // 19 spaces. Four spaces separate the score from the level.
    QTest::newRow("rank 1, vriendje 12 1")
        << 1 << "vriendje" << 12.0 << 1.0
        << QString("1. vriendje" + QString(19, ' ') + "12    1");
    QTest::newRow("rank 10 has no space after the full stop")
        << 10 << "Jan" << 3.0 << 2.0 << QString("10.Jan" + QString(24, ' ') + "3    2");
    QTest::newRow("empty entry") << 4 << "" << 0.0 << 0.0
                                 << QString("4. " + QString(27, ' ') + "0    0");
    QTest::newRow("25 characters: only the two spaces")
        << 2 << "Abcdefghijklmnopqrstuvwxy" << 7.0 << 1.0
        << "2. Abcdefghijklmnopqrstuvwxy  7    1";
    QTest::newRow("longer than 25: not cut, two spaces")
        << 3 << "Abcdefghijklmnopqrstuvwxyz0123" << 7.0 << 1.0
        << "3. Abcdefghijklmnopqrstuvwxyz0123  7    1";
    // The name has 9 characters but 11 bytes in UTF-8. Counting bytes would give 14 filling spaces
    // instead of 16, and the columns would no longer line up.
    QTest::newRow("non-ASCII padded by characters, not bytes")
        << 5 << QString::fromUtf8("Zoë Łucja") << 8.0 << 2.0
        << QString::fromUtf8("5. Zoë Łucja") + QString(16 + 2, ' ') + "8    2";
    // QString stores this letter as two UTF-16 units, so size() gives 4 for a name of 3
    // characters. The filling must be 25 - 3 = 22, not 21.
    QTest::newRow("a letter outside the BMP is one character")
        << 6 << QString::fromUtf8("Jo\U0001D49C") << 8.0 << 2.0
        << QString::fromUtf8("6. Jo\U0001D49C") + QString(22 + 2, ' ') + "8    2";
    QTest::newRow("fraction from a hand-edited file")
        << 7 << "Piet" << 12.5 << 1.25 << QString("7. Piet" + QString(23, ' ') + "12.5    1.25");
}

// Writes the entry straight into the arrays, past VoegScoreToe(), so that a row can use any rank
// without filling the ranks above it.
void TestScoreTable::listingLine()
{
    QFETCH(int, rank);
    QFETCH(QString, name);
    QFETCH(double, score);
    QFETCH(double, level);
    QFETCH(QString, expected);

    ScoreTable table;
    table.strNamen[rank] = name;
    table.dblScores[rank] = score;
    table.dblNiveaus[rank] = level;
    QCOMPARE(table.listingLine(rank), expected);
}

// Index 0 exists in the arrays but is no rank, so it gives an empty line just like 11 and -1,
// which lie outside them.
void TestScoreTable::listingOutsideTheTable()
{
    const ScoreTable table;
    QVERIFY(table.listingLine(0).isEmpty());
    QVERIFY(table.listingLine(11).isEmpty());
    QVERIFY(table.listingLine(-1).isEmpty());
}

// Only four entries are filled, yet the listing still has ten lines: the empty ranks keep their
// number.
void TestScoreTable::listingHasTenRanks()
{
    ScoreTable table = tableOf({20, 18, 18, 15});
    const QStringList lines = table.listing();
    QCOMPARE(lines.size(), 10);
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(lines[i - 1], table.listingLine(i));
    QVERIFY(lines[0].startsWith("1. speler1"));
    QVERIFY(lines[9].startsWith("10."));
}

void TestScoreTable::numberText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero") << 0.0 << "0";
    // Minus zero equals zero in a comparison but keeps its sign, which plain number formatting can
    // print as "-0".
    QTest::newRow("minus zero") << -0.0 << "0";
    QTest::newRow("whole") << 120.0 << "120";
    QTest::newRow("negative whole") << -3.0 << "-3";
    QTest::newRow("fraction") << 2.5 << "2.5";
    QTest::newRow("no trailing zeros") << 0.1 << "0.1";
    QTest::newRow("big whole number in digits") << 1e20 << "100000000000000000000";
    QTest::newRow("extreme value stays short") << 1e300 << "1e+300";
    // NaN and infinity are no scores that can be shown, so both read as "0".
    QTest::newRow("NaN") << qQNaN() << "0";
    QTest::newRow("infinity") << qInf() << "0";
}

void TestScoreTable::numberText()
{
    QFETCH(double, value);
    QFETCH(QString, expected);
    QCOMPARE(ScoreTable::numberText(value), expected);
}

// The table needs no windows or event loop, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestScoreTable)
#include "tst_scoretable.moc"
