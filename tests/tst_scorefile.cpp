// The score file: reading damaged and foreign files, the record format, the
// round trip, failing writes, a writer killed half-way, and two processes
// updating one file at the same time.

#include "Fixtures.h"
#include "FileDamage.h"
#include "Writers.h"

#include "base/Folders.h"
#include "base/PlayerName.h"
#include "history/HistoryFile.h"
#include "scores/ScoreFile.h"
#include "base/FileLock.h"
#include "scores/ScoreTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Scores = QList<double>;

const QString kFixtures = QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/scores/");
// A separate program, because a lock between processes and a kill in the middle of a write cannot
// be tried within the test's own process. The tests run it with "add" for a number of inserts,
// "loop" to write until it is killed and "hold" to keep the lock.
const QString kScoreWriter = QStringLiteral(TAFIX_HELPER_DIR "/scorewriter");
const QString kHistoryWriter = QStringLiteral(TAFIX_HELPER_DIR "/historywriter");
const QString kSyncWatch = QStringLiteral(TAFIX_HELPER_DIR "/syncwatch.so");
// Matches the start of the warning and leaves the path and the reason open. A message announced
// with ignoreMessage must really come, or Qt Test fails the test.
const QRegularExpression kNoSaveWarning(QStringLiteral("^Tafix: cannot save the scores to "));

// Builds a table from entry 1 on and leaves entry 0 alone. Without scores an entry gets 20 - i, so
// the first is 19 and the list falls; the levels alternate 2, 1, 2, and so on. That is where the
// "19,2" in the encoding tests comes from. There is no check on the number of names, so pass no
// more than the table holds.
ScoreTable tableOf(const QStringList& names, const Scores& scores = {})
{
    ScoreTable table;
    for (int i = 1; i <= names.size(); ++i) {
        table.strNamen[i] = names[i - 1];
        table.dblScores[i] = i <= scores.size() ? scores[i - 1] : 20 - i;
        table.dblNiveaus[i] = 1 + i % 2;
    }
    return table;
}

QStringList namesOf(const ScoreTable& table)
{
    // Starts at entry 1, because entry 0 is no place in the list.
    return QStringList(table.strNamen.begin() + 1, table.strNamen.end());
}

// The records of a file, without the line ends; every record must end in CR LF.
QList<QByteArray> records(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    // A well-formed file ends in a line feed, so the split leaves an empty last piece, which
    // takeLast removes within the condition. Anything else there is a record that was cut off. An
    // empty list is thus the answer for a damaged file as well as for an empty one, and callers
    // catch both by comparing the size with 10.
    if (lines.isEmpty() || !lines.takeLast().isEmpty())
        return {};
    for (QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            return {};
        line.chop(1);
    }
    return lines;
}

// Runs a writer helper on the file at path with a library preloaded that
// logs its writes, syncs and renames in that file's folder; false when the
// helper failed.
bool watchedCalls(const QString& program, const QString& path, const QStringList& arguments, QList<QByteArray>& calls)
{
    const QString folder = QFileInfo(path).path();
    const QString log = folder + QStringLiteral("/calls.log");
    QProcess writer;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The dynamic linker reads this variable when a program starts, so it has to be in the
    // environment before start(). It is set for the helper alone and not for the test process.
    env.insert(QStringLiteral("LD_PRELOAD"), kSyncWatch);
    env.insert(QStringLiteral("SYNCWATCH_FOLDER"), folder + QLatin1Char('/'));
    env.insert(QStringLiteral("SYNCWATCH_LOG"), log);
    writer.setProcessEnvironment(env);
    writer.start(program, QStringList{QStringLiteral("add"), path} + arguments);
    // The helper first prints something to say that it is ready and then waits for "go". Without
    // that line it would not begin, and the wait below would run into its limit.
    if (!writer.waitForReadyRead(10000))
        return false;
    writer.write("go\n");
    if (!writer.waitForFinished(30000) || writer.exitCode() != 0)
        return false;
    // Read after the helper has ended, when no more calls can be added to the log.
    calls = Fixtures::fileBytes(log).split('\n');
    return true;
}

} // namespace

// Tests ScoreFile, PlayerName and FileLock, and HistoryFile where it replaces or appends to a
// file. A slot ending in _data supplies the rows for the slot of the same name without it. The
// first tests stay within this process and compare bytes or tables; the later ones start helper
// programs, kill them or log their calls, because those rules concern what other processes and the
// disk get to see.
class TestScoreFile : public QObject {
    Q_OBJECT

private slots:
    void pathIsInDataFolder();

    void read_data();
    void read();

    void recordFormat();
    void storedName_data();
    void storedName();
    void encoding_data();
    void encoding();
    void everyWindows1252HighByte_data();
    void everyWindows1252HighByte();
    void roundTrip_data();
    void roundTrip();

    void failedWrite_data();
    void failedWrite();

    void readNeverFollowsALink();

    void killedWriterLeavesAValidFile();
    void replacedFileKeepsItsPermissions_data();
    void replacedFileKeepsItsPermissions();
    void replacedFileIsOnDiskBeforeItsRename_data();
    void replacedFileIsOnDiskBeforeItsRename();
    void appendedSeriesIsOnDiskBeforeItIsAcknowledged();
    void concurrentUpdatesLoseNothing();
    void lockHeldByAnotherProcess();
    void lockInUnwritableFolder();
    void lockLeftByAKill_data();
    void lockLeftByAKill();
    void lockNeverFollowsALink_data();
    void lockNeverFollowsALink();
    void lockRemovesWhatKilledWritersLeft();

private:
    // Shared by the simpler tests, which use different file names in it. Tests that list a folder,
    // damage it or run helpers make one of their own, so that leftovers of others cannot disturb
    // them.
    QTemporaryDir m_dir;
};

void TestScoreFile::pathIsInDataFolder()
{
    // The path lies under the first of the two folders; the second must not show up in it.
    QCOMPARE(ScoreFile::path(Folders(QStringLiteral("/spel"), QStringLiteral("/elders"))),
             QStringLiteral("/spel/Data/scores1.dat"));
}

void TestScoreFile::read_data()
{
    // A fixture file name, or (when empty) the bytes of the file; neither: no file.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<Scores>("levels");

    const QString x200(200, QLatin1Char('x'));

    // A null array means that no file is made at all, which read() tells apart with isNull().
    QTest::newRow("missing file") << QString() << QByteArray() << QStringList() << Scores() << Scores();
    QTest::newRow("empty file") << "empty.dat" << QByteArray() << QStringList() << Scores() << Scores();
    QTest::newRow("three records")
        << "three_records.dat" << QByteArray() << QStringList{"Ann", "Bob", "vriendje"}
        << Scores{12, 9, 4} << Scores{1, 2, 1};
    QTest::newRow("twelve records: the first ten")
        << "twelve_records.dat" << QByteArray()
        << QStringList{"r1", "r2", "r3", "r4", "r5", "r6", "r7", "r8", "r9", "r10"}
        << Scores{12, 11, 10, 9, 8, 7, 6, 5, 4, 3} << Scores(10, 1.0);
    QTest::newRow("non-numeric fields count as 0")
        << "non_numeric.dat" << QByteArray()
        << QStringList{"Ann", "Bob", "Cis", "Dirk", "Eva", "Fien", "Gust", "Hans"}
        << Scores{0, 12, 0, 0, 15, 7, 0, 0} << Scores{1, 0, 0, 0, 2, 2, 0, 1};
    // The rest of the line becomes the name, commas included, so nothing is left for the score and
    // the level and both are 0. The damage stops at the line end: Bob is read normally.
    QTest::newRow("missing closing quote runs to the end of the line")
        << "missing_quote.dat" << QByteArray() << QStringList{"Ann,12,1", "Bob"} << Scores{0, 5}
        << Scores{0, 2};
    QTest::newRow("unquoted names, text after the quote, comma inside quotes")
        << "unquoted.dat" << QByteArray() << QStringList{"Ann", "Bob", "Cis", "Da've", "A,B"}
        << Scores{12, 5, 3, 2, 4} << Scores{1, 2, 1, 1, 2};
    QTest::newRow("NUL and control bytes")
        << "binary.dat" << QByteArray() << QStringList{"Ann e", "   "} << Scores{5, 7} << Scores{1, 0};
    QTest::newRow("CR only") << "cr_only.dat" << QByteArray() << QStringList{"Ann", "Bob"}
                             << Scores{3, 2} << Scores{1, 2};
    QTest::newRow("LF only") << "lf_only.dat" << QByteArray() << QStringList{"Ann", "Bob"}
                             << Scores{3, 2} << Scores{1, 2};
    QTest::newRow("blank lines are no records")
        << "blank_lines.dat" << QByteArray() << QStringList{"Ann", "Bob"} << Scores{3, 2}
        << Scores{1, 2};
    QTest::newRow("UTF-8 names")
        << "utf8_names.dat" << QByteArray() << QStringList{"Zoë", "Łucja"} << Scores{5, 4}
        << Scores{1, 2};
    QTest::newRow("Windows-1252 names")
        << "cp1252_names.dat" << QByteArray() << QStringList{"Zoë", "Renée €"} << Scores{5, 4}
        << Scores{1, 2};
    // The encoding is chosen for the file as a whole. The bytes C3 AB of the first name would be
    // "ë" in UTF-8, but the single EB in "Zoë" is not valid UTF-8, so both lines are read as
    // Windows-1252 and the first gives two characters.
    QTest::newRow("Windows-1252 with a line that alone would be UTF-8")
        << "cp1252_looks_like_utf8.dat" << QByteArray() << QStringList{"Ã«", "Zoë"}
        << Scores{1, 5} << Scores{1, 1};
    QTest::newRow("UTF-8 with a BOM") << "bom.dat" << QByteArray() << QStringList{"Zoë"}
                                      << Scores{5} << Scores{1};
    // The cut takes away the closing quote and the numbers, so the score and level are 0, and the
    // name is shortened to 200 characters. The remainder of the long line must not turn up as
    // further records before Bob.
    QTest::newRow("huge line: cut, and the next line still read")
        << QString() << QByteArray("\"" + QByteArray(30000, 'x') + "\",5,1\r\n\"Bob\",2,2\r\n")
        << QStringList{x200, "Bob"} << Scores{0, 2} << Scores{0, 2};
    // Bob starts after 11 + 70000 bytes, beyond the limit of 65536. The line feeds between are
    // blank lines and add no records, so the limit alone keeps him out.
    QTest::newRow("nothing read past 64 KiB")
        << QString()
        << QByteArray("\"Ann\",1,1\r\n" + QByteArray(70000, '\n') + "\"Bob\",2,2\r\n")
        << QStringList{"Ann"} << Scores{1} << Scores{1};
    // The cut at 1 KiB must not split "ë", or the whole file would no longer be UTF-8.
    QTest::newRow("UTF-8 character across the line limit")
        << QString()
        << QByteArray("\"" + QByteArray(1022, 'a') + "\xC3\xAB\",1,1\r\n\"Zo\xC3\xAB\",5,1\r\n")
        << QStringList{QString(200, 'a'), "Zoë"} << Scores{0, 5} << Scores{0, 1};
    // C3 must be followed by a continuation byte, but here a quote follows. That one fault turns
    // the whole file into Windows-1252, so the valid pair C3 AB on the second line also reads as
    // two characters.
    QTest::newRow("truncated UTF-8 sequence means Windows-1252")
        << QString() << QByteArray("\"Zo\xC3\",5,1\r\n\"\xC3\xAB\",1,1\r\n")
        << QStringList{"ZoÃ", "Ã«"} << Scores{5, 1} << Scores{1, 1};
}

void TestScoreFile::read()
{
    QFETCH(QString, fixture);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(Scores, scores);
    QFETCH(Scores, levels);

    QString path = m_dir.filePath(QStringLiteral("missing.dat"));
    if (!fixture.isEmpty()) {
        path = kFixtures + fixture;
        QVERIFY2(QFile::exists(path), qPrintable(path));
    } else if (!bytes.isNull()) {
        // Reached for bytes given in the row; the name missing.dat above is not written by any
        // test, so it stands for the absent file.
        path = m_dir.filePath(QStringLiteral("read.dat"));
        QVERIFY(Fixtures::putFile(path, bytes));
    }

    ScoreTable table;
    // Fills the table with values that no row expects, so that an entry which read() should leave
    // alone can be told from one that it cleared.
    for (int i = 1; i <= ScoreTable::Size; ++i) {
        table.strNamen[i] = QStringLiteral("oud");
        table.dblScores[i] = 99;
        table.dblNiveaus[i] = 9;
    }
    ScoreFile::read(path, table);

    for (int i = 1; i <= ScoreTable::Size; ++i) {
        if (i <= names.size()) {
            QCOMPARE(table.strNamen[i], names[i - 1]);
            QCOMPARE(table.dblScores[i], scores[i - 1]);
            QCOMPARE(table.dblNiveaus[i], levels[i - 1]);
        } else {
            // Entries past the last record keep their values.
            QCOMPARE(table.strNamen[i], QStringLiteral("oud"));
            QCOMPARE(table.dblScores[i], 99.0);
            QCOMPARE(table.dblNiveaus[i], 9.0);
        }
    }
    // Records are stored from entry 1 on; a reader that counted from 0 would put the first name
    // here.
    QCOMPARE(table.strNamen[0], QString());
}

void TestScoreFile::recordFormat()
{
    ScoreTable table;
    table.strNamen[1] = QStringLiteral("vriendje");
    table.dblScores[1] = 12;
    table.dblNiveaus[1] = 1;
    table.strNamen[2] = QStringLiteral("Piet, de 2de");
    table.dblScores[2] = 7.5;
    table.dblNiveaus[2] = 2;

    // Whole numbers are written without decimals and 7.5 with a point. The comma in the second
    // name does no harm within the quotes. Unused entries are written too, so the file has ten
    // records however few names there are.
    QByteArray expected = "\"vriendje\",12,1\r\n\"Piet, de 2de\",7.5,2\r\n";
    for (int i = 3; i <= 10; ++i)
        expected += "\"\",0,0\r\n";
    QCOMPARE(ScoreFile::toBytes(table), expected);
    // The first record is 17 bytes: 10 for the quoted name, 5 for ",12,1" and 2 for the line end.
    QCOMPARE(ScoreFile::toBytes(table).left(17), QByteArray("\"vriendje\",12,1\r\n"));

    const QString path = m_dir.filePath(QStringLiteral("format.dat"));
    QVERIFY(ScoreFile::write(path, table));
    QCOMPARE(Fixtures::fileBytes(path), expected);
}

void TestScoreFile::storedName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    QTest::newRow("plain") << "Ann" << "Ann";
    // A double quote ends a name in the file, so it cannot be kept within one.
    QTest::newRow("double quote becomes single quote") << "Jan \"Snel\"" << "Jan 'Snel'";
    // CR and LF each become a space, hence two spaces after Ann. Left in, they would break the
    // record in two.
    QTest::newRow("CR LF and tab become spaces") << "Ann\r\nBob\tCis" << "Ann  Bob Cis";
    // The NUL is added as a QChar because a string literal would end at it.
    QTest::newRow("NUL and DEL become spaces") << QString("A") + QChar(0) + "B\x7F" << "A B ";
    QTest::newRow("spaces kept") << "  Ann  " << "  Ann  ";
    QTest::newRow("comma kept") << "A,B" << "A,B";
    QTest::newRow("over 25 kept") << QString(60, 'n') << QString(60, 'n');
    QTest::newRow("over 200 cut") << QString(300, 'n') << QString(200, 'n');
    // The last character takes two UTF-16 units, which makes 201 in all. A plain cut at 200 would
    // keep half of the pair, so the whole character goes and 199 remain.
    QTest::newRow("pair at the cut not split")
        << QString(199, 'n') + QString::fromUtf8("\U0001D49C") << QString(199, 'n');
    // Half a pair has no valid form in UTF-8, so it is replaced before it can reach a file.
    QTest::newRow("lone surrogate replaced")
        << QString("A") + QChar(0xD800) + "B" << QString("A") + QChar(0xFFFD) + "B";
}

void TestScoreFile::storedName()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QCOMPARE(PlayerName::stored(name), stored);
}

void TestScoreFile::encoding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("record");

    QTest::newRow("ASCII") << "Ann" << QByteArray("\"Ann\",19,2\r\n");
    QTest::newRow("Zoë in Windows-1252") << "Zoë" << QByteArray("\"Zo\xEB\",19,2\r\n");
    QTest::newRow("euro sign in Windows-1252") << "€" << QByteArray("\"\x80\",19,2\r\n");
    // Windows-1252 has no Ł. One such name is enough to write the file in UTF-8.
    QTest::newRow("Łucja needs UTF-8") << "Łucja" << QByteArray("\"\xC5\x81ucja\",19,2\r\n");
    // In Windows-1252 these bytes would read back as "ë".
    QTest::newRow("Ã« needs UTF-8") << "Ã«" << QByteArray("\"\xC3\x83\xC2\xAB\",19,2\r\n");
}

void TestScoreFile::encoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, record);
    // The other entries are plain ASCII, so the first name decides.
    QVERIFY(ScoreFile::toBytes(tableOf({name})).startsWith(record));
}

void TestScoreFile::everyWindows1252HighByte_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("name");

    // 0x80..0x9F, where Windows-1252 and Latin-1 differ. The five bytes the
    // code page leaves undefined read as the control characters of the same
    // value, which a stored name holds as spaces.
    const char16_t high[32] = {
        0x20AC, ' ',    0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, ' ',    0x017D, ' ',    //
        ' ',    0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, ' ',    0x017E, 0x0178,
    };
    for (int b = 0x80; b < 0xA0; ++b) {
        // A byte from 0x80 to 0x9F directly after an ASCII letter is not valid UTF-8, so each of
        // these records is read as Windows-1252. The byte's distance from 0x80 is its place in the
        // list: 0x80 takes entry 0, the euro sign, and 0x81 entry 1, a space.
        QTest::addRow("0x%X", b) << (QByteArray("\"A") + char(b) + "\",19,2\r\n")
                                 << QStringLiteral("A") + QChar(high[b - 0x80]);
    }
}

void TestScoreFile::everyWindows1252HighByte()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, name);
    ScoreTable table;
    // One record is passed in and the count of records read comes back as 1.
    QCOMPARE(ScoreFile::readBytes(record, table), 1);
    QCOMPARE(table.strNamen[1], name);
    // What was read is written back as the same byte, but for the undefined
    // ones, which are spaces by now.
    const QByteArray expected = name.endsWith(QLatin1Char(' ')) ? QByteArray("\"A \",19,2\r\n") : record;
    // Compares the start, because the nine unused entries follow the record.
    QVERIFY(ScoreFile::toBytes(table).startsWith(expected));
}

void TestScoreFile::roundTrip_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<Scores>("scores");
    QTest::addColumn<QStringList>("readBack");

    QTest::newRow("plain") << QStringList{"Ann", "Bob", "vriendje"} << Scores{12, 9, 4}
                           << QStringList{"Ann", "Bob", "vriendje"};
    QTest::newRow("Windows-1252 names") << QStringList{"Zoë", "Renée", "€uro"} << Scores{}
                                        << QStringList{"Zoë", "Renée", "€uro"};
    QTest::newRow("UTF-8 names") << QStringList{"Łucja", "Zoë", "Ñandú"} << Scores{}
                                 << QStringList{"Łucja", "Zoë", "Ñandú"};
    QTest::newRow("double quote") << QStringList{"Jan \"Snel\" Peeters"} << Scores{}
                                  << QStringList{"Jan 'Snel' Peeters"};
    QTest::newRow("newline and tab") << QStringList{"Ann\nBob", "Cis\r\n", "\tDirk"} << Scores{}
                                     << QStringList{"Ann Bob", "Cis  ", " Dirk"};
    QTest::newRow("spaces, comma, long name")
        << QStringList{"  Ann  ", "A,B", QString(40, 'z')} << Scores{}
        << QStringList{"  Ann  ", "A,B", QString(40, 'z')};
    QTest::newRow("empty names") << QStringList{"", "", "Ann"} << Scores{} << QStringList{"", "", "Ann"};
    // Negative, very large and very small scores must come back as the values they were, so the
    // number's text may not round them.
    QTest::newRow("fractions and odd values")
        << QStringList{"a", "b", "c", "d", "e"} << Scores{12.5, 0.1, -3, 1e20, 1e-300}
        << QStringList{"a", "b", "c", "d", "e"};
    QTest::newRow("overlong name") << QStringList{QString(300, 'q')} << Scores{}
                                   << QStringList{QString(200, 'q')};
}

void TestScoreFile::roundTrip()
{
    QFETCH(QStringList, names);
    QFETCH(Scores, scores);
    QFETCH(QStringList, readBack);

    // This table keeps the names as given. The file holds their stored form, so the names read
    // back are compared with their own column and the numbers with this table.
    const ScoreTable written = tableOf(names, scores);
    const QString path = m_dir.filePath(QStringLiteral("roundtrip.dat"));
    QVERIFY(ScoreFile::write(path, written));
    const QByteArray first = Fixtures::fileBytes(path);
    QCOMPARE(records(first).size(), 10);

    ScoreTable read;
    ScoreFile::read(path, read);
    // A row lists the names it uses; the entries after them are read back as empty names, because
    // the file holds ten records.
    while (readBack.size() < 10)
        readBack << QString();
    QCOMPARE(namesOf(read), readBack);
    QCOMPARE(read.dblScores, written.dblScores);
    QCOMPARE(read.dblNiveaus, written.dblNiveaus);

    // Writing what was read must give the same bytes. That fails if a stored name is altered a
    // second time, or if the table read back leads to another choice of encoding.
    QVERIFY(ScoreFile::write(path, read));
    QCOMPARE(Fixtures::fileBytes(path), first);
}

void TestScoreFile::failedWrite_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("folder is a regular file") << "file at folder";
    QTest::newRow("score file is a folder") << "folder";
    QTest::newRow("disk full") << "disk full";
    QTest::newRow("read-only folder") << "read-only folder";
    // A file with no write permission is left alone, even by root.
    QTest::newRow("read-only score file") << "read-only";
    QTest::newRow("link at the score file") << "link at file";
    QTest::newRow("FIFO at the score file") << "FIFO";
}

void TestScoreFile::failedWrite()
{
    QFETCH(QString, damage);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    // A second file with the same contents, outside the Data folder, for the damage that puts a
    // link at the score file. A write that follows the link would change this one.
    const QString victim = dir.filePath(QStringLiteral("elders.dat"));
    const QByteArray old = "\"oud\",5,1\r\n";
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(Fixtures::putFile(path, old));
    QVERIFY(Fixtures::putFile(victim, old));
    FileDamage damaged(path, victim);
    QVERIFY(damaged.apply(damage));
    // Listed after the damage is done, so that what the damage itself puts in the folder counts as
    // present before the write.
    const QStringList before = QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // A failed save must be reported as well as returned: the test fails if the warning does not
    // come.
    QTest::ignoreMessage(QtWarningMsg, kNoSaveWarning);
    const bool written = ScoreFile::write(path, tableOf({"nieuw"}));
    // The damage is lifted before the checks, because those have to read the files and list the
    // folder again.
    damaged.release();

    QVERIFY(!written);
    QCOMPARE(Fixtures::fileBytes(victim), old);
    // Some kinds of damage leave no plain file here. A FIFO in particular must not be read, since
    // opening one without a writer blocks.
    if (QFileInfo(path).isFile() && !QFileInfo(path).isSymLink())
        QCOMPARE(Fixtures::fileBytes(path), old);
    // No half-written file left beside it either.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    if (damage == QLatin1String("folder"))
        QVERIFY(QFileInfo(path).isDir());
    // The link must still be there and point to the same file: replacing it by a new score file
    // would also be wrong.
    if (damage == QLatin1String("link at file"))
        QCOMPARE(QFileInfo(path).symLinkTarget(), victim);
}

void TestScoreFile::readNeverFollowsALink()
{
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("elders.dat"));
    QVERIFY(ScoreFile::write(real, tableOf({"Ann", "Bo"})));
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(QFile::link(real, path));

    ScoreTable table;
    ScoreFile::read(path, table);
    // A link counts as no score file, so the table stays as it was made. The read through the real
    // name below shows that the contents were good and that the link alone made the difference.
    QCOMPARE(table, ScoreTable());
    ScoreFile::read(real, table);
    QCOMPARE(table.strNamen[1], QStringLiteral("Ann"));
}

void TestScoreFile::killedWriterLeavesAValidFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(ScoreFile::write(path, ScoreTable()));
    // A name holds the version of the table and the number of the entry, followed by any padding.
    // With these a test can tell whether ten records come from one and the same write.
    static const QRegularExpression record(QStringLiteral("^\"v(\\d+)-(\\d+)x*\",(\\d+),([12])$"));

    int versionsSeen = 0;
    int lastVersion = -1;
    for (int kill = 0; kill < 30; ++kill) {
        QProcess writer;
        writer.start(kScoreWriter, {QStringLiteral("loop"), path});
        // The empty table written above does not match the pattern, so the helper must have put
        // its first table in place before it prints anything. Killing it without this wait could
        // find the empty records.
        QVERIFY2(writer.waitForReadyRead(10000), qPrintable(writer.errorString()));
        // Waits between 0 and 20 ms, at random, so that the kills fall at different moments of a
        // write.
        QThread::usleep(QRandomGenerator::global()->bounded(20000));
        // This is SIGKILL, which a program cannot catch: no destructor or clean-up runs, and
        // temporary and lock files stay behind.
        writer.kill();
        QVERIFY(writer.waitForFinished(10000));

        const QList<QByteArray> lines = records(Fixtures::fileBytes(path));
        QCOMPARE(lines.size(), 10);
        QString version;
        for (int i = 1; i <= 10; ++i) {
            const QRegularExpressionMatch m = record.match(QString::fromLatin1(lines[i - 1]));
            QVERIFY2(m.hasMatch(), lines[i - 1].constData());
            if (i == 1)
                version = m.captured(1);
            // Two versions in one file would mean that a reader can see a half-replaced table. In
            // version 7, for example, entry 3 is "v7-3" with score 997 and level 1 + 7 % 2 = 2.
            QCOMPARE(m.captured(1), version);
            QCOMPARE(m.captured(2).toInt(), i);
            QCOMPARE(m.captured(3).toInt(), 1000 - i);
            QCOMPARE(m.captured(4).toInt(), 1 + version.toInt() % 2);
        }
        ScoreTable table;
        ScoreFile::read(path, table);
        QCOMPARE(table.dblScores[10], 990.0);
        // Counts the kills that found another version than the kill before. If all thirty found
        // the same one, they would have tested a single moment.
        if (version.toInt() != lastVersion)
            ++versionsSeen;
        lastVersion = version.toInt();
    }
    // The kills landed at different points of the writing.
    QVERIFY(versionsSeen > 1);

    // The next writer to take the lock clears away the temporary files of the killed ones.
    {
        // The block ends the lock before the folder is listed, so its own lock file is gone by
        // then.
        FileLock lock(path, 0);
        QVERIFY(lock.isLocked());
    }
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("scores1.dat")});
}

void TestScoreFile::replacedFileKeepsItsPermissions_data()
{
    QTest::addColumn<bool>("history"); // else the score file
    QTest::addColumn<int>("mode");
    QTest::newRow("score file, the owner's alone") << false << 0600;
    QTest::newRow("score file, for the family's group") << false << 0660;
    QTest::newRow("history trimmed, the owner's alone") << true << 0600;
}

void TestScoreFile::replacedFileKeepsItsPermissions()
{
    // A file replaced by a new one keeps the rights its owner gave it, and is
    // never opened to others by the new file's default rights.
    QFETCH(bool, history);
    QFETCH(int, mode);
    QTemporaryDir dir;
    // With this mask a new file gets 0644 by default, which differs from every mode in the rows. A
    // replacement that merely took the default would therefore be noticed.
    const mode_t oldMask = ::umask(022);
    // The mask belongs to the whole process. The guard also restores it when a failing check
    // returns early, so later tests do not run with a changed one.
    const auto restore = qScopeGuard([oldMask] { ::umask(oldMask); });
    const QString path = dir.filePath(history ? QStringLiteral("geschiedenis.csv") : QStringLiteral("scores1.dat"));
    QByteArray line;
    if (history) {
        SeriesRecord record;
        record.time = QDateTime(QDate(2026, 12, 16), QTime(9, 30));
        record.name = QStringLiteral("Lotte");
        for (int i = 0; i < 10; ++i)
            record.exercises[i] = {i + 1, 2, QString::number(2 * (i + 1)), true};
        line = HistoryFile::toLine(record);
    }
    QVERIFY(Fixtures::putFile(path, history ? HistoryFile::header() + line.repeated(12) : QByteArray("\"Ann\",3,1\r\n")));
    // Set outright, because the mode a file gets when it is created depends on the mask.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);

    if (history) {
        // The limits are counted in whole lines: the file has the header and 12 lines, more than
        // the 10 allowed, so it is rewritten with the 6 that fit the second size. A file under the
        // first limit would not be replaced, and the test would prove nothing.
        QVERIFY(HistoryFile::trim(path, HistoryFile::header().size() + 10 * line.size(),
                                  HistoryFile::header().size() + 6 * line.size(), 1000));
        QCOMPARE(HistoryFile::read(path).records.size(), 6);
    } else {
        FileLock lock(path, 1000);
        QVERIFY(ScoreFile::write(path, tableOf({QStringLiteral("Bo")})));
    }
    struct stat st {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
    // The mask drops the bits for the type of file and keeps the permissions along with the set-id
    // and sticky bits.
    QCOMPARE(int(st.st_mode & 07777), mode);
}

void TestScoreFile::replacedFileIsOnDiskBeforeItsRename_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments"); // after the file
    QTest::newRow("scores saved") << kScoreWriter << QStringList{"A", "3", "0"};
    // A history kept at a few series' size is trimmed, by a rewrite, every
    // few series.
    QTest::newRow("history trimmed") << kHistoryWriter << QStringList{"A", "30", "2000", "1200"};
}

void TestScoreFile::replacedFileIsOnDiskBeforeItsRename()
{
    // A file is replaced by writing a new one beside it and renaming that
    // over it. Unless the new file's bytes are on disk before the rename, a
    // power cut can leave the name on an empty file: each rename must follow
    // a sync that follows the last write. The helper runs with a library
    // preloaded that logs those calls.
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const QString path = QFileInfo(dir.path()).canonicalFilePath()
                         + (program == kScoreWriter ? QStringLiteral("/scores1.dat") : QStringLiteral("/geschiedenis.csv"));
    QList<QByteArray> calls;
    QVERIFY(watchedCalls(program, path, arguments, calls));
    int replaced = 0;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        // A link counts as well, because a finished file can also be given its name by linking it.
        if (!calls[i].startsWith("rename ") && !calls[i].startsWith("link "))
            continue;
        // What follows the call's name is the path of the new file, the one whose writes and syncs
        // are looked up.
        const QByteArray file = calls[i].sliced(calls[i].indexOf(' ') + 1);
        qsizetype lastWrite = -1;
        qsizetype lastSync = -1;
        // Looks at the calls before this rename alone. With write, sync, write and then rename,
        // the last write is at 2 and the last sync at 1, so the check fails: the second write may
        // not be on disk. Without any sync lastSync stays -1 and fails too.
        for (qsizetype j = 0; j < i; ++j) {
            if (calls[j] == "write " + file)
                lastWrite = j;
            else if (calls[j] == "sync " + file)
                lastSync = j;
        }
        QVERIFY2(lastWrite >= 0, calls[i].constData());
        QVERIFY2(lastSync > lastWrite, calls[i].constData());
        ++replaced;
    }
    // Without this an empty log, for example when the library was not loaded, would pass, because
    // the loop would have nothing to check.
    QVERIFY2(replaced >= 2, calls.join('\n').constData());
}

void TestScoreFile::appendedSeriesIsOnDiskBeforeItIsAcknowledged()
{
    // The child is told a series is saved once its line is appended; a power
    // cut after that must not lose it, so every write to the history is
    // synced before the next series is written, or the writer ends.
    QTemporaryDir dir;
    // The log is compared with this path byte for byte, so links in the temporary folder's path
    // are resolved first.
    const QString path = QFileInfo(dir.path()).canonicalFilePath() + QStringLiteral("/geschiedenis.csv");
    QList<QByteArray> calls;
    // The size limits are far above what five series take, so the history is not trimmed and the
    // writes go to the file itself, not to a replacement.
    QVERIFY(watchedCalls(kHistoryWriter, path, {"A", "5", "1000000", "500000"}, calls));
    const QByteArray file = QFile::encodeName(path);
    int writes = 0;
    // Starts as true so that the first write is allowed. A write clears it and a sync sets it
    // again, so two writes without a sync between them fail at the second.
    bool synced = true;
    for (const QByteArray& call : calls) {
        if (call == "write " + file) {
            QVERIFY2(synced, calls.join('\n').constData());
            synced = false;
            ++writes;
        } else if (call == "sync " + file) {
            synced = true;
        }
    }
    // One write per series: this also catches a line that goes out in pieces, and a log that
    // recorded nothing.
    QCOMPARE(writes, 5);
    // The last series has no following write to reveal a missing sync, so it is checked here.
    QVERIFY2(synced, calls.join('\n').constData());
}

void TestScoreFile::concurrentUpdatesLoseNothing()
{
    // Every insert is the new best: one more than the best in the file. A lost
    // update makes two inserts end up with the same score, so the best score
    // at the end would fall short of the number of inserts. Four writers
    // try the lock over and over, so that one often lets go of it just as
    // another opens its file and a third takes it: a lock that is not on the
    // file everyone sees, or one removed after its release, lets two in at
    // once.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    constexpr int writers = 4;
    constexpr int perProcess = 150;

    QList<QStringList> arguments;
    for (int w = 0; w < writers; ++w) {
        // Each writer uses one letter, A to D, as its name, so the names in the file show which
        // writer made an insert.
        arguments << QStringList{QStringLiteral("add"), path, QString(QChar(char16_t(u'A' + w))),
                                 QString::number(perProcess), QStringLiteral("0"), QStringLiteral("spin")};
    }
    const QString failed = Writers::runTogether(kScoreWriter, arguments);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    ScoreTable table;
    ScoreFile::read(path, table);
    for (int i = 1; i <= 10; ++i) {
        // With 4 x 150 = 600 inserts, each one higher than the last, the list must run from 600
        // down to 591. One lost update would leave 599 at the top.
        QCOMPARE(table.dblScores[i], double(writers * perProcess + 1 - i));
        QVERIFY(table.strNamen[i].size() == 1 && table.strNamen[i][0] >= u'A'
                && table.strNamen[i][0].unicode() < u'A' + writers);
    }
    // The last writer to let go must take the lock file away with it.
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestScoreFile::lockHeldByAnotherProcess()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    QProcess holder;
    holder.start(kScoreWriter, {QStringLiteral("hold"), path});
    // The helper reports once it has the lock; trying any sooner could succeed and prove nothing.
    QVERIFY(holder.waitForReadyRead(10000));

    {
        // A copy that holds the lock too long: say so and go on.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
        // Waits 300 ms at most. The caller then goes on without the lock and has to ask isLocked()
        // or state() to know it.
        FileLock lock(path, 300);
        QVERIFY(!lock.isLocked());
        QCOMPARE(lock.state(), FileLock::State::Busy);
    }

    // A copy that died holding it: its lock is taken over.
    holder.kill();
    QVERIFY(holder.waitForFinished(10000));
    // Makes sure that the kill did leave the lock file behind, so that the next lock really has
    // one to take over.
    QVERIFY(QFile::exists(path + QStringLiteral(".lock")));
    {
        FileLock lock(path);
        QVERIFY(lock.isLocked());
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestScoreFile::lockInUnwritableFolder()
{
    QTemporaryDir dir;
    // A plain file where the folder should be stops the lock file from being made even for root,
    // whom folder permissions would not stop.
    const QString notAFolder = dir.filePath(QStringLiteral("Data"));
    QVERIFY(Fixtures::putFile(notAFolder, "x"));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    FileLock lock(notAFolder + QStringLiteral("/scores1.dat"), 1000);
    QVERIFY(!lock.isLocked());
    // Unusable is kept apart from Busy: here no other process holds the lock, and waiting for one
    // would not help.
    QCOMPARE(lock.state(), FileLock::State::Unusable);
}

void TestScoreFile::lockLeftByAKill_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Killed between making the file and writing its owner.
    QTest::newRow("empty") << QByteArray();
    // The first line is a process number above the highest that Linux gives out, so no running
    // process can have it.
    QTest::newRow("owner long gone") << QByteArray("999999999\ntafix\nelders\n");
    QTest::newRow("unreadable") << QByteArray("\xFF\xFE garbage");
    // This very process, which does not hold it: the file alone is no lock.
    QTest::newRow("owner alive") << QByteArray::number(QCoreApplication::applicationPid()) + "\ntafix\n";
}

void TestScoreFile::lockLeftByAKill()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(Fixtures::putFile(path + QStringLiteral(".lock"), contents));

    // Taken over at once: no waiting at all.
    {
        // A wait of 0 allows no time for a leftover to grow old: the lock must see at once that
        // nobody holds it.
        FileLock lock(path, 0);
        QVERIFY(lock.isLocked());
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".lock")));
}

void TestScoreFile::lockNeverFollowsALink_data()
{
    QTest::addColumn<bool>("targetExists");
    QTest::newRow("link to a file") << true;
    QTest::newRow("link to nowhere") << false;
}

void TestScoreFile::lockNeverFollowsALink()
{
    QFETCH(bool, targetExists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    const QString target = dir.filePath(QStringLiteral("other/file.txt"));
    // The folder is made for both rows. A lock that followed the link to nowhere could then really
    // create the target, which the check on its existence would show.
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    if (targetExists)
        QVERIFY(Fixtures::putFile(target, "mine"));
    QVERIFY(QFile::link(target, path + QStringLiteral(".lock")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    {
        FileLock lock(path, 0);
        QCOMPARE(lock.state(), FileLock::State::Unusable);
    }
    // The link is someone else's and must stay in place, neither removed as a leftover nor
    // replaced by a lock file.
    QCOMPARE(QFileInfo(path + QStringLiteral(".lock")).symLinkTarget(), target);
    QCOMPARE(QFileInfo::exists(target), targetExists);
    if (targetExists)
        QCOMPARE(Fixtures::fileBytes(target), QByteArray("mine"));
}

void TestScoreFile::lockRemovesWhatKilledWritersLeft()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores1.dat"));
    QVERIFY(ScoreFile::write(path, tableOf({"Ann"})));
    // One name with a random six-character ending, as a temporary file has, and two left from the
    // removal of a stale lock, the second from removing the lock on the first.
    const QStringList leftovers{"scores1.dat.Ab12Cd", "scores1.dat.lock.rmlock", "scores1.dat.lock.rmlock.rmlock"};
    for (const QString& name : leftovers)
        QVERIFY(Fixtures::putFile(dir.filePath(name), ""));
    // Not ours, or not files: left alone.
    const QStringList kept{"notes.txt", "scores1.dat.bak", "scores1.dat.XyZ789", "scores1.dat.Qq11Qq"};
    QVERIFY(Fixtures::putFile(dir.filePath(QStringLiteral("notes.txt")), "x"));
    QVERIFY(Fixtures::putFile(dir.filePath(QStringLiteral("scores1.dat.bak")), "x"));
    // This link and the folder below end in six characters, just like the temporary file above, so
    // the name alone would condemn them. What they are has to save them.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("notes.txt")), dir.filePath(QStringLiteral("scores1.dat.XyZ789"))));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scores1.dat.Qq11Qq")));

    {
        FileLock lock(path, 0);
        QVERIFY(lock.isLocked());
    }
    QStringList expected = kept;
    expected << QStringLiteral("scores1.dat");
    expected.sort();
    // Hidden and System also bring in dot files, special files and broken links, so that nothing
    // left in the folder escapes the comparison.
    QStringList actual = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    actual.sort();
    QCOMPARE(actual, expected);
    // The link to this file has a temporary file's name, so a clean-up that followed it would have
    // done its harm here.
    QCOMPARE(Fixtures::fileBytes(dir.filePath(QStringLiteral("notes.txt"))), QByteArray("x"));
}

QTEST_GUILESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
