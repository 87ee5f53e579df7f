// The tables a parent chose for the die: kept per user, the die lands only on
// them, each as often, and a series asks only their facts.

#include "GameDriver.h"

#include "game/ExerciseRules.h"
#include "base/Settings.h"
#include "game/TableChoice.h"
#include "game/frmTafix.h"

#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// Evenly spread numbers in [0, 1): each face of a fair die gets its share.
QList<double> spread(int count)
{
    QList<double> numbers;
    // Each number lies in the middle of its slice, so none falls on the border between two faces,
    // where rounding would decide. With count 60 they run from 0.5/60 to 59.5/60, and six faces
    // get ten numbers each.
    for (int i = 0; i < count; ++i)
        numbers << (i + 0.5) / count;
    return numbers;
}

void writeConfig(const QString& text)
{
    const QString path = Settings::userPath();
    // Opening a file for writing does not create missing folders, so the folder has to be there
    // first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}
} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data is not a test itself:
// it fills the table of rows for the slot it is named after, which then runs once per row.
class TestDieTables : public QObject {
    Q_OBJECT
private slots:
    void choiceIsKeptPerUser_data();
    void choiceIsKeptPerUser();
    void dieLandsOnlyOnTickedTablesEachAsOften_data();
    void dieLandsOnlyOnTickedTablesEachAsOften();
    void dieFaceForADraw_data();
    void dieFaceForADraw();
    void plainDieIsTheDieItAlwaysWas();
    void seriesAsksOnlyTheTickedTables();
    void tableOfTenTakesThreeDigitAnswers_data();
    void tableOfTenTakesThreeDigitAnswers();
    void threeDigitsOnlyWithTheTableOfTen_data();
    void threeDigitsOnlyWithTheTableOfTen();
    void numberedFacesLookLikeThePlainOnes();
};

void TestDieTables::choiceIsKeptPerUser_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<bool>("writable");
    // A null string means that no file is written at all, which the test tells apart with
    // isNull().
    QTest::newRow("no settings file") << QString() << TableChoice::defaults() << true;
    QTest::newRow("7 to 9") << "[dobbelsteen]\ntafels=7 8 9\n" << QList<int>{7, 8, 9} << true;
    // Only 10 and the two 2s survive. The double is dropped, 0, 11 and -3 fall outside 1 to 10, x
    // is no number, and the result comes back sorted.
    QTest::newRow("unsorted, twice, out of range") << "[dobbelsteen]\ntafels=10 2 2 0 11 -3 x\n"
                                                   << QList<int>{2, 10} << true;
    QTest::newRow("nothing usable") << "[dobbelsteen]\ntafels=0 zeven\n" << TableChoice::defaults() << true;
    // Read as nothing, and replaced by the next choice.
    QTest::newRow("not a settings file") << QString::fromLatin1("\x01\x02garbage\n=") << TableChoice::defaults()
                                         << true;
    // This text is never written as settings. It is a marker that makes the test put a file where
    // the folder should be, so that writing must fail.
    QTest::newRow("settings folder is a file") << "folder is a file" << TableChoice::defaults() << false;
}

void TestDieTables::choiceIsKeptPerUser()
{
    QFETCH(QString, config);
    QFETCH(QList<int>, tables);
    QFETCH(bool, writable);
    TestServices t;
    // writeConfig() goes by the static path and the reads below by t.settings. Both must mean the
    // same file, or the rows would test nothing.
    QCOMPARE(Settings::userPath(), t.settings.path());
    if (config == QLatin1String("folder is a file"))
        t.writeFile(QStringLiteral("config/tafix"), "not a folder");
    else if (!config.isNull())
        writeConfig(config);
    QCOMPARE(TableChoice::read(t.settings), tables);
    // Handed over unsorted on purpose: a successful write reads back as 3, 9. After a failed one
    // the read must give the same tables as before.
    QCOMPARE(TableChoice::write(t.settings, {9, 3}), writable);
    QCOMPARE(TableChoice::read(t.settings), writable ? QList<int>({3, 9}) : tables);
}

void TestDieTables::dieLandsOnlyOnTickedTablesEachAsOften_data()
{
    QTest::addColumn<QList<int>>("tables");
    QTest::newRow("7, 8 and 9") << QList<int>{7, 8, 9};
    QTest::newRow("all ten") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("only 10") << QList<int>{10};
    QTest::newRow("2 and 5") << QList<int>{2, 5};
}

void TestDieTables::dieLandsOnlyOnTickedTablesEachAsOften()
{
    QFETCH(QList<int>, tables);
    // For example 840 draws for each of three tables, 252 for each of ten, 1260 for each of two.
    constexpr int draws = 2520; // shared by 1..10 faces without remainder
    GameDriver g(spread(draws));
    // The choice must be stored before the click below, because the new series is what takes it
    // up.
    QVERIFY(TableChoice::write(g.t.settings, tables));
    g.w->cmdInstellen->click(); // the settings panel's OK starts a new series
    for (int face = 1; face <= 10; ++face)
        g.t.copyShipped(QStringLiteral("Beeld/dobbelsteen%1.jpg").arg(face));

    QTest::mouseClick(g.w->cmdStarten, Qt::LeftButton);
    // Back to the first number, whatever the start click has used, so that the loop goes through
    // the whole spread and the counts can come out even.
    g.t.random.next = 0;
    QMap<int, int> counts;
    for (int i = 0; i < draws; ++i) {
        g.w->tmrDobbelsteen1_Timer();
        ++counts[int(g.w->vDobbelsteen)];
        QVERIFY(!g.w->imgDobbelsteen->pixmap().isNull());
    }
    // QMap gives its keys in ascending order, so the rows must list their tables ascending too.
    // This catches both a table that was not ticked and a ticked one that never came up.
    QCOMPARE(counts.keys(), tables);
    for (int table : tables)
        QCOMPARE(counts[table], draws / int(tables.size()));
}

void TestDieTables::dieFaceForADraw_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<QList<int>>("tables");
    QTest::addColumn<int>("face");
    const QList<int> plain = TableChoice::defaults();
    QTest::newRow("0") << 0.0 << plain << 1;
    QTest::newRow("0.5") << 0.5 << plain << 4;
    // The draw is worked out in single precision, as the die always was: a
    // draw a hair below k/6 rounds up to k/6 and shows the next face.
    for (int k = 1; k <= 5; ++k) {
        // Take k = 2. A draw of 1/3 - 1e-7 stays below 1/3 as a float, and six times that is just
        // under 2: face 2. A draw of 1/3 - 3e-9 becomes the float 0.33333334, which gives 2 and so
        // face 3.
        const double boundary = k / 6.0;
        QTest::addRow("%d/6 - 1e-7", k) << boundary - 1e-7 << plain << k;
        QTest::addRow("%d/6 - 3e-9", k) << boundary - 3e-9 << plain << k + 1;
        QTest::addRow("%d/6 - 1e-10", k) << boundary - 1e-10 << plain << k + 1;
        QTest::addRow("%d/6", k) << boundary << plain << k + 1;
    }
    // A draw rounded to 1 would point one past the last face, so the result has to stay at 6.
    QTest::newRow("just below 1, which rounds to 1") << 0.99999999 << plain << 6;
    QTest::newRow("no tables is the plain die") << 1.0 / 3 - 1e-10 << QList<int>{} << 3;
    QTest::newRow("7 to 9: 0") << 0.0 << QList<int>{7, 8, 9} << 7;
    // Three tables put the borders at 1/3 and 2/3, and the draw picks a place in the list, not the
    // number itself.
    QTest::newRow("7 to 9: 1/3 - 1e-7") << 1.0 / 3 - 1e-7 << QList<int>{7, 8, 9} << 7;
    QTest::newRow("7 to 9: 1/3 - 1e-10") << 1.0 / 3 - 1e-10 << QList<int>{7, 8, 9} << 8;
    QTest::newRow("7 to 9: 2/3 - 1e-10") << 2.0 / 3 - 1e-10 << QList<int>{7, 8, 9} << 9;
    QTest::newRow("7 to 9: just below 1") << 0.99999999 << QList<int>{7, 8, 9} << 9;
    const QList<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The floats around 0.3 are about 0.29999998 and 0.30000001. Less 3e-9 the draw goes to the
    // lower one and stays on 3, less 1e-10 it goes to the upper one and shows 4.
    QTest::newRow("1 to 10: 0.3 - 3e-9") << 0.3 - 3e-9 << all << 3;
    QTest::newRow("1 to 10: 0.3 - 1e-10") << 0.3 - 1e-10 << all << 4;
    QTest::newRow("1 to 10: 0.9 - 1e-10") << 0.9 - 1e-10 << all << 10;
}

void TestDieTables::dieFaceForADraw()
{
    QFETCH(double, r);
    QFETCH(QList<int>, tables);
    QFETCH(int, face);
    QCOMPARE(ExerciseRules::dieValue(r, tables), face);
    // Leaving the tables out must give the same face as passing the defaults.
    if (tables == TableChoice::defaults())
        QCOMPARE(ExerciseRules::dieValue(r), face);
}

void TestDieTables::plainDieIsTheDieItAlwaysWas()
{
    GameDriver g(spread(60));
    // The highest answer of the plain die is 10 x 6 = 60, so two digits are enough.
    QCOMPARE(g.w->txtAntwoord1->maxLength(), 2);
    QSet<int> faces;
    for (int i = 0; i < 60; ++i) {
        g.w->tmrDobbelsteen1_Timer();
        faces << int(g.w->vDobbelsteen);
    }
    QCOMPARE(faces, (QSet<int>{1, 2, 3, 4, 5, 6}));
}

void TestDieTables::seriesAsksOnlyTheTickedTables()
{
    // With three tables these draws give 7, 8, 9, 9 and 7, so every ticked table can turn up.
    GameDriver g({0.1, 0.5, 0.9, 0.7, 0.3});
    QVERIFY(TableChoice::write(g.t.settings, {7, 8, 9}));
    g.w->cmdInstellen->click();
    QSet<int> dice;
    // The second series starts from cmdOpnieuw, without the settings panel, and must still keep to
    // the chosen tables.
    for (int series = 0; series < 2; ++series) {
        g.playSeries({2});
        for (int row = 0; row < 10; ++row) {
            QCOMPARE(g.multiplier(row), row + 1);
            QVERIFY2(QSet<int>({7, 8, 9}).contains(g.dieValue(row)), qPrintable(g.w->cmdGetal1[row]->text()));
            dice << g.dieValue(row);
        }
        // Points and the end of the series as always: one wrong of ten.
        QCOMPARE(g.w->lblScore->text().toInt(), 9);
        QVERIFY(g.w->cmdOpnieuw->isVisible());
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    }
    QCOMPARE(dice, (QSet<int>{7, 8, 9}));
}

void TestDieTables::tableOfTenTakesThreeDigitAnswers_data()
{
    QTest::addColumn<bool>("hard");
    QTest::newRow("easy") << false;
    QTest::newRow("hard, with the sum") << true;
}

void TestDieTables::tableOfTenTakesThreeDigitAnswers()
{
    QFETCH(bool, hard);
    GameDriver g;
    QVERIFY(TableChoice::write(g.t.settings, {10}));
    // The level is set before the click on cmdInstellen, so that the series it starts is played at
    // that level.
    if (hard)
        g.w->opt2->setChecked(true);
    g.w->cmdInstellen->click();
    QCOMPARE(g.w->txtAntwoord1->maxLength(), 3);
    g.playSeries();
    QCOMPARE(g.w->lblScore->text().toInt(), hard ? 30 : 10);
    // The row is looked up by its multiplier. The -1 stays when no row has 10, and the check after
    // the loop stops the test before it is used as an index.
    int tenTimesTen = -1;
    for (int row = 0; row < 10; ++row) {
        if (g.multiplier(row) == 10)
            tenTimesTen = row;
    }
    QVERIFY(tenTimesTen >= 0);
    QCOMPARE(g.w->lblGetal1[tenTimesTen]->text(), QStringLiteral("10 x 10 = 100"));
}

void TestDieTables::threeDigitsOnlyWithTheTableOfTen_data()
{
    QTest::addColumn<QList<int>>("tables");
    // What is left in the box after typing 1234: the digits beyond its maximum length are dropped.
    QTest::addColumn<QString>("typed");
    QTest::newRow("plain die") << TableChoice::defaults() << "12";
    QTest::newRow("7 to 9") << QList<int>{7, 8, 9} << "12";
    QTest::newRow("only 9") << QList<int>{9} << "12";
    // One table of ten among the chosen ones is enough for the third digit. Without it the highest
    // answer is 10 x 9 = 90.
    QTest::newRow("9 and 10") << QList<int>{9, 10} << "123";
    QTest::newRow("only 10") << QList<int>{10} << "123";
}

void TestDieTables::threeDigitsOnlyWithTheTableOfTen()
{
    QFETCH(QList<int>, tables);
    QFETCH(QString, typed);
    GameDriver g;
    QVERIFY(TableChoice::write(g.t.settings, tables));
    g.w->cmdInstellen->click();
    // Two exercises in a row: the box takes as many digits each time.
    for (int row = 0; row < 2; ++row) {
        g.roll();
        QTest::mouseClick(g.w->cmdGetal1[row], Qt::LeftButton);
        QTest::keyClicks(g.w->txtAntwoord1, "1234");
        QCOMPARE(g.w->txtAntwoord1->text(), typed);
        // Whether the answer is right does not matter here; checking it closes this exercise so
        // that the next roll can follow.
        QTest::mouseClick(g.w->cmdControleer, Qt::LeftButton);
    }
}

void TestDieTables::numberedFacesLookLikeThePlainOnes()
{
    const QSize plain = QImageReader(QStringLiteral(TAFIX_SOURCE_DIR "/data/Beeld/dobbelsteen1.jpg")).size();
    // An unreadable picture has an invalid size, and comparing the other faces with that would say
    // nothing.
    QVERIFY(plain.isValid());
    for (int face = 7; face <= 10; ++face) {
        QImageReader reader(QStringLiteral(TAFIX_SOURCE_DIR "/data/Beeld/dobbelsteen%1.jpg").arg(face));
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), plain);
    }
}

// Provides main() with the application object that the widgets need. The moc file is included
// below because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_MAIN(TestDieTables)
#include "tst_dietables.moc"
