// The command tafix-oefenplan: its arguments, its errors, and what it prints.

#include "PracticeHistory.h"

#include "practice/OefenplanCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {
// What one run gives back. Output and errors are kept apart, so that a test can check that nothing
// leaks from one into the other.
struct Result {
    int code = 0;
    QString out;
    QString err;
};

// Calls the command inside the test process, with streams that write into the strings of the
// result instead of to the terminal. The real executable is started just once, in
// programPrintsOneLineAndExitsWithZero.
Result run(const QStringList& arguments)
{
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = OefenplanCommand::run(arguments, out, err);
    return result;
}

} // namespace

// Qt Test runs initTestCase first and then the other private slots. A slot whose name ends in
// _data fills a table, and the slot of the same name without it runs once for each row.
class TestOefenplan : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void badArgumentsSayWhyAndExitWithTwo_data();
    void badArgumentsSayWhyAndExitWithTwo();
    void tablesAreReadAsRangesAndLists_data();
    void tablesAreReadAsRangesAndLists();
    void printsTheNextExerciseOfTheChild();
    void wrongAnswerOfTheSeriesComesBack();
    void programPrintsOneLineAndExitsWithZero();

private:
    QTemporaryDir m_dir;
    // Set by initTestCase and shared by the tests after it, which must leave the file as it is.
    QString m_history;
};

void TestOefenplan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_history = m_dir.filePath(QStringLiteral("geschiedenis.csv"));
    QFile file(m_history);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The date is seven days before the 2027-01-04 16:00:00 that the tests pass as --now. The
    // local QFile closes when the function returns, which puts the buffered bytes on disk before a
    // test reads them.
    file.write(historyWith7x8And6x9Wrong(QStringLiteral("Anna"), QDateTime(QDate(2026, 12, 28), QTime(16, 0))));
}

void TestOefenplan::badArgumentsSayWhyAndExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // A complete, valid command line; most rows spoil one thing in it, so that the message can be
    // traced to that one thing. HISTORY is a placeholder that the test slot swaps for the real
    // path.
    const QStringList good{"--history", "HISTORY", "--name", "Anna", "--tables", "1-10", "--now",
                           "2027-01-04 16:00:00"};
    // Takes out the option together with its value. The option has to be in the list, because
    // indexOf gives -1 for an absent one.
    auto without = [&](const QString& option) {
        QStringList list = good;
        const qsizetype at = list.indexOf(option);
        list.remove(at, 2);
        return list;
    };
    // Replaces the element right after the option. For an option that is not in the list, -1 + 1
    // would point at the first element and overwrite that.
    auto with = [&](const QString& option, const QString& value) {
        QStringList list = good;
        list[list.indexOf(option) + 1] = value;
        return list;
    };
    // Everything is missing here, and the message about --history has to be the one that shows.
    QTest::newRow("nothing") << QStringList() << "--history ontbreekt";
    QTest::newRow("no name") << without("--name") << "--name ontbreekt";
    QTest::newRow("no tables") << without("--tables") << "--tables ontbreekt";
    QTest::newRow("no time") << without("--now") << "--now ontbreekt";
    QTest::newRow("empty name") << with("--name", " ") << "--name mag niet leeg zijn";
    QTest::newRow("table 11") << with("--tables", "1-11") << "--tables moet";
    QTest::newRow("tables backwards") << with("--tables", "9-3") << "--tables moet";
    QTest::newRow("tables as words") << with("--tables", "alle") << "--tables moet";
    QTest::newRow("time without seconds") << with("--now", "2027-01-04 16:00") << "--now moet";
    // Well formed, but February has no 30th: the date itself is checked too, not just its pattern.
    QTest::newRow("no such day") << with("--now", "2027-02-30 16:00:00") << "--now moet";
    QTest::newRow("unknown level") << good + QStringList{"--niveau", "middel"} << "--niveau is";
    QTest::newRow("unknown option") << good + QStringList{"--snel", "ja"} << "onbekende optie --snel";
    QTest::newRow("option without value") << good + QStringList{"--niveau"} << "--niveau heeft een waarde nodig";
    // A second --name is refused even though its value differs from the first; neither of the two
    // silently wins.
    QTest::newRow("option twice") << good + QStringList{"--name", "Bram"} << "--name staat er twee keer";
    QTest::newRow("answer without time field") << good + QStringList{"7,8,56"} << "\"7,8,56\" is geen oefening";
    QTest::newRow("answer with a table of 11") << good + QStringList{"7,11,77,3000"} << "is geen oefening";
    QTest::newRow("answer not digits") << good + QStringList{"7,8,zes,3000"} << "is geen oefening";
    // Ten valid answers (1 x 2 = 2 in 2000 ms) fill the series, so there is no next exercise left
    // to plan.
    QStringList ten = good;
    for (int i = 0; i < 10; ++i)
        ten << "1,2,2,2000";
    QTest::newRow("ten answers: the series is over") << ten << "de reeks heeft al 10 oefeningen";
    QTest::newRow("no such file") << with("--history", "MISSING") << "kan de geschiedenis";
    QTest::newRow("a folder") << with("--history", "FOLDER") << "kan de geschiedenis";
    QTest::newRow("not a history") << with("--history", "BINARY") << "is geen geschiedenis van Tafix";
}

void TestOefenplan::badArgumentsSayWhyAndExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFile binary(m_dir.filePath(QStringLiteral("binary.dat")));
    QVERIFY(binary.open(QIODevice::WriteOnly));
    binary.write(QByteArray("\x00\x01\x02garbage\nmore garbage\n", 26));
    binary.close();
    // Swaps the placeholders of the table for real paths in the temporary folder; the other
    // arguments stay as they are.
    for (QString& argument : arguments) {
        if (argument == QLatin1String("HISTORY"))
            argument = m_history;
        else if (argument == QLatin1String("MISSING"))
            argument = m_dir.filePath(QStringLiteral("missing.csv"));
        else if (argument == QLatin1String("FOLDER"))
            argument = m_dir.path();
        else if (argument == QLatin1String("BINARY"))
            argument = binary.fileName();
    }
    const Result result = run(arguments);
    QCOMPARE(result.code, 2);
    // Whoever reads the standard output must not mistake an error message for an exercise.
    QVERIFY(result.out.isEmpty());
    QVERIFY2(result.err.contains(message), qPrintable(result.err));
    QVERIFY(result.err.contains(QLatin1String("gebruik: tafix-oefenplan")));
}

void TestOefenplan::tablesAreReadAsRangesAndLists_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("tables");
    QTest::newRow("range") << "1-10" << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("list") << "7,2,3" << QList<int>{2, 3, 7};
    // The result is sorted and without doubles: 1-3 gives 1, 2, 3, then 9 is added, and the second
    // 2 disappears.
    QTest::newRow("mixed, twice") << "1-3,9,2" << QList<int>{1, 2, 3, 9};
    QTest::newRow("one") << "8" << QList<int>{8};
    // An empty list is how parseTables refuses a text. One value out of range refuses all of it:
    // 0-4 is not trimmed to 1-4.
    QTest::newRow("zero") << "0-4" << QList<int>{};
    QTest::newRow("empty piece") << "1,,2" << QList<int>{};
}

void TestOefenplan::tablesAreReadAsRangesAndLists()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, tables);
    QCOMPARE(OefenplanCommand::parseTables(text), tables);
}

void TestOefenplan::printsTheNextExerciseOfTheChild()
{
    const QStringList base{"--history", m_history, "--tables", "1-10", "--now", "2027-01-04 16:00:00",
                           "--niveau", "moeilijk"};
    // Anna got 7 x 8 wrong most often: the planner begins with it.
    const Result anna = run(base + QStringList{"--name", "Anna"});
    QCOMPARE(anna.code, 0);
    QCOMPARE(anna.out, QStringLiteral("7 8\n"));
    QVERIFY(anna.err.isEmpty());
    // Bram has no history: something of the tables, and the same answer twice.
    const Result bram = run(base + QStringList{"--name", "Bram"});
    QCOMPARE(bram.code, 0);
    // Exactly one line with two numbers from 1 to 10. Which ones is left open, because without a
    // history the choice belongs to the planner.
    QVERIFY(QRegularExpression(QStringLiteral("^([1-9]|10) ([1-9]|10)\n$")).match(bram.out).hasMatch());
    QCOMPARE(run(base + QStringList{"--name", "Bram"}).out, bram.out);
    // Only the ticked tables: without the table of 8, 6 x 9 comes first.
    const Result nine = run({"--history", m_history, "--name", "Anna", "--tables", "1-7,9", "--now",
                             "2027-01-04 16:00:00"});
    QCOMPARE(nine.out, QStringLiteral("6 9\n"));
}

void TestOefenplan::wrongAnswerOfTheSeriesComesBack()
{
    // With only the table of 3 chosen, the second number is fixed and the planner can vary only
    // the first. An answer is written as both factors, the number given and the time; the time may
    // be empty, as in "2,3,6,", but its comma has to be there.
    const QStringList base{"--history", m_history, "--name", "Bram", "--tables", "3", "--now",
                           "2027-01-04 16:00:00"};
    // 4 x 3 wrong, then two others right: three exercises later it comes back.
    const Result back = run(base + QStringList{"4,3,11,7000", "1,3,3,2000", "2,3,6,"});
    QCOMPARE(back.out, QStringLiteral("4 3\n"));
    // Right the second time: it does not come again at once.
    const Result done = run(base + QStringList{"4,3,11,7000", "1,3,3,2000", "2,3,6,", "4,3,12,3000"});
    // Just the repeat is ruled out; which exercise does come is not fixed here.
    QVERIFY2(done.out != QLatin1String("4 3\n"), qPrintable(done.out));
}

void TestOefenplan::programPrintsOneLineAndExitsWithZero()
{
    // The macro has to be a string literal, since the compiler joins it to the rest of the path.
    const QString program = QStringLiteral(TAFIX_GAME_DIR "/tafix-oefenplan");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess process;
    // The right answer to 3 x 4 is an exercise already done in this series; it must not push 7 x 8
    // from the first place.
    process.start(program, {"--history", m_history, "--name", "Anna", "--tables", "1-10", "--now",
                            "2027-01-04 16:00:00", "3,4,12,2000"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(process.readAllStandardOutput(), QByteArray("7 8\n"));

    // The same QProcess can start again because the first run has finished. This command line
    // lacks --tables and --now as well as an existing file, so it checks the way errors leave the
    // program, not which error is found.
    process.start(program, {"--history", m_dir.filePath(QStringLiteral("none.csv")), "--name", "Anna"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("tafix-oefenplan: "));
}

QTEST_GUILESS_MAIN(TestOefenplan)
#include "tst_oefenplan.moc"
