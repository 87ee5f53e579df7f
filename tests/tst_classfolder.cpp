// The class folder: the line format, this PC's writer, the incremental
// reader, the teacher's choice and the sync the game uses, with the damages
// a school's share or sync tool can bring.

#include "Fixtures.h"
#include "FileDamage.h"

#include "history/ClassChoice.h"
#include "history/ClassFolder.h"
#include "history/ClassLine.h"
#include "history/ClassReader.h"
#include "history/ClassSync.h"
#include "history/ClassWriter.h"
#include "history/DiplomaFile.h"
#include "history/HistoryFile.h"
#include "base/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Fixtures::fileBytes;
using Fixtures::putFile;

// The n-th series of a child, n minutes after nine (namesOf() shows "name n").
SeriesRecord series(const QString& name, int n, int level = 1)
{
    // The values follow from n and level alone, so two calls with the same arguments give equal
    // records with the same id. Tests rely on this when they build a series a second time instead
    // of keeping it.
    SeriesRecord record;
    // A step of n is 600 seconds: n = 3 gives 09:30. nameOf() divides by the same 600, so the two
    // must change together.
    record.time = QDateTime(QDate(2027, 1, 4), QTime(9, 0)).addSecs(600 * n);
    record.name = name;
    record.level = level;
    int score = 0;
    for (int i = 0; i < 10; ++i) {
        // One exercise in four is wrong, and n shifts which ones. For n = 1 these are i = 3 and i
        // = 7, so eight are right; for n = 3 they are i = 1, 5 and 9, so seven are right.
        const bool right = (i + n) % 4 != 0;
        // A wrong answer is the product plus one: with n = 1 and i = 3 the record holds 29 for 4 x
        // 7. The times run from 2000 to 2900 ms, so swapped exercises would show in a comparison.
        record.exercises[i] = {i + 1, 7, QString::number(7 * (i + 1) + (right ? 0 : 1)), right, 2000 + 100 * i};
        score += right ? level : 0;
    }
    // Only level 2 has the sum: 7 x (1 + 2 + ... + 10) = 385, always answered rightly here. For n
    // = 2 the score is 8 x 2 + 10 = 26.
    if (level == 2) {
        record.sum = 385;
        record.sumAnswer = QStringLiteral("385");
        record.sumRight = true;
        record.sumMs = 9000;
        score += 10;
    }
    record.score = score;
    return record;
}

// Turns the time back into the n that series() was given: 09:20 is 1200 seconds after nine, and
// 1200 / 600 makes "Sam 2". The level is not shown, so a test that cares about it must check it
// apart.
QString nameOf(const SeriesRecord& record)
{
    const qint64 n = QDateTime(QDate(2027, 1, 4), QTime(9, 0)).secsTo(record.time) / 600;
    return record.name + QLatin1Char(' ') + QString::number(n);
}

// Keeps the order of the entries, so comparing with a list of names checks order and duplicates as
// well as presence.
QStringList namesOf(const QList<ClassLine::Entry>& entries)
{
    QStringList names;
    for (const ClassLine::Entry& entry : entries)
        names << nameOf(entry.record);
    return names;
}

// A class folder with the files of two PCs.
struct Classroom {
    // Removes the whole tree when the Classroom goes out of scope. It is the first member, so it
    // exists before the constructor's body makes the folder in it.
    QTemporaryDir dir;
    // A subfolder and not the temporary folder itself, so that a test can remove the share and
    // make it again while the locks, the history and the other local files beside it stay.
    QString folder() const { return dir.filePath(QStringLiteral("klas")); }
    QString lock(const QString& host) const { return dir.filePath(QStringLiteral("lock-") + host); }
    QString fileOf(const QString& host) const
    {
        // The account is the same for all hosts, so the host alone decides which file is meant.
        return folder() + QLatin1Char('/') + ClassFolder::seriesFileName(host, QStringLiteral("leerling"));
    }
    ClassWriter writer(const QString& host) const
    {
        // A new writer on each call, with nothing remembered from earlier sends. Two calls with
        // the same host give two writers that share one file and one lock.
        return ClassWriter(folder(), ClassFolder::seriesFileName(host, QStringLiteral("leerling")), lock(host));
    }
    Classroom() { QDir().mkpath(folder()); }
};

} // namespace

// Qt Test runs the private slots one by one, and a slot ending in _data fills the rows for the
// slot of the same name without that ending. The class has no fields, so a test hands nothing on
// to the next; those that need a folder build their own Classroom.
class tst_ClassFolder : public QObject {
    Q_OBJECT

private slots:
    void aLineReadsBackAsTheSameSeriesWithTheSameId_data();
    void aLineReadsBackAsTheSameSeriesWithTheSameId();
    void aSeriesReadFromTheHistoryHasTheIdItWasSentWith();
    void aDamagedLineIsNoSeriesAndTheNextStillCounts_data();
    void aDamagedLineIsNoSeriesAndTheNextStillCounts();
    void aClassFileReadsAsAHistory();
    void fileNamesAreTheSameOnEveryFileSystem_data();
    void fileNamesAreTheSameOnEveryFileSystem();

    void theClassFolderComesFromTheFirstThatNamesOne_data();
    void theClassFolderComesFromTheFirstThatNamesOne();

    void aSeriesSentTwiceIsInTheFileOnce();
    void aLineTornWhenTheShareWasCutIsClosedAndItsSeriesSentAgain();
    void aWriterNoticesItsFileChangedByAnotherCopy();
    void aFolderThatCannotBeWrittenIsTold_data();
    void aFolderThatCannotBeWrittenIsTold();

    void everySeriesOfEveryPcIsReadOnceEvenFromACopy();
    void aFileThatGrewIsReadFromWhereItGrew();
    void aFileReplacedByAnOlderCopyIsReadAgain();
    void aTornLastLineIsHeldBackUntilItIsWhole();
    void whatCannotBeReadIsNamedAndTheRestCounts_data();
    void whatCannotBeReadIsNamedAndTheRestCounts();
    void thousandsOfFilesAreReadUpToTheLimit();
    void aMissingFolderIsNoFolderFound();

    void theNewestClassChoiceHolds();
    void aTornClassChoiceIsNoChoice_data();
    void aTornClassChoiceIsNoChoice();

    void localAndSharedSeriesMergeOnce();

    void theSyncSendsWhatTheShareMissedOnceItIsBack();
    void catchingUpSendsTheLocalHistoryOnce();
    void aTeachersChoiceGoesIntoTheFolder();
    void thisPcsDiplomasGoAlongAndAreNeverLost();
};

void tst_ClassFolder::aLineReadsBackAsTheSameSeriesWithTheSameId_data()
{
    QTest::addColumn<SeriesRecord>("record");
    QTest::newRow("easy") << series(QStringLiteral("Lotte"), 1);
    QTest::newRow("hard, with the sum") << series(QStringLiteral("Sam"), 2, 2);
    QTest::newRow("a name a spreadsheet takes for a formula") << series(QStringLiteral("=1+1"), 3);
    QTest::newRow("a name with a quote and a comma") << series(QStringLiteral("Jan \"de\", Vries"), 4);
    // An unknown time is stored as -1 and must come back as -1, not as 0 or as a damaged line.
    SeriesRecord untimed = series(QStringLiteral("Ali"), 5);
    for (SeriesRecord::Exercise& exercise : untimed.exercises)
        exercise.ms = -1;
    QTest::newRow("answer times not known") << untimed;
}

void tst_ClassFolder::aLineReadsBackAsTheSameSeriesWithTheSameId()
{
    QFETCH(SeriesRecord, record);
    const ClassLine::Contents read = ClassLine::read(ClassLine::header() + ClassLine::toLine(record));
    QCOMPARE(read.skipped, 0);
    QCOMPARE(read.entries.size(), 1);
    QCOMPARE(read.entries[0].id, ClassLine::idOf(record));
    // Compared with the stored form of the name, since a name such as "=1+1" may be written
    // differently from how it was typed. Comparing with record.name would demand more than the
    // format promises.
    QCOMPARE(read.entries[0].record.name, HistoryFile::storedName(record.name));
    QCOMPARE(read.entries[0].record.exercises, record.exercises);
    QCOMPARE(read.entries[0].record.score, record.score);
    QCOMPARE(read.entries[0].record.time, record.time);
    // The id of what was read is the id it was written with: sent again from
    // a history, it is the same series.
    QCOMPARE(ClassLine::idOf(read.entries[0].record), read.entries[0].id);
}

void tst_ClassFolder::aSeriesReadFromTheHistoryHasTheIdItWasSentWith()
{
    // The name begins with a plus sign, which a spreadsheet can take for a formula. If the id were
    // taken from a form of the name that the history changes, the two ids would part here.
    const SeriesRecord record = series(QStringLiteral("+31 Lotte"), 7, 2);
    const HistoryFile::Contents history = HistoryFile::readBytes(HistoryFile::header() + HistoryFile::toLine(record));
    QCOMPARE(history.records.size(), 1);
    QCOMPARE(ClassLine::idOf(history.records[0]), ClassLine::idOf(record));
    // The other side of the rule: the same child at the same level, ten minutes later, is another
    // series. Equal ids would make the second one vanish as a duplicate.
    QVERIFY(ClassLine::idOf(series(QStringLiteral("+31 Lotte"), 8, 2)) != ClassLine::idOf(record));
}

void tst_ClassFolder::aDamagedLineIsNoSeriesAndTheNextStillCounts_data()
{
    const QByteArray line = ClassLine::toLine(series(QStringLiteral("Lotte"), 1));
    QTest::addColumn<QByteArray>("damaged");
    // The six bytes taken off reach past the line end into the id, so the exercises are whole and
    // only the id tells that something is missing.
    QTest::newRow("cut in its id") << line.left(line.size() - 6) + "\r\n";
    QTest::newRow("cut in the middle, closed later") << line.left(line.size() / 2) + "\r\n";
    QTest::newRow("a torn line with a mark after it") << line.left(100) + "#\r\n";
    // The number of fields stays the same and each is still well formed, so counting or parsing
    // fields is not enough to turn this line down.
    QTest::newRow("a digit changed") << QByteArray(line).replace(",goed,", ",fout,");
    // Takes off the id and three bytes more, then puts a line end of two bytes back. What is left
    // may look like a history line, but without an id it does not count in a class file.
    QTest::newRow("without its id") << line.left(line.size() - ClassLine::IdLength - 3) + "\r\n";
    QTest::newRow("a spreadsheet's re-save") << QByteArray(line).replace(',', ';');
    // The length is given because the text starts with a zero byte: without the 20, QByteArray
    // would stop there and the row would hold nothing. It counts two raw bytes, sixteen characters
    // and the line end.
    QTest::newRow("junk") << QByteArray("\x00\xff junk, more junk\r\n", 20);
}

void tst_ClassFolder::aDamagedLineIsNoSeriesAndTheNextStillCounts()
{
    QFETCH(QByteArray, damaged);
    const QByteArray next = ClassLine::toLine(series(QStringLiteral("Sam"), 2));
    // The damaged line ends in a line end of its own in all the rows. A row without one would run
    // into Sam's line and spoil that too, which is the torn end tested elsewhere.
    const ClassLine::Contents read = ClassLine::read(ClassLine::header() + damaged + next);
    // Exactly one: the damage is neither passed over in silence nor counted twice.
    QCOMPARE(read.skipped, 1);
    QCOMPARE(namesOf(read.entries), QStringList{QStringLiteral("Sam 2")});
}

void tst_ClassFolder::aClassFileReadsAsAHistory()
{
    // The class file goes unchanged through the history's reader. Nothing may be skipped, so a
    // change to the header or the columns of ClassLine must stay readable for HistoryFile.
    const QByteArray bytes = ClassLine::header() + ClassLine::toLine(series(QStringLiteral("Lotte"), 1))
                             + ClassLine::toLine(series(QStringLiteral("Lotte"), 2, 2));
    const HistoryFile::Contents history = HistoryFile::readBytes(bytes, QStringLiteral("Lotte"));
    QCOMPARE(history.skipped, 0);
    QCOMPARE(history.records.size(), 2);
    // The second line written was the hard one, so this checks both that the order is kept and
    // that the level survives the other reader.
    QCOMPARE(history.records[1].level, 2);
}

void tst_ClassFolder::fileNamesAreTheSameOnEveryFileSystem_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("plain") << "pc01" << "leerling" << "tafix-reeksen_leerling@pc01.csv";
    // The host is put in small letters and the account keeps its capitals, so a PC that reports
    // its name in another case still finds its own file.
    QTest::newRow("host in capitals") << "PC-Lokaal3" << "Jan.Peeters" << "tafix-reeksen_Jan.Peeters@pc-lokaal3.csv";
    // Each refused sign becomes one underscore: the space gives "an_na", and the backslash, slash,
    // star and question mark after it give four more.
    QTest::newRow("signs a share refuses") << "pc:1" << "an na\\/*?" << "tafix-reeksen_an_na____@pc_1.csv";
    // An empty host and an account of only dots both fall back to "onbekend", so neither part of
    // the name is left empty or can point to a parent folder.
    QTest::newRow("nothing known") << "" << ".." << "tafix-reeksen_onbekend@onbekend.csv";
}

void tst_ClassFolder::fileNamesAreTheSameOnEveryFileSystem()
{
    QFETCH(QString, host);
    QFETCH(QString, account);
    QFETCH(QString, fileName);
    QCOMPARE(ClassFolder::seriesFileName(host, account), fileName);
    // The reader has only the name to go by when it sorts the folder's files, so what
    // seriesFileName() makes must be known again by kindOf(), and a choice file must not pass for
    // a series file.
    QCOMPARE(ClassFolder::kindOf(fileName), ClassFolder::Kind::Series);
    QCOMPARE(ClassFolder::kindOf(ClassFolder::choiceFileName(host, account)), ClassFolder::Kind::Choice);
}

void tst_ClassFolder::theClassFolderComesFromTheFirstThatNamesOne_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("source");
    // The first item is the program's own name, as in the argument list Qt hands to an
    // application.
    const QStringList plain{"tafix"};
    const QStringList given{"tafix", "--klasmap", "/school/4B"};
    QTest::newRow("none") << plain << "" << "" << "" << "" << int(ClassFolder::Source::None);
    QTest::newRow("the administrator's") << plain << "" << "" << "/srv/4A" << "/srv/4A"
                                         << int(ClassFolder::Source::System);
    QTest::newRow("the user's before the administrator's")
        << plain << "" << "/home/juf/klas" << "/srv/4A" << "/home/juf/klas" << int(ClassFolder::Source::User);
    QTest::newRow("TAFIX_KLASMAP before both") << plain << "/tmp/klas" << "/home/juf/klas" << "/srv/4A"
                                               << "/tmp/klas" << int(ClassFolder::Source::Given);
    // The argument and the environment variable both count as Given, so only the folder shows
    // which of the two won.
    QTest::newRow("--klasmap before TAFIX_KLASMAP") << given << "/tmp/klas" << "" << "" << "/school/4B"
                                                    << int(ClassFolder::Source::Given);
    QTest::newRow("--klasmap=DIR") << QStringList{"tafix", "--klasmap=/school/5"} << "" << "" << "/srv/4A"
                                   << "/school/5" << int(ClassFolder::Source::Given);
}

void tst_ClassFolder::theClassFolderComesFromTheFirstThatNamesOne()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, environment);
    QFETCH(QString, user);
    QFETCH(QString, system);
    QFETCH(QString, folder);
    QFETCH(int, source);
    QTemporaryDir dir;
    // Both settings files lie in the temporary folder, so the settings of the PC that runs the
    // tests are neither read nor changed.
    Settings userSettings(dir.filePath(QStringLiteral("user/tafix.conf")));
    Settings systemSettings(dir.filePath(QStringLiteral("etc/tafix.conf")));
    QDir().mkpath(dir.filePath(QStringLiteral("user")));
    QDir().mkpath(dir.filePath(QStringLiteral("etc")));
    if (!user.isEmpty())
        QVERIFY(userSettings.setValue(QString(ClassFolder::SettingKey), user));
    // As an administrator writes it by hand, without a section.
    if (!system.isEmpty())
        QVERIFY(putFile(dir.filePath(QStringLiteral("etc/tafix.conf")), "klasmap=" + system.toUtf8() + "\n"));
    // Set even when the row leaves it empty, so on Unix those rows also check that an empty
    // variable does not count as a choice of folder.
    qputenv("TAFIX_KLASMAP", environment.toUtf8());
    const ClassFolder::Choice choice = ClassFolder::chosen(ClassFolder::given(arguments), userSettings, &systemSettings);
    // Taken away before the comparisons, because a failing QCOMPARE leaves the function at once
    // and the variable would then reach the next rows and tests.
    qunsetenv("TAFIX_KLASMAP");
    QCOMPARE(choice.folder, folder);
    QCOMPARE(int(choice.source), source);
}

void tst_ClassFolder::aSeriesSentTwiceIsInTheFileOnce()
{
    Classroom room;
    ClassWriter writer = room.writer(QStringLiteral("pc1"));
    const QList<SeriesRecord> first{series(QStringLiteral("Lotte"), 1), series(QStringLiteral("Lotte"), 2)};
    QCOMPARE(writer.send(first), ClassWriter::Outcome::Sent);
    // The list overlaps with the first one, and only Sam's series is new. The caller may thus hand
    // over everything it has and leave it to the writer to find what the file lacks.
    QCOMPARE(writer.send(first + QList{series(QStringLiteral("Sam"), 3)}), ClassWriter::Outcome::Sent);
    // A writer that starts afresh (the next start of the game) knows what the file holds.
    ClassWriter again = room.writer(QStringLiteral("pc1"));
    // Sent means that the file holds the series, not that something was written: here there is
    // nothing to add.
    QCOMPARE(again.send(first), ClassWriter::Outcome::Sent);
    const ClassLine::Contents read = ClassLine::read(fileBytes(room.fileOf(QStringLiteral("pc1"))));
    QCOMPARE(namesOf(read.entries), (QStringList{"Lotte 1", "Lotte 2", "Sam 3"}));
    QCOMPARE(read.skipped, 0);
    QVERIFY(fileBytes(room.fileOf(QStringLiteral("pc1"))).startsWith(ClassLine::header()));
}

void tst_ClassFolder::aLineTornWhenTheShareWasCutIsClosedAndItsSeriesSentAgain()
{
    Classroom room;
    const QString file = room.fileOf(QStringLiteral("pc1"));
    const QByteArray whole = ClassLine::toLine(series(QStringLiteral("Lotte"), 1));
    // Twenty bytes short, so the file ends within Lotte's line and without a line end. A line
    // simply added after it would be glued to the remains, and both would be lost.
    QVERIFY(putFile(file, ClassLine::header() + whole.left(whole.size() - 20)));
    ClassWriter writer = room.writer(QStringLiteral("pc1"));
    QCOMPARE(writer.send({series(QStringLiteral("Lotte"), 1), series(QStringLiteral("Sam"), 2)}),
             ClassWriter::Outcome::Sent);
    const ClassLine::Contents read = ClassLine::read(fileBytes(file));
    QCOMPARE(namesOf(read.entries), (QStringList{"Lotte 1", "Sam 2"}));
    // The remains stay in the file as one unreadable line. The writer closes them and adds the
    // series anew; it does not cut back what is there.
    QCOMPARE(read.skipped, 1);
}

void tst_ClassFolder::aWriterNoticesItsFileChangedByAnotherCopy()
{
    Classroom room;
    ClassWriter one = room.writer(QStringLiteral("pc1"));
    // A second writer on the same file with the same lock, as when the game runs twice on a PC.
    // Neither is told what the other writes.
    ClassWriter other = room.writer(QStringLiteral("pc1"));
    QCOMPARE(one.send({series(QStringLiteral("Lotte"), 1)}), ClassWriter::Outcome::Sent);
    QCOMPARE(other.send({series(QStringLiteral("Lotte"), 1), series(QStringLiteral("Sam"), 2)}),
             ClassWriter::Outcome::Sent);
    // The first writer itself sent only Lotte 1. If it trusted that memory instead of looking at
    // the file again, Sam 2 would be added a second time.
    QCOMPARE(one.send({series(QStringLiteral("Sam"), 2), series(QStringLiteral("Ali"), 3)}),
             ClassWriter::Outcome::Sent);
    QCOMPARE(namesOf(ClassLine::read(fileBytes(room.fileOf(QStringLiteral("pc1")))).entries),
             (QStringList{"Lotte 1", "Sam 2", "Ali 3"}));
}

void tst_ClassFolder::aFolderThatCannotBeWrittenIsTold_data()
{
    QTest::addColumn<QString>("damage");
    // The outcome is kept as an int, which Qt Test can store in a column and print on failure
    // without the enum being registered.
    QTest::addColumn<int>("outcome");
    // NoFolder is for a path that holds no folder, Unwritable for a folder or file that refuses,
    // and Failed for a write that starts but cannot be finished.
    QTest::newRow("no folder") << "no folder" << int(ClassWriter::Outcome::NoFolder);
    QTest::newRow("a file at the folder") << "file at folder" << int(ClassWriter::Outcome::NoFolder);
    QTest::newRow("read-only folder") << "read-only folder" << int(ClassWriter::Outcome::Unwritable);
    QTest::newRow("a folder at the file") << "folder" << int(ClassWriter::Outcome::Unwritable);
    QTest::newRow("a FIFO at the file") << "FIFO" << int(ClassWriter::Outcome::Unwritable);
    QTest::newRow("a link at the file") << "link at file" << int(ClassWriter::Outcome::Unwritable);
    QTest::newRow("a full disk") << "disk full" << int(ClassWriter::Outcome::Failed);
}

void tst_ClassFolder::aFolderThatCannotBeWrittenIsTold()
{
    QFETCH(QString, damage);
    QFETCH(int, outcome);
    Classroom room;
    const QString file = room.fileOf(QStringLiteral("pc1"));
    const QString elsewhere = room.dir.filePath(QStringLiteral("elsewhere.csv"));
    // Bytes outside the class folder that must stay as they are. With a link at the file's place,
    // a writer that followed it would change them.
    QVERIFY(putFile(elsewhere, "not ours\n"));
    FileDamage fault(file, elsewhere);
    QVERIFY(fault.apply(damage));
    ClassWriter writer = room.writer(QStringLiteral("pc1"));
    QCOMPARE(int(writer.send({series(QStringLiteral("Lotte"), 1)})), outcome);
    QCOMPARE(fileBytes(elsewhere), QByteArray("not ours\n"));
    fault.release();
    // Once the share is back, what was not sent goes.
    if (damage != QLatin1String("folder") && damage != QLatin1String("FIFO") && damage != QLatin1String("link at file")
        && damage != QLatin1String("file at folder")) {
        // Reached by the missing folder, the read-only folder and the full disk. The first needs
        // its folder made again; for the others this changes nothing.
        QDir().mkpath(room.folder());
        // The same writer as before, on purpose: a failed send must not leave Lotte 1 marked as
        // sent, or this call would report Sent with nothing in the file.
        QCOMPARE(writer.send({series(QStringLiteral("Lotte"), 1)}), ClassWriter::Outcome::Sent);
        QCOMPARE(ClassLine::read(fileBytes(file)).entries.size(), 1);
    }
}

void tst_ClassFolder::everySeriesOfEveryPcIsReadOnceEvenFromACopy()
{
    Classroom room;
    QCOMPARE(room.writer(QStringLiteral("pc1")).send({series("Lotte", 1), series("Lotte", 2)}),
             ClassWriter::Outcome::Sent);
    QCOMPARE(room.writer(QStringLiteral("pc2")).send({series("Lotte", 3), series("Sam", 4)}),
             ClassWriter::Outcome::Sent);
    // A sync tool's copy of a file, and another PC that sent one of pc1's series again.
    QVERIFY(QFile::copy(room.fileOf("pc1"), room.folder() + "/tafix-reeksen_leerling@pc1.sync-conflict-1.csv"));
    // The series has the same time, name and answers as the one from pc1 and so the same id. Ids,
    // not files or hosts, decide what is a duplicate.
    QCOMPARE(room.writer(QStringLiteral("pc3")).send({series("Lotte", 2)}), ClassWriter::Outcome::Sent);
    QVERIFY(putFile(room.folder() + "/notes.txt", "the teacher's own file\n"));
    ClassReader reader(room.folder());
    QVERIFY(reader.refresh());
    QCOMPARE(namesOf(reader.entries()), (QStringList{"Lotte 1", "Lotte 2", "Lotte 3", "Sam 4"}));
    // The files of the three PCs and the sync tool's copy. The notes are not counted and not
    // reported as a problem either. Their seven lines make four entries.
    QCOMPARE(reader.report().files, 4);
    QVERIFY(reader.report().problems.isEmpty());
    // Nothing changed in between, so refresh() returns false, which lets a caller skip redrawing.
    QVERIFY(!reader.refresh());
}

void tst_ClassFolder::aFileThatGrewIsReadFromWhereItGrew()
{
    Classroom room;
    ClassWriter writer = room.writer(QStringLiteral("pc1"));
    QCOMPARE(writer.send({series("Lotte", 1)}), ClassWriter::Outcome::Sent);
    ClassReader reader(room.folder());
    reader.refresh();
    QCOMPARE(reader.entries().size(), 1);
    // The part already read is not read again: a change to it (here its first
    // series made unreadable in place) goes unseen while the file only grows.
    QByteArray bytes = fileBytes(room.fileOf("pc1"));
    // One letter is replaced by another, so the file keeps its length and the place up to which
    // the reader has read stays right.
    const qsizetype at = bytes.indexOf("Lotte");
    bytes[at] = 'X';
    QVERIFY(putFile(room.fileOf("pc1"), bytes));
    QCOMPARE(writer.send({series("Sam", 2)}), ClassWriter::Outcome::Sent);
    QVERIFY(reader.refresh());
    QCOMPARE(namesOf(reader.entries()), (QStringList{"Lotte 1", "Sam 2"}));
    // Had the reader begun again at the top, the changed line would no longer fit its id and would
    // be counted here.
    QCOMPARE(reader.report().skippedLines, 0);
}

void tst_ClassFolder::aFileReplacedByAnOlderCopyIsReadAgain()
{
    Classroom room;
    ClassWriter writer = room.writer(QStringLiteral("pc1"));
    QCOMPARE(writer.send({series("Lotte", 1)}), ClassWriter::Outcome::Sent);
    // Kept after the first send, so it holds the header and Lotte 1 only.
    const QByteArray older = fileBytes(room.fileOf("pc1"));
    QCOMPARE(writer.send({series("Sam", 2), series("Ali", 3)}), ClassWriter::Outcome::Sent);
    ClassReader reader(room.folder());
    reader.refresh();
    QCOMPARE(reader.entries().size(), 3);
    // Two lines where the reader has seen three: the beginning is the same, but the rest is not a
    // continuation of what was read.
    QVERIFY(putFile(room.fileOf("pc1"), older + ClassLine::toLine(series("Mo", 4))));
    QVERIFY(reader.refresh());
    // Sam 2 and Ali 3 are gone from the entries too. Reading a file again replaces what it gave
    // before and does not add to it.
    QCOMPARE(namesOf(reader.entries()), (QStringList{"Lotte 1", "Mo 4"}));
    // The writer, too, sees its file is not as it left it, and sends again what it lacks.
    QCOMPARE(writer.send({series("Sam", 2), series("Ali", 3)}), ClassWriter::Outcome::Sent);
    reader.refresh();
    // Lotte 1 and Mo 4 from the replaced file, with Sam 2 and Ali 3 sent anew.
    QCOMPARE(reader.entries().size(), 4);
}

void tst_ClassFolder::aTornLastLineIsHeldBackUntilItIsWhole()
{
    Classroom room;
    const QByteArray line = ClassLine::toLine(series("Lotte", 1));
    QVERIFY(putFile(room.fileOf("pc1"), ClassLine::header() + line.left(50)));
    ClassReader reader(room.folder());
    reader.refresh();
    QVERIFY(reader.entries().isEmpty());
    // A last line without a line end may still be on its way, so it is neither an entry nor a
    // skipped line yet. Counting it as damage would raise an alarm at an ordinary half-finished
    // sync.
    QCOMPARE(reader.report().skippedLines, 0);
    // The rest is added with a plain file and not with a ClassWriter, which would close the torn
    // line first and so never complete it.
    QFile file(room.fileOf("pc1"));
    QVERIFY(file.open(QIODevice::Append));
    file.write(line.mid(50));
    // Closing writes out what QFile still holds in its buffer; before that the reader could find
    // only part of the line.
    file.close();
    QVERIFY(reader.refresh());
    QCOMPARE(namesOf(reader.entries()), QStringList{"Lotte 1"});
}

void tst_ClassFolder::whatCannotBeReadIsNamedAndTheRestCounts_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("trouble");
    QTest::newRow("a link") << "link at file" << int(ClassReader::Trouble::NotAFile);
    QTest::newRow("a FIFO") << "FIFO" << int(ClassReader::Trouble::NotAFile);
    QTest::newRow("a folder") << "folder" << int(ClassReader::Trouble::NotAFile);
    QTest::newRow("50 MB of junk") << "junk" << int(ClassReader::Trouble::NotOurs);
    QTest::newRow("a class file past its size") << "too big" << int(ClassReader::Trouble::TooBig);
}

void tst_ClassFolder::whatCannotBeReadIsNamedAndTheRestCounts()
{
    QFETCH(QString, damage);
    QFETCH(int, trouble);
    Classroom room;
    QCOMPARE(room.writer(QStringLiteral("pc1")).send({series("Lotte", 1)}), ClassWriter::Outcome::Sent);
    const QString bad = room.fileOf(QStringLiteral("pc2"));
    const QString target = room.fileOf(QStringLiteral("pc1"));
    if (damage == QLatin1String("junk")) {
        // Has the name of a series file but no header, so it is told apart by its content and not
        // by its size.
        QVERIFY(putFile(bad, QByteArray(50 * 1024 * 1024, '\x7f')));
    } else if (damage == QLatin1String("too big")) {
        QByteArray big = ClassLine::header();
        const QByteArray junkLine = QByteArray(1000, 'x') + "\r\n";
        // Grows to at least 1 MB past the limit. It begins with a proper header, so unlike the
        // junk it is one of ours and only its size is the trouble.
        while (big.size() < ClassFolder::MaxFileBytes + 1024 * 1024)
            big += junkLine;
        QVERIFY(putFile(bad, big + ClassLine::toLine(series("Sam", 2))));
    } else {
        // This object is gone before the reader starts, so the link, FIFO or folder it puts down
        // has to remain after it; otherwise no problem would be found below.
        FileDamage fault(bad, target);
        QVERIFY(fault.apply(damage));
    }
    ClassReader reader(room.folder());
    reader.refresh();
    QCOMPARE(reader.report().problems.size(), 1);
    QCOMPARE(reader.report().problems[0].name, ClassFolder::seriesFileName("pc2", "leerling"));
    QCOMPARE(int(reader.report().problems[0].trouble), trouble);
    // At least one, because the point is that pc1's file still counts. Whether anything of the bad
    // file counts as well is left open.
    QVERIFY(reader.entries().size() >= 1);
    QCOMPARE(reader.entries()[0].record.name, QStringLiteral("Lotte"));
}

void tst_ClassFolder::thousandsOfFilesAreReadUpToTheLimit()
{
    Classroom room;
    const QByteArray one = ClassLine::header() + ClassLine::toLine(series("Lotte", 1));
    // Files with other names must not use up the limit: if they did, fewer than MaxFiles series
    // files would be read.
    for (int i = 0; i < 3000; ++i)
        QVERIFY(putFile(room.folder() + QStringLiteral("/other-%1.txt").arg(i), "x"));
    // Five files too many, with numbers padded to five digits (pc00007), so that the order by name
    // is the order by number. All have the same bytes, which is why one entry comes out of them.
    for (int i = 0; i < ClassFolder::MaxFiles + 5; ++i)
        QVERIFY(putFile(room.fileOf(QStringLiteral("pc%1").arg(i, 5, 10, QLatin1Char('0'))), one));
    ClassReader reader(room.folder());
    reader.refresh();
    QCOMPARE(reader.report().files, ClassFolder::MaxFiles);
    QCOMPARE(reader.entries().size(), 1);
    QCOMPARE(reader.report().problems.size(), 1);
    QCOMPARE(int(reader.report().problems[0].trouble), int(ClassReader::Trouble::TooMany));
    // For TooMany the name field holds how many files were left out, not a file name: one problem
    // for all five together.
    QCOMPARE(reader.report().problems[0].name, QStringLiteral("5"));
}

void tst_ClassFolder::aMissingFolderIsNoFolderFound()
{
    ClassReader reader(QStringLiteral("/nonexistent/klas"));
    reader.refresh();
    // A missing folder is told apart from an empty one; both have no entries, so the caller must
    // look at this flag.
    QVERIFY(!reader.report().folderFound);
    QVERIFY(reader.entries().isEmpty());
}

void tst_ClassFolder::theNewestClassChoiceHolds()
{
    Classroom room;
    const ClassChoice older{QDateTime(QDate(2027, 1, 4), QTime(8, 0), Qt::UTC), {2, 3}, true};
    const ClassChoice newer{QDateTime(QDate(2027, 1, 5), QTime(8, 0), Qt::UTC), {7, 8, 9}, false};
    // The newer choice is written first and under the later name. Neither the last file written
    // nor the first or last by pure chance of listing should win: the time inside the choice
    // decides.
    QCOMPARE(ClassWriter::writeChoice(room.folder(), ClassFolder::choiceFileName("pc2", "juf"), newer),
             ClassWriter::Outcome::Sent);
    QCOMPARE(ClassWriter::writeChoice(room.folder(), ClassFolder::choiceFileName("pc1", "juf"), older),
             ClassWriter::Outcome::Sent);
    ClassReader reader(room.folder());
    QVERIFY(reader.refresh());
    QVERIFY(reader.choice());
    // The pointer-like access is allowed only because the QVERIFY above leaves the test when there
    // is no choice.
    QCOMPARE(*reader.choice(), newer);
    // The missing folder is reported and not made, so a share that is gone is not replaced by a
    // local folder with its name.
    QCOMPARE(ClassWriter::writeChoice(room.folder() + "/missing", "x", newer), ClassWriter::Outcome::NoFolder);
}

void tst_ClassFolder::aTornClassChoiceIsNoChoice_data()
{
    const QByteArray whole = ClassChoice{QDateTime(QDate(2027, 1, 4), QTime(8, 0), Qt::UTC), {2, 3}, true}.toText();
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isChoice");
    QTest::newRow("whole") << whole << true;
    // The loss is at the end, after the tables may already have been read, so a reader that took
    // what it found first would accept it.
    QTest::newRow("cut short") << whole.left(whole.size() - 5) << false;
    QTest::newRow("without tables") << QByteArray(whole).replace("tafels=2 3", "tafels=") << false;
    // One table out of range spoils the whole choice; it is not reduced to the 2 that is fine.
    QTest::newRow("a table past 10") << QByteArray(whole).replace("tafels=2 3", "tafels=2 13") << false;
    QTest::newRow("not ours") << QByteArray("[General]\ntafels=2\n") << false;
}

void tst_ClassFolder::aTornClassChoiceIsNoChoice()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isChoice);
    QCOMPARE(ClassChoice::fromText(text).has_value(), isChoice);
}

void tst_ClassFolder::localAndSharedSeriesMergeOnce()
{
    // The local list is out of order and shares Lotte 1 with the folder: four series go in, three
    // come out, ordered by time.
    const QList<SeriesRecord> local{series("Lotte", 3), series("Lotte", 1)};
    const QList<ClassLine::Entry> shared{{ClassLine::idOf(series("Lotte", 1)), series("Lotte", 1)},
                                         {ClassLine::idOf(series("Lotte", 2)), series("Lotte", 2)}};
    const QList<SeriesRecord> all = ClassLine::merged(local, shared);
    QCOMPARE(all.size(), 3);
    QCOMPARE(all[0].time, series("Lotte", 1).time);
    QCOMPARE(all[2].time, series("Lotte", 3).time);
}

void tst_ClassFolder::theSyncSendsWhatTheShareMissedOnceItIsBack()
{
    Classroom room;
    // The share is away before the sync starts, so both sends below fail and have to be
    // remembered.
    QVERIFY(QDir(room.folder()).removeRecursively());
    ClassSync sync(ClassSync::Place{room.folder(), ClassFolder::seriesFileName("pc1", "leerling"),
                                    ClassFolder::choiceFileName("pc1", "leerling"), room.lock("pc1"), QString()});
    QSignalSpy unreachable(&sync, &ClassSync::unreachable);
    sync.send(series("Lotte", 1));
    QVERIFY(sync.waitUntilIdle(5000));
    sync.send(series("Lotte", 2));
    QVERIFY(sync.waitUntilIdle(5000));
    // Two sends failed but the signal came once, so a child is not told again after each series.
    // QTRY_COMPARE keeps the event loop running while it waits, for a signal that arrives later.
    QTRY_COMPARE(unreachable.count(), 1);
    QVERIFY(!sync.snapshot()->report.folderFound);
    QVERIFY(QDir().mkpath(room.folder()));
    // Sending Sam 3 is what makes the sync try again; the two missed series go along with it.
    sync.send(series("Sam", 3));
    QVERIFY(sync.waitUntilIdle(5000));
    QCOMPARE(namesOf(sync.snapshot()->entries), (QStringList{"Lotte 1", "Lotte 2", "Sam 3"}));
    QCOMPARE(unreachable.count(), 1);
}

void tst_ClassFolder::catchingUpSendsTheLocalHistoryOnce()
{
    Classroom room;
    const QString history = room.dir.filePath(QStringLiteral("geschiedenis.csv"));
    QVERIFY(HistoryFile::append(history, series("Lotte", 1)));
    QVERIFY(HistoryFile::append(history, series("Sam", 2)));
    const ClassSync::Place place{room.folder(), ClassFolder::seriesFileName("pc1", "leerling"),
                                 ClassFolder::choiceFileName("pc1", "leerling"), room.lock("pc1"), history};
    // Two starts of the game with the same history. The second finds both series in the folder and
    // must add nothing.
    for (int start = 0; start < 2; ++start) {
        ClassSync sync(place);
        QSignalSpy updated(&sync, &ClassSync::updated);
        sync.catchUp();
        QVERIFY(sync.waitUntilIdle(5000));
        QCOMPARE(namesOf(sync.snapshot()->entries), (QStringList{"Lotte 1", "Sam 2"}));
        // The spy is new in each round, so the second start also reports once, although it had
        // nothing to send: its snapshot was still empty.
        QTRY_COMPARE(updated.count(), 1);
    }
    // Counted in the file itself, since the snapshot drops duplicates by id and would hide lines
    // written twice.
    QCOMPARE(ClassLine::read(fileBytes(room.fileOf("pc1"))).entries.size(), 2);
}

void tst_ClassFolder::aTeachersChoiceGoesIntoTheFolder()
{
    Classroom room;
    ClassSync sync(ClassSync::placeFor(room.folder(), room.dir.filePath(QStringLiteral("geschiedenis.csv"))));
    QSignalSpy chosen(&sync, &ClassSync::chosen);
    const ClassChoice choice{QDateTime(QDate(2027, 1, 4), QTime(8, 0), Qt::UTC), {6, 7, 8}, true};
    sync.choose(choice);
    QVERIFY(sync.waitUntilIdle(5000));
    QTRY_COMPARE(chosen.count(), 1);
    // The signal's first argument tells whether the choice was written.
    QCOMPARE(chosen[0][0].toBool(), true);
    QCOMPARE(sync.snapshot()->choice, std::optional<ClassChoice>(choice));
    QVERIFY(QFile::exists(room.folder() + QLatin1Char('/')
                          + ClassFolder::choiceFileName(ClassFolder::thisHost(), ClassFolder::thisAccount())));
}

void tst_ClassFolder::thisPcsDiplomasGoAlongAndAreNeverLost()
{
    Classroom room;
    const QString history = room.dir.filePath(QStringLiteral("geschiedenis.csv"));
    const ClassSync::Place place = ClassSync::placeFor(room.folder(), history);
    const QString copy = room.folder() + QLatin1Char('/') + place.diplomaName;
    QVERIFY(place.diplomaName.startsWith(QStringLiteral("tafix-diplomas_")));
    QCOMPARE(ClassFolder::kindOf(place.diplomaName), ClassFolder::Kind::Diplomas);
    // placeFor() puts the diplomas next to the history it was given, so the two local files stay
    // together.
    QCOMPARE(place.diplomaPath, room.dir.filePath(QStringLiteral("tafeldiplomas.csv")));
    const Diploma lotte{QStringLiteral("Lotte"), 7, QDate(2027, 1, 4)};
    const Diploma sam{QStringLiteral("Sam"), 3, QDate(2027, 1, 5)};
    {
        // A PC without a diploma makes no file of them.
        ClassSync none(place);
        // The series does reach the folder, so the missing diploma file comes from having no
        // diplomas and not from a send that failed.
        none.send(series("Sam", 0));
        QVERIFY(none.waitUntilIdle(5000));
        QVERIFY(!QFile::exists(copy));
    }
    QVERIFY(DiplomaFile::add(place.diplomaPath, {lotte}));
    // The share is gone when Lotte's diploma is earned: it goes with the next series.
    QVERIFY(QDir(room.folder()).removeRecursively());
    ClassSync sync(place);
    QSignalSpy unreachable(&sync, &ClassSync::unreachable);
    sync.send(series("Lotte", 1));
    QVERIFY(sync.waitUntilIdle(5000));
    QTRY_COMPARE(unreachable.count(), 1);
    QVERIFY(QDir().mkpath(room.folder()));
    sync.send(series("Lotte", 2));
    QVERIFY(sync.waitUntilIdle(5000));
    QCOMPARE(sync.snapshot()->diplomas, QList<Diploma>{lotte});
    // Compared byte for byte: one header and one line, with nothing left of the failed attempt.
    QCOMPARE(fileBytes(copy), DiplomaFile::header() + DiplomaFile::toLine(lotte));
    // A copy that holds it already is left alone: a sync tool has nothing to carry.
    const auto inodeOf = [](const QString& path) {
        struct stat st {};
        // Gives 0 when the file cannot be read. A file written anew and renamed into place gets
        // another inode, which shows a rewrite even when the clock is too coarse for the
        // modification time to differ.
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? qulonglong(st.st_ino) : 0;
    };
    const QDateTime written = QFileInfo(copy).lastModified();
    const qulonglong inode = inodeOf(copy);
    sync.send(series("Lotte", 3));
    QVERIFY(sync.waitUntilIdle(5000));
    QCOMPARE(inodeOf(copy), inode);
    QCOMPARE(QFileInfo(copy).lastModified(), written);
    // The local file lost (or unreadable for a moment): the folder keeps the
    // diploma, and a new one joins it.
    QVERIFY(QFile::remove(place.diplomaPath));
    // The local file now holds Sam's diploma only. Copying it over the shared one would wipe out
    // Lotte's, so the sync has to join the two.
    QVERIFY(DiplomaFile::add(place.diplomaPath, {sam}));
    sync.send(series("Sam", 4));
    QVERIFY(sync.waitUntilIdle(5000));
    QCOMPARE(sync.snapshot()->diplomas, (QList<Diploma>{lotte, sam}));
    QCOMPARE(unreachable.count(), 1);
}

// Gives the tests an application object without a screen, enough for the signals and the event
// loop. The .moc file is included below because the Q_OBJECT class is declared in this source file
// and not in a header.
QTEST_GUILESS_MAIN(tst_ClassFolder)
#include "tst_classfolder.moc"
