/*
 * Checks the rules of the exercises without any window: the order of the ten numbers, the die,
 * which answers and keys count, the texts of an exercise and the rotating title. Most checks are
 * tables of rows, where a _data function fills the columns and the function of the same name
 * fetches them by name and type. Chance is replaced by FixedRandom where an exact result is
 * expected, and only the permutation test draws from ProcessRandom.
 */
#include "Fakes.h"

#include "game/ExerciseRules.h"

#include <QtTest>

#include <algorithm>

class TestExerciseRules : public QObject {
    Q_OBJECT
private slots:
    void easyListHoldsZeroToNineInOrder();
    void hardListIsAlwaysAPermutation();
    void hardListSwapsEachItemWithTheDrawnPosition_data();
    void hardListSwapsEachItemWithTheDrawnPosition();
    void hardListReseedsOnce();
    void dieValueCoversOneToSixOnly_data();
    void dieValueCoversOneToSixOnly();
    void answersAreComparedAsText_data();
    void answersAreComparedAsText();
    void onlyDigitsAndBackspaceAreAllowed_data();
    void onlyDigitsAndBackspaceAreAllowed();
    void numbersAsText_data();
    void numbersAsText();
    void exerciseTexts();
    void titleRotatesBackAfterItsLength();
};

void TestExerciseRules::easyListHoldsZeroToNineInOrder()
{
    QCOMPARE(ExerciseRules::VulLijstGemakkelijk(),
             QStringList({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Whatever is drawn, no number may be lost or doubled. Sorting as text gives the easy list again
// because all items are single digits.
void TestExerciseRules::hardListIsAlwaysAPermutation()
{
    ProcessRandom random;
    for (int round = 0; round < 200; ++round) {
        QStringList list = ExerciseRules::VulLijstMoeilijk(random);
        QCOMPARE(list.size(), 10);
        std::sort(list.begin(), list.end());
        QCOMPARE(list, ExerciseRules::VulLijstGemakkelijk());
    }
}

// Each item n from 0 to 9 changes places with position round(9 x draw). With 0.06 that is position
// 1 each time: 1 0 2 3, then 1 2 0 3, then 1 3 0 2, until 9 stands second. A draw of 0.0555 gives
// position 0, hence the same list as the first row.
void TestExerciseRules::hardListSwapsEachItemWithTheDrawnPosition_data()
{
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QStringList>("expected");
    // Every draw 0: item n is swapped with item 0 each time.
    QTest::newRow("always position 0") << QList<double>{0.0}
                                       << QStringList{"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    // 9 x 0.999 rounds to 9: each item in turn is parked at the end.
    QTest::newRow("always position 9") << QList<double>{0.999}
                                       << QStringList{"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    // 9 x 0.0555 = 0.4995 rounds down, so nothing moves.
    QTest::newRow("below halfway stays") << QList<double>{0.0555}
                                         << QStringList{"9", "0", "1", "2", "3", "4", "5", "6", "7", "8"};
    // 9 x 0.06 = 0.54 rounds up to 1.
    QTest::newRow("above halfway goes to 1") << QList<double>{0.06}
                                             << QStringList{"1", "9", "0", "2", "3", "4", "5", "6", "7", "8"};
}

void TestExerciseRules::hardListSwapsEachItemWithTheDrawnPosition()
{
    QFETCH(QList<double>, draws);
    QFETCH(QStringList, expected);
    FixedRandom random(draws);
    QCOMPARE(ExerciseRules::VulLijstMoeilijk(random), expected);
    // One draw for each item, also when an item is swapped with itself.
    QCOMPARE(random.next, 10);
}

void TestExerciseRules::hardListReseedsOnce()
{
    FixedRandom random;
    ExerciseRules::VulLijstMoeilijk(random);
    // One shuffle seeds the generator once, before or between its ten draws but not at each of
    // them.
    QCOMPARE(random.randomizeCalls, 1);
}

// The value is the whole part of 6 x r, plus 1: 0.5 gives 3 + 1 = 4, and 0.1666 gives 0.9996, so 0
// + 1 = 1.
void TestExerciseRules::dieValueCoversOneToSixOnly_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("value");
    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just below 1/6") << 0.1666 << 1;
    // The small addition keeps r clearly above the border, so rounding cannot turn the 2 into a 1.
    QTest::newRow("1/6") << 1.0 / 6.0 + 1e-6 << 2;
    QTest::newRow("0.5") << 0.5 << 4;
    QTest::newRow("0.99") << 0.99 << 6;
    // Rounds to 1.0 in single precision: still a 6, never a 7.
    QTest::newRow("just below 1") << 0.99999999 << 6;
}

void TestExerciseRules::dieValueCoversOneToSixOnly()
{
    QFETCH(double, r);
    QFETCH(int, value);
    QCOMPARE(ExerciseRules::dieValue(r), value);
}

// The texts must be equal character for character, so 07 is wrong where 7 is expected, although
// the numbers are the same.
void TestExerciseRules::answersAreComparedAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("right");
    QTest::newRow("same") << "7" << "7" << true;
    QTest::newRow("leading zero") << "07" << "7" << false;
    QTest::newRow("empty") << "" << "7" << false;
    QTest::newRow("two digits") << "42" << "42" << true;
    QTest::newRow("other number") << "24" << "42" << false;
}

void TestExerciseRules::answersAreComparedAsText()
{
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    QFETCH(bool, right);
    QCOMPARE(ExerciseRules::isRight(typed, expected), right);
}

void TestExerciseRules::onlyDigitsAndBackspaceAreAllowed_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("0") << int('0') << true;
    QTest::newRow("9") << int('9') << true;
    QTest::newRow("backspace") << 8 << true;
    QTest::newRow("letter") << int('a') << false;
    QTest::newRow("space") << int(' ') << false;
    QTest::newRow("minus") << int('-') << false;
    QTest::newRow("escape") << 27 << false;
    // A character that looks like a digit but lies outside the codes of 0 to 9.
    QTest::newRow("superscript two") << 0xB2 << false;
}

void TestExerciseRules::onlyDigitsAndBackspaceAreAllowed()
{
    QFETCH(int, code);
    QFETCH(bool, allowed);
    QCOMPARE(ExerciseRules::isAllowedKey(code), allowed);
}

// Text that holds no number counts as 0 instead of failing, and so does an empty answer.
void TestExerciseRules::numbersAsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<long>("value");
    QTest::newRow("plain") << "42" << 42L;
    QTest::newRow("zero") << "0" << 0L;
    QTest::newRow("empty") << "" << 0L;
    QTest::newRow("not a number") << "abc" << 0L;
    QTest::newRow("largest sum") << "330" << 330L;
}

void TestExerciseRules::numbersAsText()
{
    QFETCH(QString, text);
    QFETCH(long, value);
    QCOMPARE(ExerciseRules::valueOf(text), value);
    // The way back is checked only above 0, since an empty text and "abc" both give 0 and cannot
    // be recovered from it.
    if (value > 0)
        QCOMPARE(ExerciseRules::asText(value), text);
}

// The button ends in a question mark, while the question ends in a space, where the answer
// follows.
void TestExerciseRules::exerciseTexts()
{
    QCOMPARE(ExerciseRules::buttonText("7", "3"), QString("7 x 3 = ?"));
    QCOMPARE(ExerciseRules::questionText("7", "3"), QString("7 x 3 = "));
    QCOMPARE(ExerciseRules::resultText("7", "3", "21"), QString("7 x 3 = 21"));
}

void TestExerciseRules::titleRotatesBackAfterItsLength()
{
    // 30 spaces and 5 letters make 35 characters, and each rotation moves the first one to the
    // end.
    const QString start = QString(30, ' ') + "Tafix";
    QString title = ExerciseRules::rotate(start);
    QCOMPARE(title, QString(29, ' ') + "Tafix ");
    // Starts at 1 because one rotation is already done: 1 + 34 = 35 brings the title back to its
    // start.
    for (int i = 1; i < 35; ++i)
        title = ExerciseRules::rotate(title);
    QCOMPARE(title, start);
}

// No widgets are used, so a QCoreApplication is enough and the test runs without a screen.
QTEST_GUILESS_MAIN(TestExerciseRules)
#include "tst_exerciserules.moc"
