// The command tafix-oefenplan: its arguments, its errors, and what it prints.

#include "PracticeHistory.h"

#include "history/HistoryFile.h"
#include "practice/OefenplanCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <sys/stat.h>

namespace {
// Tests the command mostly inside the test process, with its exit code, output and error text
// caught in a Result, and once as a real program. The command gets the state of a series through
// its arguments: the history file, the moment, and the answers given so far. playSeries therefore
// plays a whole series by running the command again and again with one more answer each time.
// initTestCase lays down the history of Anna and a set of unsuitable files, which the other tests
// then only read.
struct Result {
    int code = 0;
    QString out;
    QString err;
};

// The streams write straight into the strings of the result, so a test can look at the output and
// the errors separately without starting a process.
Result run(const QStringList& arguments)
{
    Result result;
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    result.code = OefenplanCommand::run(arguments, out, err);
    return result;
}

// A series of ten as the command chooses it, every answer right in 2.5 s:
// the facts asked, as "k d".
QStringList playSeries(const QStringList& arguments)
{
    QStringList facts;
    QStringList answers;
    for (int i = 0; i < 10; ++i) {
        // The answers follow the options, from none in the first round to nine in the last. Ten
        // would be refused, since the series is over by then.
        const Result result = run(arguments + answers);
        // A failure comes back as a list with only the error text. The callers print the list when
        // their check fails, so the reason shows up there.
        if (result.code != 0 || !result.err.isEmpty())
            return {result.err};
        const QStringList fact = result.out.trimmed().split(QLatin1Char(' '));
        if (fact.size() != 2)
            return {result.out};
        facts << result.out.trimmed();
        // Turns the printed exercise into a right answer: "7 8" becomes "7,8,56,2500", with the
        // time in milliseconds.
        answers << QStringLiteral("%1,%2,%3,2500").arg(fact[0], fact[1]).arg(fact[0].toInt() * fact[1].toInt());
    }
    return facts;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Succeeds only when all bytes were accepted, so a full disk shows up here and not as a
    // puzzling result later on.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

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
    void neverTheSameFactThriceOrTwiceInARow();
    void knownFactsArePrintedWithBekend();

private:
    QTemporaryDir m_dir;
    QString m_history;
    // Stand-ins in the arguments (BINARY, NOTES...) and their paths.
    QHash<QString, QString> m_files;
};

void TestOefenplan::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_history = m_dir.filePath(QStringLiteral("geschiedenis.csv"));
    // The history is made up to a week before the moment the tests give with --now, 4 January
    // 2027.
    QVERIFY(write(m_history, historyWith7x8And6x9Wrong(QStringLiteral("Anna"), QDateTime(QDate(2026, 12, 28), QTime(16, 0)))));
    // Files that are no history, and things that are no file.
    const char binary[] = "\x00\x01\x02garbage\nmore garbage\n";
    m_files.insert(QStringLiteral("BINARY"), m_dir.filePath(QStringLiteral("binary.dat")));
    // The length is given explicitly because the data starts with a zero byte; as a plain C string
    // it would be empty. The 1 that is taken off is the terminating zero.
    QVERIFY(write(m_files.value(QStringLiteral("BINARY")), QByteArray(binary, sizeof binary - 1)));
    m_files.insert(QStringLiteral("NOTES"), m_dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(write(m_files.value(QStringLiteral("NOTES")), "Dit is mijn boodschappenlijst\r\nmelk, brood\r\n"));
    m_files.insert(QStringLiteral("EMPTY LINES"), m_dir.filePath(QStringLiteral("lines.csv")));
    // Over 52 million bytes without a single record: the file is big, but it must be refused like
    // any other file that is not a history.
    QVERIFY(write(m_files.value(QStringLiteral("EMPTY LINES")), QByteArray(50 * 1024 * 1024, '\n')));
    m_files.insert(QStringLiteral("FIFO"), m_dir.filePath(QStringLiteral("fifo.csv")));
    // Opening a FIFO to read normally waits until somebody writes to it, and here nobody does. The
    // command has to refuse it instead of hanging.
    QCOMPARE(::mkfifo(QFile::encodeName(m_files.value(QStringLiteral("FIFO"))).constData(), 0600), 0);
    m_files.insert(QStringLiteral("LINK"), m_dir.filePath(QStringLiteral("link.csv")));
    // The link points to a good history, so a refusal can only be about the link itself.
    QVERIFY(QFile::link(m_history, m_files.value(QStringLiteral("LINK"))));
}

void TestOefenplan::badArgumentsSayWhyAndExitWithTwo_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    // A complete and valid set of options; each row spoils one thing in it, so the message can
    // only be about that. HISTORY and the other words in capitals are replaced by real paths in
    // the test itself.
    const QStringList good{"--history", "HISTORY", "--name", "Anna", "--tables", "1-10", "--now",
                           "2027-01-04 16:00:00"};
    auto without = [&](const QString& option) {
        QStringList list = good;
        const qsizetype at = list.indexOf(option);
        // Removes two entries, the option and the value behind it; otherwise the value would be
        // left over as a loose argument.
        list.remove(at, 2);
        return list;
    };
    auto with = [&](const QString& option, const QString& value) {
        QStringList list = good;
        list[list.indexOf(option) + 1] = value;
        return list;
    };
    QTest::newRow("nothing") << QStringList() << "--history ontbreekt";
    QTest::newRow("no name") << without("--name") << "--name ontbreekt";
    QTest::newRow("no tables") << without("--tables") << "--tables ontbreekt";
    QTest::newRow("no time") << without("--now") << "--now ontbreekt";
    QTest::newRow("empty name") << with("--name", " ") << "--name mag niet leeg zijn";
    QTest::newRow("table 11") << with("--tables", "1-11") << "--tables moet";
    QTest::newRow("tables backwards") << with("--tables", "9-3") << "--tables moet";
    QTest::newRow("tables as words") << with("--tables", "alle") << "--tables moet";
    QTest::newRow("time without seconds") << with("--now", "2027-01-04 16:00") << "--now moet";
    // The form is right but February has no 30th, so the date has to be checked as well as the
    // pattern.
    QTest::newRow("no such day") << with("--now", "2027-02-30 16:00:00") << "--now moet";
    QTest::newRow("unknown level") << good + QStringList{"--niveau", "middel"} << "--niveau is";
    QTest::newRow("unknown option") << good + QStringList{"--snel", "ja"} << "onbekende optie --snel";
    // The option is the last argument, so there is no value behind it to take.
    QTest::newRow("option without value") << good + QStringList{"--niveau"} << "--niveau heeft een waarde nodig";
    QTest::newRow("option twice") << good + QStringList{"--name", "Bram"} << "--name staat er twee keer";
    QTest::newRow("answer without time field") << good + QStringList{"7,8,56"} << "\"7,8,56\" is geen oefening";
    // The product 77 is right and all four fields are there; it is the table of 11 that makes this
    // no exercise.
    QTest::newRow("answer with a table of 11") << good + QStringList{"7,11,77,3000"} << "is geen oefening";
    QTest::newRow("answer not digits") << good + QStringList{"7,8,zes,3000"} << "is geen oefening";
    // Ten valid answers fill the series, so there is no next exercise to print and the command
    // reports an error.
    QStringList ten = good;
    for (int i = 0; i < 10; ++i)
        ten << "1,2,2,2000";
    QTest::newRow("ten answers: the series is over") << ten << "de reeks heeft al 10 oefeningen";
    QTest::newRow("no such file") << with("--history", "MISSING") << "kan de geschiedenis";
    QTest::newRow("a folder without series") << with("--history", "FOLDER") << "is geen klasmap van Tafix";
    QTest::newRow("not a history") << with("--history", "BINARY") << "is geen geschiedenis van Tafix";
    QTest::newRow("a shopping list") << with("--history", "NOTES") << "is geen geschiedenis van Tafix";
    QTest::newRow("50 MB of empty lines") << with("--history", "EMPTY LINES") << "is geen geschiedenis van Tafix";
    // This device and the next have no end, so reading them whole would not finish. They have to
    // be turned down for what they are, not for what they contain.
    QTest::newRow("endless zeros") << with("--history", "/dev/zero") << "geen gewoon bestand";
    QTest::newRow("endless noise") << with("--history", "/dev/urandom") << "geen gewoon bestand";
    QTest::newRow("a FIFO nobody writes") << with("--history", "FIFO") << "geen gewoon bestand";
    QTest::newRow("a link to a history") << with("--history", "LINK") << "is een link";
}

void TestOefenplan::badArgumentsSayWhyAndExitWithTwo()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // Changes the local copy that QFETCH made, so the table of rows stays as it was. Only an
    // argument that is exactly one of the words is replaced; the rest pass through.
    for (QString& argument : arguments) {
        if (argument == QLatin1String("HISTORY"))
            argument = m_history;
        else if (argument == QLatin1String("MISSING"))
            argument = m_dir.filePath(QStringLiteral("missing.csv"));
        else if (argument == QLatin1String("FOLDER"))
            argument = m_dir.path();
        else if (m_files.contains(argument))
            argument = m_files.value(argument);
    }
    const Result result = run(arguments);
    QCOMPARE(result.code, 2);
    // With an error nothing may appear on the normal output, so a caller cannot take part of a
    // message for an exercise.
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
    // The 2 is in the range and in the list but comes out once, and the result is in rising order
    // whatever the order of the text.
    QTest::newRow("mixed, twice") << "1-3,9,2" << QList<int>{1, 2, 3, 9};
    QTest::newRow("one") << "8" << QList<int>{8};
    // One bad number spoils the whole text: the result is empty and not the tables 1 to 4. An
    // empty piece between commas does the same.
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
    // Anna got 7 x 8 and 6 x 9 wrong every time: both come back in this
    // series, answered as the program asks them.
    const QStringList anna = playSeries(base + QStringList{"--name", "Anna"});
    // The second number is the table, so "7 8" belongs to the table of 8 and "6 9" to the table of
    // 9.
    QVERIFY2(anna.contains(QStringLiteral("7 8")) && anna.contains(QStringLiteral("6 9")), qPrintable(anna.join(',')));
    // Bram has no history: something of the tables, and the same answer twice.
    const Result bram = run(base + QStringList{"--name", "Bram"});
    QCOMPARE(bram.code, 0);
    QVERIFY(QRegularExpression(QStringLiteral("^([1-9]|10) ([1-9]|10)\n$")).match(bram.out).hasMatch());
    // The same arguments must give the same exercise, also for a child for whom there is nothing
    // to go by.
    QCOMPARE(run(base + QStringList{"--name", "Bram"}).out, bram.out);
    // Only the ticked tables: without the table of 8, 6 x 9 comes back and 7 x 8 never.
    const QStringList nine = playSeries({"--history", m_history, "--name", "Anna", "--tables", "1-7,9", "--now",
                                         "2027-01-04 16:00:00"});
    QVERIFY2(nine.contains(QStringLiteral("6 9")) && !nine.contains(QStringLiteral("7 8")), qPrintable(nine.join(',')));
    // Looks only at the second number. An exercise like "8 7" stays allowed, because there the 8
    // is the multiplier and the table is 7.
    QVERIFY(nine.filter(QRegularExpression(QStringLiteral(" 8$"))).isEmpty());
    // One table: only its facts, whatever went wrong elsewhere.
    const Result three = run({"--history", m_history, "--name", "Anna", "--tables", "3", "--now",
                              "2027-01-04 16:00:00"});
    QVERIFY2(three.out.endsWith(QLatin1String(" 3\n")), qPrintable(three.out));
}

void TestOefenplan::wrongAnswerOfTheSeriesComesBack()
{
    const QStringList base{"--history", m_history, "--name", "Bram", "--tables", "3", "--now",
                           "2027-01-04 16:00:00"};
    // 4 x 3 wrong, then two others right: three exercises later it comes back.
    const Result back = run(base + QStringList{"4,3,11,7000", "1,3,3,2000", "2,3,6,"});
    QCOMPARE(back.out, QStringLiteral("4 3\n"));
    // Right the second time: it does not come again at once.
    const Result done = run(base + QStringList{"4,3,11,7000", "1,3,3,2000", "2,3,6,", "4,3,12,3000"});
    QVERIFY2(done.out != QLatin1String("4 3\n"), qPrintable(done.out));
}

void TestOefenplan::programPrintsOneLineAndExitsWithZero()
{
    // The folder comes from a macro set by the build and is glued to the name as a string. The
    // check below shows the full path when the program has not been built.
    const QString program = QStringLiteral(TAFIX_GAME_DIR "/tafix-oefenplan");
    QVERIFY2(QFile::exists(program), qPrintable(program));
    QProcess process;
    process.start(program, {"--history", m_history, "--name", "Anna", "--tables", "1-10", "--now",
                            "2027-01-04 16:00:00", "3,4,12,2000"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 0);
    const QString printed = QString::fromLatin1(process.readAllStandardOutput());
    QVERIFY2(QRegularExpression(QStringLiteral("^([1-9]|10) ([1-9]|10)\n$")).match(printed).hasMatch(), qPrintable(printed));
    // What the command prints is what the planner chooses.
    QCOMPARE(printed, run({"--history", m_history, "--name", "Anna", "--tables", "1-10", "--now", "2027-01-04 16:00:00",
                           "3,4,12,2000"}).out);

    // This history does not exist, and the tables and the time are left out too. The test does not
    // look at which of these is reported, only at the code, the empty output and the name of the
    // program before the message.
    process.start(program, {"--history", m_dir.filePath(QStringLiteral("none.csv")), "--name", "Anna"});
    QVERIFY(process.waitForFinished(20000));
    QCOMPARE(process.exitCode(), 2);
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY(process.readAllStandardError().startsWith("tafix-oefenplan: "));
}

void TestOefenplan::neverTheSameFactThriceOrTwiceInARow()
{
    // A history of only the header; 8 x 7 was asked twice, the second time last.
    const QString header = m_dir.filePath(QStringLiteral("hdr.csv"));
    QVERIFY(write(header, HistoryFile::header()));
    // Nine answers are given, so the tenth exercise is asked for. 8 x 7 was sixth and ninth, both
    // times with 57 instead of 56. A wrong fact normally comes back, but here that would make it
    // the third time and twice in a row.
    const Result result = run({"--history", header, "--name", "Edge", "--tables", "7,8,9", "--now",
                               "2027-01-05 16:05:00", "3,9,27,2500", "6,7,42,2500", "5,8,40,2500", "7,9,63,2500",
                               "4,8,32,2500", "8,7,57,6000", "10,9,90,2500", "2,8,16,2500", "8,7,57,6000"});
    QCOMPARE(result.code, 0);
    QVERIFY2(result.out != QLatin1String("8 7\n"), qPrintable(result.out));
    // The exercise that is chosen instead must still come from the ticked tables 7, 8 and 9.
    QVERIFY2(QRegularExpression(QStringLiteral("^([1-9]|10) [789]\n$")).match(result.out).hasMatch(), qPrintable(result.out));
}

void TestOefenplan::knownFactsArePrintedWithBekend()
{
    // The table of 3 right and fast over three weeks, every other day.
    const QByteArray bytes = historyWithTable3Known(QStringLiteral("Cas"), QDateTime(QDate(2027, 1, 4), QTime(16, 0)));
    const QString history = m_dir.filePath(QStringLiteral("cas.csv"));
    QVERIFY(write(history, bytes));
    // --bekend stands alone, without a value; what follows it in the runs below is already the
    // next option.
    const QStringList base{"--history", history, "--now", "2027-01-04 16:00:00", "--bekend"};
    QString ten;
    // The expected text has one fact to a line, "1 3" up to "10 3", by rising multiplier. Table 7
    // is asked for as well but adds no lines, since nothing of it is known.
    for (int k = 1; k <= 10; ++k)
        ten += QStringLiteral("%1 3\n").arg(k);
    const Result cas = run(base + QStringList{"--name", "Cas", "--tables", "3,7"});
    QCOMPARE(cas.code, 0);
    QCOMPARE(cas.out, ten);
    // Only the ticked tables; nothing for a child without history.
    QCOMPARE(run(base + QStringList{"--name", "Cas", "--tables", "7"}).out, QString());
    // A child without history is not an error: the exit code stays 0 and the output is just empty.
    const Result none = run(base + QStringList{"--name", "Bram", "--tables", "3"});
    QCOMPARE(none.code, 0);
    QCOMPARE(none.out, QString());
    // A wrong answer now: that fact is no longer known.
    QCOMPARE(run(base + QStringList{"--name", "Cas", "--tables", "3", "4,3,11,6000"}).out,
             QString(ten).remove(QStringLiteral("4 3\n")));
}

// The command needs no windows, so the tests run with a QCoreApplication and without a display.
QTEST_GUILESS_MAIN(TestOefenplan)
#include "tst_oefenplan.moc"
