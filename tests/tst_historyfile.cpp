// The history of play: the record format, damaged files, failing writes, the
// size bound and two games writing at once.

#include "Fixtures.h"
#include "FileDamage.h"
#include "Writers.h"

#include "base/Folders.h"
#include "history/HistoryFile.h"
#include "history/Progress.h"
#include "base/PlayerName.h"

#include <QDir>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <ctime>

// Exercises the play history end to end: records are turned into lines, appended to files in
// temporary directories, damaged, trimmed, and read back to be compared with what went in. Two
// builders make records with predictable text, so the tests can work out expected bytes, cut
// points and size limits from them. Slots ending in _data fill a table, and the slot of the same
// name runs once for each row. Locking and simultaneous writing are tested with separate helper
// processes or a lock held by FileDamage. Rows carry records through QVariant, which is why
// SeriesRecord has to be a declared metatype.
Q_DECLARE_METATYPE(SeriesRecord)

namespace {

// Both directory macros have to be string literals set by the build, because they are joined to
// the text after them at compile time.
const QString kFixtures = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/history/");
// The writers are programs of their own: the locking tests need several processes at the same
// file, and one that can be killed while it holds the lock.
const QString kHistoryWriter = QStringLiteral(TAFIX_HELPER_DIR "/historywriter");
const QString kScoreWriter = QStringLiteral(TAFIX_HELPER_DIR "/scorewriter");

// Builds a whole easy series with `score` right answers, from 0 to 10. The same arguments give an
// equal record, so tests call it again to get the expected value. The fixed time fills the first
// 19 characters of the line, a text that several tests cut at or replace.
SeriesRecord easySeries(const QString& name, int score)
{
    SeriesRecord record;
    record.time = QDateTime(QDate(2026, 12, 16), QTime(9, 30, 5));
    record.name = name;
    record.level = 1;
    // The wrong answers come first and are one too high. With score 8, i = 0 and 1 give 8 and 15
    // (wrong), and from i = 2 on the answers are right, starting at 21. One too many never adds a
    // digit here, so lines for scores 0 to 9 are equally long.
    for (int i = 0; i < 10; ++i)
        record.exercises[i] = {i + 1, 7, QString::number(7 * (i + 1) + (i < 10 - score ? 1 : 0)), i >= 10 - score};
    record.score = score;
    return record;
}

// Builds a hard series on top of a perfect easy one, differing only in whether the final sum was
// answered well.
SeriesRecord hardSeries(bool sumRight)
{
    SeriesRecord record = easySeries(QStringLiteral("Mo"), 10);
    record.level = 2;
    // The empty answer is an exercise where nothing was typed: it counts as wrong and is written
    // as an empty column, `4,10,,fout`.
    record.exercises[0] = {4, 10, QString(), false};
    record.sum = 412;
    record.sumAnswer = sumRight ? QStringLiteral("412") : QStringLiteral("41");
    record.sumRight = sumRight;
    // Nine right answers count 2 points each, and a right sum adds 10: 28 with the sum right, 18
    // without.
    record.score = 18 + (sumRight ? 10 : 0);
    return record;
}

} // namespace

// QTest runs the private slots as tests, in the order declared here, and pairs each _data slot
// with its test by name. Renaming one without the other leaves the test without its rows.
class TestHistoryFile : public QObject {
    Q_OBJECT
private slots:
    void recordsReadBackAsWritten_data();
    void recordsReadBackAsWritten();
    void headerNamesEveryField();
    void filesWithoutAnswerTimesStillRead();
    void damagedLinesAreSkippedAndDoNotSpread_data();
    void damagedLinesAreSkippedAndDoNotSpread();
    void failedAppendLeavesTheHistoryAsItWas_data();
    void failedAppendLeavesTheHistoryAsItWas();
    void pastTheLimitTheOldestRecordsGo();
    void tornFragmentNeverBecomesARecord_data();
    void tornFragmentNeverBecomesARecord();
    void perChildReadFindsWhatTheWholeReadFinds_data();
    void perChildReadFindsWhatTheWholeReadFinds();
    void namesAreNeverSpreadsheetFormulas_data();
    void namesAreNeverSpreadsheetFormulas();
    void laterColumnsAreReadPast();
    void timesReadRightAcrossTheClockChange();
    void oddFilesAreNotRead_data();
    void oddFilesAreNotRead();
    void trimmingDropsOnlyWholeOldSeries_data();
    void trimmingDropsOnlyWholeOldSeries();
    void gamesAppendingAtOnceLoseNothing_data();
    void gamesAppendingAtOnceLoseNothing();
    void appendWaitsForTheScoreFilesLock();
    void trimWaitsForTheLock();
    void historyLivesBesideTheScores();
};

// Rows with an expected line pin the exact bytes on disk. Rows with an empty one only ask that the
// record survives being written and read.
void TestHistoryFile::recordsReadBackAsWritten_data()
{
    QTest::addColumn<SeriesRecord>("record");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("easy")
        << easySeries(QStringLiteral("Lotte"), 8)
        << QByteArray("2026-12-16 09:30:05,\"Lotte\",gemakkelijk,1,7,8,fout,2,7,15,fout,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,,,,8,,,,,,,,,,,\r\n");
    QTest::newRow("hard, sum right, nothing typed once")
        << hardSeries(true)
        << QByteArray("2026-12-16 09:30:05,\"Mo\",moeilijk,4,10,,fout,2,7,14,goed,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,412,412,goed,28,,,,,,,,,,,\r\n");
    QTest::newRow("hard, sum wrong") << hardSeries(false) << QByteArray();
    SeriesRecord timed = hardSeries(true);
    // Exercise i took 1000 * i + 7 ms, so each column has its own value and a shifted column would
    // show. Exercise 4 gets -1, the value for a time not known, which is written as an empty
    // column between 3007 and 5007.
    for (int i = 0; i < 10; ++i)
        timed.exercises[i].ms = i == 4 ? -1 : 1000 * i + 7;
    timed.sumMs = 45120;
    QTest::newRow("hard with answer times, one not known")
        << timed
        << QByteArray("2026-12-16 09:30:05,\"Mo\",moeilijk,4,10,,fout,2,7,14,goed,3,7,21,goed,4,7,28,goed,"
                      "5,7,35,goed,6,7,42,goed,7,7,49,goed,8,7,56,goed,9,7,63,goed,10,7,70,goed,412,412,goed,28,"
                      "7,1007,2007,3007,,5007,6007,7007,8007,9007,45120\r\n");
    QTest::newRow("name with comma and accents")
        << easySeries(QStringLiteral("Zoë, van 't Hof"), 10) << QByteArray();
}

void TestHistoryFile::recordsReadBackAsWritten()
{
    QFETCH(SeriesRecord, record);
    QFETCH(QByteArray, line);
    const QByteArray written = HistoryFile::toLine(record);
    if (!line.isEmpty())
        QCOMPARE(written, line);
    // The line goes in twice, so that the end of the first record is tested as well: a wrong line
    // end would spoil the second.
    const HistoryFile::Contents contents = HistoryFile::readBytes(HistoryFile::header() + written + written);
    QCOMPARE(contents.skipped, 0);
    QCOMPARE(contents.records.size(), 2);
    QVERIFY(contents.records[0] == record);
    QVERIFY(contents.records[1] == record);
}

// Pins the column names and their order, since files already on disk carry this header.
void TestHistoryFile::headerNamesEveryField()
{
    const QByteArray header = HistoryFile::header();
    QVERIFY(header.startsWith("datum,naam,niveau,k1,d1,antwoord1,uitslag1,k2,"));
    QVERIFY(header.endsWith(",k10,d10,antwoord10,uitslag10,som,som_antwoord,som_uitslag,score,tijd1,tijd2,tijd3,"
                            "tijd4,tijd5,tijd6,tijd7,tijd8,tijd9,tijd10,som_tijd\r\n"));
    // Fields are one more than the commas: 3 for date, name and level, 40 for the ten exercises, 3
    // for the sum, the score, and 11 times make 58 fields.
    QCOMPARE(header.count(',') + 1, HistoryFile::TimedFieldCount);
}

// Mixes lines without time columns and lines with them under one old header, so the reader has to
// judge each line by itself and not by the header.
void TestHistoryFile::filesWithoutAnswerTimesStillRead()
{
    // A file from before the times: its header and lines, then the lines this
    // version appends to it, and lines with bad times.
    const QByteArray old = Fixtures::fileBytes(kFixtures + QStringLiteral("two_series.csv"));
    QVERIFY(old.startsWith("datum,naam,niveau,"));
    QVERIFY(!old.contains("tijd1"));
    SeriesRecord timed = easySeries(QStringLiteral("Lotte"), 9);
    timed.exercises[0].ms = 4321;
    // A time that is no number spoils its whole line: the record is skipped, not read with that
    // time unknown.
    QByteArray badTime = HistoryFile::toLine(timed);
    badTime.replace(",4321,", ",43x1,");
    // An easy series has no sum, so a sum time of 900 in the last column contradicts the rest of
    // the line, and the line is skipped. Together with the bad time that makes the two skipped
    // lines.
    QByteArray easyWithSumTime = HistoryFile::toLine(timed);
    easyWithSumTime.replace(",\r\n", ",900\r\n");
    const HistoryFile::Contents contents =
        HistoryFile::readBytes(old + HistoryFile::toLine(timed) + badTime + easyWithSumTime);
    QCOMPARE(contents.skipped, 2);
    QCOMPARE(contents.records.size(), 3);
    for (int i = 0; i < 2; ++i) {
        for (const SeriesRecord::Exercise& exercise : contents.records[i].exercises)
            QCOMPARE(exercise.ms, -1);
        QCOMPARE(contents.records[i].sumMs, -1);
    }
    QVERIFY(contents.records[2] == timed);
    // Only one player's, and only the newest.
    QCOMPARE(HistoryFile::readBytes(old + HistoryFile::toLine(timed), QStringLiteral("Lotte")).records.size(), 2);
    // The last argument limits how many records come back, counted from the end of the file: of
    // Lotte's two, the one appended last.
    const QList<SeriesRecord> newest =
        HistoryFile::readBytes(old + HistoryFile::toLine(timed), QStringLiteral("Lotte"), 1).records;
    QCOMPARE(newest.size(), 1);
    QVERIFY(newest[0] == timed);
}

// `names` lists the players expected from the file before anything is appended, and `skipped` the
// lines that can't be read. The empty fixture name stands for no file at all, and "empty" for a
// file of 0 bytes made by the test.
void TestHistoryFile::damagedLinesAreSkippedAndDoNotSpread_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("skipped");
    const QStringList both{QStringLiteral("Lotte"), QStringLiteral("Mo de Vries, jr.")};
    QTest::newRow("missing file") << QString() << QStringList() << 0;
    QTest::newRow("empty file") << QStringLiteral("empty") << QStringList() << 0;
    QTest::newRow("two whole series") << QStringLiteral("two_series.csv") << both << 0;
    QTest::newRow("torn last line") << QStringLiteral("torn_last_line.csv") << both << 1;
    QTest::newRow("wrong field count") << QStringLiteral("wrong_field_count.csv") << both << 1;
    QTest::newRow("no header, LF only") << QStringLiteral("no_header_lf_only.csv") << both << 0;
}

// Reads a fixture, appends two series, and reads again. The count of skipped lines must stay the
// same: if a new line were glued to a torn one, the new series would be lost with it.
void TestHistoryFile::damagedLinesAreSkippedAndDoNotSpread()
{
    QFETCH(QString, fixture);
    QFETCH(QStringList, names);
    QFETCH(int, skipped);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    if (fixture == QLatin1String("empty"))
        QVERIFY(Fixtures::putFile(path, QByteArray()));
    else if (!fixture.isEmpty())
        QVERIFY(QFile::copy(kFixtures + fixture, path));

    HistoryFile::Contents before = HistoryFile::read(path);
    QStringList read;
    for (const SeriesRecord& record : before.records)
        read << record.name;
    QCOMPARE(read, names);
    QCOMPARE(before.skipped, skipped);

    // The next series goes in whole, and so does the one after it.
    const SeriesRecord next = easySeries(QStringLiteral("Nieuw"), 7);
    QVERIFY(HistoryFile::append(path, next));
    QVERIFY(HistoryFile::append(path, hardSeries(true)));
    const HistoryFile::Contents after = HistoryFile::read(path);
    QCOMPARE(after.skipped, skipped);
    QCOMPARE(after.records.size(), before.records.size() + 2);
    // Old records keep their place and content, with the two new ones after them in the order of
    // appending.
    for (qsizetype i = 0; i < before.records.size(); ++i)
        QVERIFY(after.records[i] == before.records[i]);
    QVERIFY(after.records[before.records.size()] == next);
    QVERIFY(after.records.last() == hardSeries(true));
    // A file that is missing or empty gets its header with the first append. Fixtures with content
    // are left out here, as one of them has no header by design.
    if (fixture.isEmpty() || fixture == QLatin1String("empty"))
        QVERIFY(Fixtures::fileBytes(path).startsWith(HistoryFile::header()));
}

// `fresh` rows start without a history file at the path, because the damage itself takes that
// place or because the case is about a first write.
void TestHistoryFile::failedAppendLeavesTheHistoryAsItWas_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("fresh"); // no history yet
    QTest::newRow("read-only folder, no history yet") << "read-only folder" << true;
    QTest::newRow("read-only folder and history") << "read-only folder" << false;
    QTest::newRow("folder is a regular file") << "file at folder" << true;
    QTest::newRow("history is a folder") << "folder" << true;
    QTest::newRow("history is a FIFO") << "FIFO" << true;
    QTest::newRow("history is a link") << "link at file" << false;
    QTest::newRow("its lock is a link") << "link at lock" << false;
    QTest::newRow("disk full") << "disk full" << false;
    QTest::newRow("disk fills in the middle of the line") << "disk fills mid-line" << false;
    QTest::newRow("lock held by another copy") << "lock held" << false;
}

// Whatever stands in the way, append has to return false, warn, and leave the bytes of the old
// history as they were. The file `victim` is what a link may point at: writing through the link
// would change it.
void TestHistoryFile::failedAppendLeavesTheHistoryAsItWas()
{
    QFETCH(QString, damage);
    QFETCH(bool, fresh);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Data"));
    const QString path = folder + QStringLiteral("/geschiedenis.csv");
    const QString victim = dir.filePath(QStringLiteral("elders.csv"));
    const QByteArray old = Fixtures::fileBytes(kFixtures + QStringLiteral("two_series.csv"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(Fixtures::putFile(victim, old));
    QVERIFY(fresh || Fixtures::putFile(path, old));
    FileDamage damaged(path, victim);
    QVERIFY(damaged.apply(damage));

    // QTest also fails the test if an expected message never comes, so this line demands the
    // warning as well as hiding it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot ")));
    QElapsedTimer appending;
    appending.start();
    // The last argument, 500, bounds the wait for the lock. The check on the elapsed time allows
    // 3000 ms, which leaves room for a slow machine but not for a wait without end.
    const bool written = HistoryFile::append(path, easySeries(QStringLiteral("Nieuw"), 3), HistoryFile::MaxBytes,
                                             HistoryFile::TrimmedBytes, 500);
    // A FIFO is never waited on, a held lock no longer than asked.
    QVERIFY(appending.elapsed() < 3000);
    damaged.release();
    QVERIFY(!written);
    QCOMPARE(Fixtures::fileBytes(victim), old);
    // A link has to be left in place and still point at the victim, so append may not replace it
    // with a file of its own. The FIFO is likewise expected to be there still, and the other fresh
    // rows must not have gained a regular file at the path.
    if (damage == QLatin1String("link at file"))
        QCOMPARE(QFileInfo(path).symLinkTarget(), victim);
    else if (damage == QLatin1String("FIFO"))
        QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
    else if (fresh)
        QVERIFY(!QFileInfo(path).isFile());
    else
        QCOMPARE(Fixtures::fileBytes(path), old);
}

// Cuts one good line at places where the rest could be taken for something else. `last` has no
// complete line end in any row.
void TestHistoryFile::tornFragmentNeverBecomesARecord_data()
{
    // The last line of the file as a power cut (or an editor) left it, and
    // whether it is a whole series all the same.
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<bool>("whole");
    const QByteArray line = HistoryFile::toLine(easySeries(QStringLiteral("Lotte"), 10));
    // "...,goed,,,,10,,,,,,,,,,,\r\n": the score, then the eleven time columns.
    const qsizetype score = line.lastIndexOf(",,,,10,") + 4;
    // lastIndexOf gives -1 when the text is not found, which would make `score` 3. This stops the
    // test before it cuts at a meaningless place.
    QVERIFY(score > 4);
    // The most treacherous cut: `...,goed,,,,1` has the 47 fields of a line without time columns,
    // so with a plain line end after it, it could pass for a series with score 1 in place of 10.
    QTest::newRow("inside the score, 10 cut to 1") << line.first(score + 1) << false;
    QTest::newRow("just after the score") << line.first(score + 2) << false;
    QTest::newRow("among the time columns") << line.chopped(6) << false;
    // Removing CR, LF and one comma leaves 57 of the 58 fields, one short of a whole line.
    QTest::newRow("just before the last comma") << line.chopped(3) << false;
    // The date and its comma take 20 characters and the opening quote one, so 24 characters end in
    // `"Lot`, a quote that is never closed.
    QTest::newRow("inside the name") << line.first(24) << false;
    QTest::newRow("just after the date") << line.first(19) << false;
    // All 58 fields are there, the last one empty, so nothing of the series is lost with the CR
    // and LF.
    QTest::newRow("only the line end missing") << line.chopped(2) << true;
    QTest::newRow("between CR and LF") << line.chopped(1) << true;
    SeriesRecord timed = hardSeries(true);
    timed.sumMs = 4000;
    QTest::newRow("a hard series ending in its sum's time, no line end")
        << HistoryFile::toLine(timed).chopped(2) << true;
}

// Reads the cut file, appends two series, and checks both the bytes and the records. Neither the
// old bytes nor the new lines may change; only the joint between them depends on the cut.
void TestHistoryFile::tornFragmentNeverBecomesARecord()
{
    QFETCH(QByteArray, last);
    QFETCH(bool, whole);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    const QByteArray before = HistoryFile::header() + HistoryFile::toLine(easySeries(QStringLiteral("Mo"), 7)) + last;
    QVERIFY(Fixtures::putFile(path, before));
    // Read as it is: a whole last line counts, a torn one is skipped.
    QCOMPARE(HistoryFile::read(path).records.size(), whole ? 2 : 1);

    const SeriesRecord next = easySeries(QStringLiteral("Nieuw"), 4);
    QVERIFY(HistoryFile::append(path, hardSeries(true)));
    QVERIFY(HistoryFile::append(path, next));
    // A whole line gets its line end; a torn one a mark first, so that it
    // never reads as a series, however the next lines go.
    const QByteArray end = last.endsWith('\r') ? QByteArray("\n") : whole ? QByteArray("\r\n") : QByteArray("#\r\n");
    QCOMPARE(Fixtures::fileBytes(path),
             before + end + HistoryFile::toLine(hardSeries(true)) + HistoryFile::toLine(next));
    const HistoryFile::Contents contents = HistoryFile::read(path);
    QCOMPARE(contents.records.size(), whole ? 4 : 3);
    QCOMPARE(contents.skipped, whole ? 0 : 1);
    QCOMPARE(contents.records.first().name, QStringLiteral("Mo"));
    QVERIFY(contents.records.last() == next);
    // If Lotte's series is read at all, it must have its real score of 10, never the 1 of a cut
    // line.
    for (const SeriesRecord& record : contents.records)
        QVERIFY(record.name != QLatin1String("Lotte") || record.score == 10);
    // What the planner reads of the child is what the whole read holds.
    QCOMPARE(HistoryFile::read(path, QStringLiteral("Lotte")).records.size(), whole && last.contains("Lotte") ? 1 : 0);
}

// The rows that are played on mix two forms in one file: a re-saved part in Latin-1 or with
// semicolons, and an appended line as the game writes it. Reading has to settle encoding and
// separator line by line.
void TestHistoryFile::perChildReadFindsWhatTheWholeReadFinds_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("playedOn"); // a series of Zoë added after the re-save
    QTest::newRow("as the game wrote it") << "two_series.csv" << false;
    QTest::newRow("re-saved by a spreadsheet: names without quotes, LF") << "resaved_unquoted.csv" << false;
    QTest::newRow("re-saved in Latin-1") << "resaved_latin1.csv" << false;
    QTest::newRow("re-saved in Latin-1, then played on") << "resaved_latin1.csv" << true;
    // A spreadsheet set to Dutch or French separates its fields with ';'.
    QTest::newRow("re-saved with semicolons") << "resaved_semicolon.csv" << false;
    QTest::newRow("re-saved with semicolons, then played on") << "resaved_semicolon.csv" << true;
}

// Takes the whole read as the reference, filters it by name, and asks the same of the read for one
// child.
void TestHistoryFile::perChildReadFindsWhatTheWholeReadFinds()
{
    // The parents' window reads the whole history, Slim oefenen only the
    // child's own series: both must see the same series of every child.
    QFETCH(QString, fixture);
    QFETCH(bool, playedOn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    QVERIFY(QFile::copy(kFixtures + fixture, path));
    // Zoë's name is now in the file both as the spreadsheet saved it and as UTF-8. Both spellings
    // in bytes must count as the same child.
    if (playedOn)
        QVERIFY(HistoryFile::append(path, easySeries(QStringLiteral("Zoë"), 6)));

    const HistoryFile::Contents whole = HistoryFile::read(path);
    QCOMPARE(whole.skipped, 0);
    const QStringList names = Progress::names(whole.records);
    // The comparison below takes its names from the whole read, so it would pass if that read lost
    // a child too. The fixed number of 12 series and the four names rule that out.
    if (fixture.startsWith(QLatin1String("resaved"))) {
        QCOMPARE(whole.records.size(), 12 + (playedOn ? 1 : 0));
        QCOMPARE(QSet<QString>(names.begin(), names.end()),
                 (QSet<QString>{QStringLiteral("Lotte"), QStringLiteral("Mo de Vries, jr."), QStringLiteral("Zoë"),
                                QStringLiteral("Chloé")}));
    }
    for (const QString& name : names) {
        QList<SeriesRecord> expected;
        for (const SeriesRecord& record : whole.records) {
            if (record.name == name)
                expected << record;
        }
        const HistoryFile::Contents own = HistoryFile::read(path, name);
        QCOMPARE(own.records.size(), expected.size());
        QVERIFY(own.records == expected);
        QCOMPARE(own.skipped, 0);
        const QList<SeriesRecord> newest = HistoryFile::read(path, name, 2).records;
        // The newest two, still in file order. A child with a single series gives mid(-1), which
        // is the whole list, so two_series.csv fits the same check.
        QVERIFY(newest == expected.mid(expected.size() - 2));
    }
}

// A name starting with =, +, - or @ gets a single quote in front, which keeps a spreadsheet from
// running it. Names such as `'=x` and `''` get an extra one too, so that taking it off again gives
// back the name, while `'t Hofje` stays as it is.
void TestHistoryFile::namesAreNeverSpreadsheetFormulas_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("field"); // as written, between the quotes
    QTest::newRow("=HYPERLINK") << QStringLiteral("=HYPERLINK(\"http://x\")")
                                << QByteArray("'=HYPERLINK('http://x')");
    QTest::newRow("=cmd") << QStringLiteral("=cmd|' /C calc'!A0") << QByteArray("'=cmd|' /C calc'!A0");
    QTest::newRow("plus") << QStringLiteral("+31 6 1234") << QByteArray("'+31 6 1234");
    QTest::newRow("minus") << QStringLiteral("-2+3") << QByteArray("'-2+3");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QByteArray("'@SUM(A1)");
    QTest::newRow("quote before a formula") << QStringLiteral("'=x") << QByteArray("''=x");
    QTest::newRow("two quotes") << QStringLiteral("''") << QByteArray("'''");
    QTest::newRow("quote in a name") << QStringLiteral("'t Hofje") << QByteArray("'t Hofje");
    QTest::newRow("plain") << QStringLiteral("Zoë") << QByteArray("Zo\xC3\xAB");
    QTest::newRow("formula later on") << QStringLiteral("Ab=1+1") << QByteArray("Ab=1+1");
}

void TestHistoryFile::namesAreNeverSpreadsheetFormulas()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, field);
    const QByteArray line = HistoryFile::toLine(easySeries(name, 5));
    // The name field starts at 20, after the 19 characters of the time and a comma, and is two
    // bytes longer than `field` for the quotes around it.
    QCOMPARE(line.sliced(20, field.size() + 2), '"' + field + '"');
    const HistoryFile::Contents contents = HistoryFile::readBytes(HistoryFile::header() + line);
    QCOMPARE(contents.records.size(), 1);
    // A double quote has no place in a name (see PlayerName::stored).
    QCOMPARE(contents.records.first().name, PlayerName::stored(name));
}

// The extra columns go in just before the CR LF. The 1250 in the first of them must not be taken
// for the sum's time: the record still has to equal one with no times.
void TestHistoryFile::laterColumnsAreReadPast()
{
    // A later version may add columns after som_tijd; this one reads the series.
    QByteArray header = HistoryFile::header();
    header.insert(header.size() - 2, ",vlag,opmerking");
    QByteArray line = HistoryFile::toLine(hardSeries(true));
    line.insert(line.size() - 2, ",1250,goed gedaan");
    const HistoryFile::Contents contents = HistoryFile::readBytes(header + line + line);
    QCOMPARE(contents.skipped, 0);
    QCOMPARE(contents.records.size(), 2);
    QVERIFY(contents.records.first() == hardSeries(true));
}

void TestHistoryFile::timesReadRightAcrossTheClockChange()
{
    // Series on the days the clocks change, in Belgium, in one file: each
    // reads back at the moment it was played, before and after the change.
    const QByteArray oldZone = qgetenv("TZ");
    qputenv("TZ", "Europe/Brussels");
    ::tzset();
    const auto restore = qScopeGuard([&] {
        oldZone.isNull() ? qunsetenv("TZ") : qputenv("TZ", oldZone);
        ::tzset();
    });
    // Wall clock on the left, the moment in UTC on the right: one hour behind in winter, two in
    // summer. So 01:30 on 25 October is 23:30 the day before, and 03:30 that same night is 02:30.
    // Times between 02:00 and 03:00 are left out, as they don't exist in March and come twice in
    // October.
    const QList<std::pair<QByteArray, QDateTime>> played{
        {"2026-03-29 01:30:00", QDateTime(QDate(2026, 3, 29), QTime(0, 30), Qt::UTC)},
        {"2026-03-29 03:30:00", QDateTime(QDate(2026, 3, 29), QTime(1, 30), Qt::UTC)},
        {"2026-03-29 20:15:00", QDateTime(QDate(2026, 3, 29), QTime(18, 15), Qt::UTC)},
        {"2026-10-25 01:30:00", QDateTime(QDate(2026, 10, 24), QTime(23, 30), Qt::UTC)},
        {"2026-10-25 03:30:00", QDateTime(QDate(2026, 10, 25), QTime(2, 30), Qt::UTC)},
        {"2026-10-25 16:00:00", QDateTime(QDate(2026, 10, 25), QTime(15, 0), Qt::UTC)},
        {"2026-10-26 16:00:00", QDateTime(QDate(2026, 10, 26), QTime(15, 0), Qt::UTC)},
    };
    // Makes sure that the zone has really taken effect, with 7200 seconds for summer time. Without
    // this, a machine lacking the zone's data would fail further on for no clear reason.
    QCOMPARE(QDateTime(QDate(2026, 3, 29), QTime(20, 15)).offsetFromUtc(), 7200);
    QByteArray bytes = HistoryFile::header();
    for (const auto& [wallClock, moment] : played) {
        // The time is replaced in the finished text, so this tests the reading of a wall clock and
        // not the writing of one.
        QByteArray line = HistoryFile::toLine(easySeries(QStringLiteral("Lotte"), 5));
        bytes += line.replace("2026-12-16 09:30:05", wallClock);
    }
    const HistoryFile::Contents contents = HistoryFile::readBytes(bytes);
    QCOMPARE(contents.records.size(), played.size());
    for (qsizetype i = 0; i < played.size(); ++i)
        QCOMPARE(contents.records[i].time.toUTC(), played[i].second);
}

// Opening a FIFO to read would wait for a writer, and /dev/zero never ends: a reader that doesn't
// check what it opens would hang or fill the memory.
void TestHistoryFile::oddFilesAreNotRead_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("FIFO") << "FIFO";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("one long line of commas") << "commas";
}

void TestHistoryFile::oddFilesAreNotRead()
{
    QFETCH(QString, what);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    // Header and series together, used on both sides of the long line. The second header in the
    // middle of the file may not count as a skipped line, since only the commas do.
    const QByteArray series = HistoryFile::header() + HistoryFile::toLine(easySeries(QStringLiteral("Mo"), 6));
    if (what == QLatin1String("FIFO"))
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0);
    else if (what == QLatin1String("zero"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else
        QVERIFY(Fixtures::putFile(path, series + QByteArray(HistoryFile::MaxBytes, ',') + "\r\n" + series));
    // Nothing blocks, and a line far past a record's size is not split.
    const HistoryFile::Contents contents = HistoryFile::read(path);
    if (what == QLatin1String("commas")) {
        // The file is larger than MaxBytes and is read to its end all the same: the series after
        // the long line is found too.
        QCOMPARE(contents.records.size(), 2);
        QCOMPARE(contents.skipped, 1);
    } else {
        QCOMPARE(contents.records.size(), 0);
    }
}

// Expected drops are given as line numbers, with 0 for the header. An `easySeries` line for "A" is
// 173 bytes, a size that decides how many lines have to go in each row.
void TestHistoryFile::trimmingDropsOnlyWholeOldSeries_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QList<int>>("droppedLines"); // of before, counted from 0; none: left alone
    const QByteArray header = HistoryFile::header();
    QList<QByteArray> lines;
    for (int n = 0; n < 10; ++n)
        lines << HistoryFile::toLine(easySeries(QStringLiteral("A"), n));
    const QByteArray note("Lotte had griep deze week\r\n");
    QByteArray reformatted = lines[0];
    reformatted.replace("2026-12-16 09:30:05", "16-12-2026 09:30");
    QByteArray latin1 = HistoryFile::toLine(easySeries(QStringLiteral("Zoe"), 3));
    latin1.replace("Zoe", "Zo\xEB");
    auto semicolons = [](QByteArray line) { return line.replace(',', ';'); };

    QTest::newRow("oldest series go, down to the size")
        << header + lines[0] + lines[1] + lines[2] + lines[3] + lines[4] + lines[5] << QList<int>{1, 2, 3, 4};
    // The note (27 bytes) and the row with a changed date (170) stay but count towards the size.
    // With one old series (173) and the new one (177) that makes 547 bytes after the header, under
    // the 619 allowed; keeping one more series would make 720.
    QTest::newRow("notes and re-formatted rows stay")
        << header + lines[0] + note + reformatted + lines[1] + lines[2] + lines[3] + lines[4]
        << QList<int>{1, 4, 5, 6};
    QTest::newRow("a Latin-1 name is a series like any other")
        << header + latin1 + lines[1] + lines[2] + lines[3] + lines[4] + lines[5] << QList<int>{1, 2, 3, 4};
    // Its series are series like any other, whatever the separator.
    QTest::newRow("re-saved by a spreadsheet with semicolons, then played on")
        << "\xEF\xBB\xBF" + semicolons(header) + semicolons(lines[0]) + semicolons(lines[1]) + semicolons(lines[2])
               + semicolons(lines[3]) + lines[4] + lines[5]
        << QList<int>{1, 2, 3, 4};
    // The 60 notes alone take 1620 bytes, above both the limit of 865 and the target of 619
    // counted after the header. Dropping series could not bring the file down to size, so none is
    // dropped and the append still succeeds.
    QTest::newRow("mostly notes: left alone")
        << header + note.repeated(60) + lines[0] + lines[1] + lines[2] + lines[3] + lines[4] + lines[5]
        << QList<int>{};
}

void TestHistoryFile::trimmingDropsOnlyWholeOldSeries()
{
    // Past 5 series' worth the file is trimmed to 3 series' worth, header and
    // notes included; the new series goes in first.
    QFETCH(QByteArray, before);
    QFETCH(QList<int>, droppedLines);
    const qint64 lineSize = HistoryFile::toLine(easySeries(QStringLiteral("A"), 0)).size();
    const qint64 limit = HistoryFile::header().size() + 5 * lineSize;
    // The 100 spare bytes make room for the longer name in the new line: two old series and the
    // new one are 4 bytes over three lines of "A". They are too few for another series.
    const qint64 trimmed = HistoryFile::header().size() + 3 * lineSize + 100;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    QVERIFY(Fixtures::putFile(path, before));
    const SeriesRecord next = easySeries(QStringLiteral("Nieuw"), 9);

    QVERIFY(HistoryFile::append(path, next, limit, trimmed));

    QByteArray expected;
    const QList<QByteArray> lines = before.split('\n');
    // Splitting at LF leaves an empty piece after the last one, which the loop passes over. The CR
    // stays in each piece, so the lines are put together again unchanged.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        if (!droppedLines.contains(int(i)))
            expected += lines[i] + '\n';
    }
    expected += HistoryFile::toLine(next);
    QCOMPARE(Fixtures::fileBytes(path), expected);
    QVERIFY(HistoryFile::read(path).records.last() == next);
}

// Appends 25 series to a file that holds 10 and checks the size after each of them, so the limit
// holds at all times and not just at the end.
void TestHistoryFile::pastTheLimitTheOldestRecordsGo()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    const qint64 lineSize = HistoryFile::toLine(easySeries(QStringLiteral("A"), 0)).size();
    const qint64 limit = HistoryFile::header().size() + 10 * lineSize;
    const qint64 trimmed = HistoryFile::header().size() + 6 * lineSize;
    for (int n = 0; n < 25; ++n) {
        // n % 10 keeps the score to one digit, so every line has exactly `lineSize` bytes and the
        // limits fall on whole lines. A score of 10 would make its line one byte longer.
        QVERIFY(HistoryFile::append(path, easySeries(QStringLiteral("A"), n % 10), limit, trimmed));
        QVERIFY(QFileInfo(path).size() <= limit);
    }
    // 10 records fill the file; the 11th leaves the newest 5 and itself, and
    // so on: series 10, 15 and 20 rewrite it, and 15..24 are left.
    const QByteArray bytes = Fixtures::fileBytes(path);
    QVERIFY(bytes.startsWith(HistoryFile::header()));
    const HistoryFile::Contents contents = HistoryFile::readBytes(bytes);
    QCOMPARE(contents.skipped, 0);
    QList<int> scores;
    for (const SeriesRecord& record : contents.records)
        scores << record.score;
    QCOMPARE(scores, (QList<int>{5, 6, 7, 8, 9, 0, 1, 2, 3, 4}));
    // Nothing left beside it from the rewrite but the lock's own file.
    const QStringList files = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(files.size() <= 2, qPrintable(files.join(QLatin1Char(' '))));
}

void TestHistoryFile::gamesAppendingAtOnceLoseNothing_data()
{
    // `keptLines` is how many series the limit leaves room for; 0 means the normal limits, under
    // which nothing is trimmed here.
    QTest::addColumn<int>("keptLines");
    QTest::addColumn<int>("rounds");
    QTest::newRow("appending only") << 0 << 1;
    // A loss needs a rewrite and an append let in together: many rounds.
    QTest::newRow("rewriting every few series") << 40 << 12;
}

void TestHistoryFile::gamesAppendingAtOnceLoseNothing()
{
    // Four writers try the lock over and over. With a limit they rewrite the
    // file every few series. A rewrite that read the file before another's
    // append and replaced it after would drop that record, and so would two
    // writers let in at once by a lock not on the file everyone sees: each
    // writer's records must be an unbroken run ending in its last one.
    QFETCH(int, keptLines);
    QFETCH(int, rounds);
    constexpr int perProcess = 150;
    constexpr int droppedLines = 4; // by each rewrite
    const qint64 lineSize = HistoryFile::toLine(easySeries(QStringLiteral("A"), 10)).size();
    const qint64 header = HistoryFile::header().size();
    // With 40 lines kept, the file may grow to 40 lines' worth and is cut back to 36, so a rewrite
    // comes about every fifth series.
    const QString limit = QString::number(keptLines ? header + keptLines * lineSize : HistoryFile::MaxBytes);
    const QString trimmed =
        QString::number(keptLines ? header + (keptLines - droppedLines) * lineSize : HistoryFile::TrimmedBytes);
    const QStringList names{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};

    for (int round = 0; round < rounds; ++round) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
        QList<QStringList> arguments;
        for (const QString& name : names) {
            arguments << QStringList{QStringLiteral("add"), path, name, QString::number(perProcess), limit, trimmed,
                                     QStringLiteral("spin")};
        }
        // Gives back an empty text when all writers did well, and otherwise what went wrong.
        const QString failed = Writers::runTogether(kHistoryWriter, arguments);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));

        const HistoryFile::Contents contents = HistoryFile::read(path);
        QCOMPARE(contents.skipped, 0);
        // Without trimming, all 4 * 150 = 600 series must be there. With it, the file ends
        // somewhere between 36, just after a rewrite, and 40, just before the next.
        if (keptLines == 0)
            QCOMPARE(contents.records.size(), names.size() * perProcess);
        else
            QVERIFY(contents.records.size() >= keptLines - droppedLines && contents.records.size() <= keptLines);
        int present = 0;
        for (const QString& name : names) {
            QList<int> scores;
            for (const SeriesRecord& record : contents.records) {
                if (record.name == name)
                    scores << record.score;
            }
            // The others may have finished last and filled the file alone.
            if (scores.isEmpty() && keptLines > 0)
                continue;
            ++present;
            QVERIFY(!scores.isEmpty());
            // Each writer counts its scores upwards, 149 being the last of 150. Trimming may take
            // away the start of the run, but a gap in it or a missing end is a lost record.
            QCOMPARE(scores.last(), perProcess - 1);
            for (qsizetype i = 1; i < scores.size(); ++i)
                QCOMPARE(scores[i], scores[i - 1] + 1);
        }
        // Without this, a file in which no writer is found would pass, since the loop skips absent
        // names when trimming.
        QVERIFY(present > 0);
    }
}

// Two programs, one for the scores and one for the history, have to respect the same lock. Each
// step waits for output of the helper, so the lock is held before the writer is told to go.
void TestHistoryFile::appendWaitsForTheScoreFilesLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    QProcess holder;
    holder.start(kScoreWriter, {QStringLiteral("hold"), path});
    QVERIFY2(holder.waitForReadyRead(10000), qPrintable(holder.errorString()));
    QProcess writer;
    writer.start(kHistoryWriter, {QStringLiteral("add"), path, QStringLiteral("A"), QStringLiteral("1"),
                                  QString::number(HistoryFile::MaxBytes), QString::number(HistoryFile::TrimmedBytes)});
    QVERIFY(writer.waitForReadyRead(10000));
    writer.write("go\n");
    // Well within the lock's patience, the writer still waits.
    QVERIFY(!writer.waitForFinished(1500));
    // Waiting comes before any writing: not even a file with just the header may appear.
    QVERIFY(!QFileInfo::exists(path));
    // The holder dies: its lock is stale, and the writer goes on.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    QVERIFY(writer.waitForFinished(20000));
    QCOMPARE(writer.exitCode(), 0);
    QCOMPARE(HistoryFile::read(path).records.size(), 1);
}

void TestHistoryFile::trimWaitsForTheLock()
{
    // Another copy holds the lock (it is appending): the file past its size
    // is not trimmed under its hands, and is once the lock is free.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("geschiedenis.csv"));
    const QByteArray line = HistoryFile::toLine(easySeries(QStringLiteral("A"), 3));
    const QByteArray before = HistoryFile::header() + line.repeated(12);
    // 12 series lie in a file meant for 10, so trimming is due from the start; once the lock is
    // free, 6 are left.
    const qint64 limit = HistoryFile::header().size() + 10 * line.size();
    const qint64 trimmed = HistoryFile::header().size() + 6 * line.size();
    QVERIFY(Fixtures::putFile(path, before));
    FileDamage held(path, QString());
    QVERIFY(held.apply(QStringLiteral("lock held")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    // With the lock held, trim gives up after the short wait asked for, returns false and warns.
    // The file is still over its limit then, and the bytes must be the same.
    QVERIFY(!HistoryFile::trim(path, limit, trimmed, 300));
    QCOMPARE(Fixtures::fileBytes(path), before);

    held.release();
    QVERIFY(HistoryFile::trim(path, limit, trimmed, 300));
    QCOMPARE(Fixtures::fileBytes(path), HistoryFile::header() + line.repeated(6));
}

// With a writable folder the history is kept in it; without one it goes to the user's own data
// folder. XDG_DATA_HOME is set before the second case, so that this folder lies in the temporary
// directory as well.
void TestHistoryFile::historyLivesBesideTheScores()
{
    QTemporaryDir dir;
    QCOMPARE(HistoryFile::path(Folders(dir.path(), dir.path(), Folders::Writable::Yes)),
             dir.filePath(QStringLiteral("geschiedenis.csv")));
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("home")).toUtf8());
    QCOMPARE(HistoryFile::path(Folders(dir.path(), dir.path(), Folders::Writable::No)),
             dir.filePath(QStringLiteral("home/tafix/geschiedenis.csv")));
}

// The guiless main sets up a QCoreApplication, so the tests run without a display. The .moc file
// is included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHistoryFile)
#include "tst_historyfile.moc"
