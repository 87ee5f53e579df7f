// Where the score file lives: beside the program when its folder may be
// written (a build folder), otherwise in the player's own data folder, seeded
// from the shipped first score file, which never overwrites a player's file.
// HOME and XDG_DATA_HOME point into a fresh temporary folder for each test.

#include "Fixtures.h"
#include "FileDamage.h"
#include "TestServices.h"
#include "UserHome.h"

#include "base/Folders.h"
#include "base/StoragePlace.h"
#include "scores/ScoreFile.h"
#include "base/FileLock.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// TAFIX_SOURCE_DIR is joined to the path at compile time, so the fixtures are found whatever
// folder the test runs from. A file that cannot be opened gives an empty array, not a failure.
QByteArray fixture(const char* name)
{
    QFile file(QStringLiteral(TAFIX_SOURCE_DIR "/tests/fixtures/scores/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below a folder with its size and change time, to show that nothing there changed.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    // Hidden and System bring in dot files and broken links, which would otherwise be missed.
    // Links are listed but not entered, because FollowSymlinks is not given.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The time shows a rewrite that leaves the size the same. Folders are entries too, and
        // theirs moves when a file is made or removed inside, so a short-lived file in Data can
        // show up as well.
        entries << QStringLiteral("%1 %2 %3").arg(info.filePath()).arg(info.size())
                       .arg(info.lastModified().toMSecsSinceEpoch());
    }
    // The iterator promises no order, and two snapshots are compared as lists.
    entries.sort();
    return entries;
}

} // namespace

// Qt Test finds the private slots by name: one ending in _data fills the table for its partner,
// which then runs once per row. init and cleanup run around each row, so rows share no home
// folder.
class TestScoreLocation : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void place_data();
    void place();
    void userFolderFollowsTheEnvironment_data();
    void userFolderFollowsTheEnvironment();
    void seededWithTheShippedBytes();
    void playersFileIsNeverReplaced_data();
    void playersFileIsNeverReplaced();
    void noShippedFile();
    void sharedCopyIsNeverWritten();
    void besideTheProgramLeavesTheUserFolderAlone();
    void scoresWindowReadsThePlayersFile();
    void nothingWritable_theWindowListsTheProgramsFile();
    void damagedPlaceBesideTheProgram_data();
    void damagedPlaceBesideTheProgram();
    void failedWriteSendsTheRestOfTheRunToTheUserFolder();

private:
    // A player's score file as the environment of this test places it.
    QString expectedUserFile() const;

    std::unique_ptr<UserHome> m_home;
};

void TestScoreLocation::init()
{
    // A new home for each row means that a score file seeded by one row cannot be taken for the
    // player's own file in the next.
    m_home = std::make_unique<UserHome>();
    QVERIFY(m_home->isValid());
}

void TestScoreLocation::cleanup()
{
    // Ends the old home before the next init. Without this, the assignment there would build the
    // new home first and destroy the old one afterwards.
    m_home.reset();
}

QString TestScoreLocation::expectedUserFile() const
{
    // An empty variable counts as unset. With HOME=/tmp/h and no XDG_DATA_HOME the result is
    // /tmp/h/.local/share/tafix/Data/scores1.dat. The environment is read at each call, so a test
    // may change it first.
    const QString dataHome = qEnvironmentVariableIsEmpty("XDG_DATA_HOME")
        ? qEnvironmentVariable("HOME") + QStringLiteral("/.local/share")
        : qEnvironmentVariable("XDG_DATA_HOME");
    return dataHome + QStringLiteral("/tafix/Data/scores1.dat");
}

void TestScoreLocation::place_data()
{
    QTest::addColumn<Folders::Writable>("writable");
    QTest::addColumn<bool>("installedCopy");
    QTest::addColumn<bool>("inUserFolder");

    QTest::newRow("build folder, found writable") << Folders::Writable::Detect << false << false;
    QTest::newRow("folder said to be writable") << Folders::Writable::Yes << false << false;
    QTest::newRow("folder said to be read-only") << Folders::Writable::No << false << true;
    // Root can write almost anywhere, so trying the folder would not tell an installed copy apart.
    // The marker file has to outweigh what Detect would find.
    QTest::newRow("installed copy, even for root") << Folders::Writable::Detect << true << true;
}

void TestScoreLocation::place()
{
    QFETCH(Folders::Writable, writable);
    QFETCH(bool, installedCopy);
    QFETCH(bool, inUserFolder);

    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    if (installedCopy)
        ts.writeFile(Folders::SharedMarker, "installed\n");
    // Built after the marker is written, so the marker is there whenever Folders looks for it.
    const Folders folders(ts.dir.path(), ts.dir.path(), writable);

    QCOMPARE(folders.isApplicationFolderWritable(), !inUserFolder);
    QCOMPARE(ScoreFile::path(folders), inUserFolder ? expectedUserFile() : ts.path(QStringLiteral("Data/scores1.dat")));
    // Must come after ScoreFile::path, since asking for the path is what creates the seeded copy.
    // When the program's folder is used, the same call must leave no user file behind.
    QCOMPARE(QFileInfo::exists(expectedUserFile()), inUserFolder);
}

void TestScoreLocation::userFolderFollowsTheEnvironment_data()
{
    QTest::addColumn<bool>("xdgDataHomeSet");
    QTest::newRow("XDG_DATA_HOME") << true;
    QTest::newRow("only HOME") << false;
}

void TestScoreLocation::userFolderFollowsTheEnvironment()
{
    QFETCH(bool, xdgDataHomeSet);
    // Changed before expectedUserFile is called, so that the expected path takes the HOME branch
    // as well.
    if (!xdgDataHomeSet)
        qunsetenv("XDG_DATA_HOME");

    TestServices ts;
    const Folders folders(ts.dir.path(), ts.dir.path(), Folders::Writable::No);
    const QString expected = expectedUserFile();
    // Checks the expectation itself: it must lie inside the temporary home and come from the
    // intended variable, otherwise the comparison below could agree on a wrong folder.
    QVERIFY(expected.startsWith(m_home->path() + (xdgDataHomeSet ? "/xdg-data/" : "/.local/share/")));
    QCOMPARE(ScoreFile::path(folders), expected);
}

void TestScoreLocation::seededWithTheShippedBytes()
{
    TestServices ts;
    const QByteArray shipped = fixture("three_records.dat");
    // A missing fixture would come back empty, and the byte comparisons below would then prove
    // little.
    QVERIFY(!shipped.isEmpty());
    ts.writeFile(QStringLiteral("Data/scores1.dat"), shipped);
    const Folders folders(ts.dir.path(), ts.dir.path(), Folders::Writable::No);

    const QString path = ScoreFile::path(folders);
    QCOMPARE(Fixtures::fileBytes(path), shipped);
    // A copy can inherit read-only permissions from its source, but the player's file has to take
    // new scores.
    QVERIFY(QFileInfo(path).isWritable());
    QCOMPARE(Fixtures::fileBytes(ts.path(QStringLiteral("Data/scores1.dat"))), shipped);
}

void TestScoreLocation::playersFileIsNeverReplaced_data()
{
    QTest::addColumn<QByteArray>("playersFile");
    QTest::newRow("ten records") << fixture("ten_records.dat");
    // Existence decides, not size: an empty file is still the player's and gets no seed.
    QTest::newRow("empty file") << QByteArray();
}

void TestScoreLocation::playersFileIsNeverReplaced()
{
    QFETCH(QByteArray, playersFile);

    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    // ScoreFile::path has not run yet, so the folder for the player's file must be made by hand.
    QVERIFY(QDir().mkpath(QFileInfo(expectedUserFile()).path()));
    QFile own(expectedUserFile());
    QVERIFY(own.open(QIODevice::WriteOnly));
    QCOMPARE(own.write(playersFile), playersFile.size());
    own.close();
    const Folders folders(ts.dir.path(), ts.dir.path(), Folders::Writable::No);

    // Asked for again and again, as every window and every series does.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(ScoreFile::path(folders), expectedUserFile());
    QCOMPARE(Fixtures::fileBytes(expectedUserFile()), playersFile);
}

void TestScoreLocation::noShippedFile()
{
    TestServices ts;
    const Folders folders(ts.dir.path(), ts.dir.path(), Folders::Writable::No);

    const QString path = ScoreFile::path(folders);
    QCOMPARE(path, expectedUserFile());
    // With nothing to copy, the path is still returned but no empty file is put there.
    QVERIFY(!QFileInfo::exists(path));
    // The folder is there, so the first series can lock and write its file.
    QVERIFY(QFileInfo(QFileInfo(path).path()).isDir());
    ScoreTable table;
    table.VoegScoreToe(QStringLiteral("Ann"), 7, 1);
    {
        // The inner block releases the lock before the file is read back.
        FileLock lock(path, 1000);
        QVERIFY(lock.isLocked());
        QVERIFY(ScoreFile::write(path, table));
    }
    ScoreTable read;
    ScoreFile::read(path, read);
    // Places count from 1, so the only score is at index 1. It was read into a new table and so
    // came from the disk.
    QCOMPARE(read.strNamen[1], QStringLiteral("Ann"));
}

void TestScoreLocation::sharedCopyIsNeverWritten()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    ts.writeFile(Folders::SharedMarker, "installed\n");
    // Taken before Folders is built, so a trace left by testing the folder for writing would count
    // as a change too.
    const QStringList before = snapshot(ts.dir.path());
    const Folders folders(ts.dir.path(), ts.dir.path());

    // What a series does at its end: lock, read, insert, write.
    const QString path = ScoreFile::path(folders);
    {
        FileLock lock(path, 1000);
        QVERIFY(lock.isLocked());
        // The lock is named after the score file and lies next to it, so choosing the user's path
        // also keeps the lock out of the shared folder.
        QVERIFY(QFileInfo::exists(expectedUserFile() + QStringLiteral(".lock")));
        ScoreTable table;
        ScoreFile::read(path, table);
        table.VoegScoreToe(QStringLiteral("Zoe"), 30, 2);
        QVERIFY(ScoreFile::write(path, table));
    }

    QCOMPARE(snapshot(ts.dir.path()), before);
    ScoreTable read;
    ScoreFile::read(expectedUserFile(), read);
    QCOMPARE(read.strNamen[1], QStringLiteral("Zoe"));
    // Ann comes from the three shipped records. Zoe's 30 goes in above her, which shows that the
    // seed was read and kept, not replaced by a table with Zoe alone.
    QCOMPARE(read.strNamen[2], QStringLiteral("Ann"));
}

void TestScoreLocation::besideTheProgramLeavesTheUserFolderAlone()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    const QString path = ScoreFile::path(ts.services.folders);
    QCOMPARE(path, ts.path(QStringLiteral("Data/scores1.dat")));
    QVERIFY(ScoreFile::write(path, ScoreTable()));
    // Hidden entries are included so that a .local folder would be noticed as well as a score
    // file.
    QCOMPARE(QDir(m_home->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestScoreLocation::scoresWindowReadsThePlayersFile()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    ts.writeFile(Folders::SharedMarker, "installed\n");
    ts.services.folders = Folders(ts.dir.path(), ts.dir.path());

    {
        // The list is filled during construction, so a second window is needed below to see the
        // changed file.
        frmScores1 first(ts.services);
        QVERIFY(first.lstScores->count() > 0);
        QVERIFY(first.lstScores->item(0)->text().startsWith(QStringLiteral("1. Ann ")));
    }
    ScoreTable mine;
    mine.VoegScoreToe(QStringLiteral("Mila"), 9, 1);
    QVERIFY(ScoreFile::write(expectedUserFile(), mine));
    frmScores1 later(ts.services);
    // The program's own file still has Ann first, so Mila can only come from the player's file.
    QVERIFY(later.lstScores->item(0)->text().startsWith(QStringLiteral("1. Mila ")));
}

void TestScoreLocation::nothingWritable_theWindowListsTheProgramsFile()
{
    // An installed copy whose user's folder cannot be made: nothing can be
    // written, but the program's own scores can still be read and listed.
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    ts.writeFile(Folders::SharedMarker, "installed\n");
    ts.services.folders = Folders(ts.dir.path(), ts.dir.path());
    // A plain file where the data folder belongs makes creating folders below it fail, even for
    // root, whom permissions would not stop.
    QFile blocker(m_home->dataHome());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    frmScores1 window(ts.services);
    // The list has a line for each of ten places, though the file holds only three records.
    QCOMPARE(window.lstScores->count(), 10);
    QVERIFY(window.lstScores->item(0)->text().startsWith(QStringLiteral("1. Ann ")));
}

void TestScoreLocation::damagedPlaceBesideTheProgram_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<bool>("seeded"); // the user's file starts as a copy of the program's

    // A missing folder is no damage: it can be made, so the scores stay beside the program.
    QTest::newRow("no Data folder") << "no folder" << false << false;
    // The file cannot be written but can still be read, so its records move along to the user's
    // folder.
    QTest::newRow("read-only score file") << "read-only" << true << true;
    QTest::newRow("folder in the file's place") << "folder" << true << false;
    // A link is not followed even for reading, so the records behind it are not used as a seed.
    QTest::newRow("link at the score file") << "link at file" << true << false;
    // Only the lock is unusable here. The score file itself is sound and is copied.
    QTest::newRow("link at its lock") << "link at lock" << true << true;
    QTest::newRow("Data is a link") << "folder link" << true << false;
    QTest::newRow("lock files left by a kill") << "killed" << false << false;
}

void TestScoreLocation::damagedPlaceBesideTheProgram()
{
    QFETCH(QString, damage);
    QFETCH(bool, inUserFolder);
    QFETCH(bool, seeded);

    TestServices ts;
    const QString beside = ts.path(QStringLiteral("Data/scores1.dat"));
    const QString elsewhere = ts.path(QStringLiteral("elders/scores.dat"));
    // Ten records here against three beside the program: had a link been followed, the bytes would
    // give it away.
    ts.writeFile(QStringLiteral("elders/scores.dat"), fixture("ten_records.dat"));
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    FileDamage damaged(beside, elsewhere);
    QVERIFY(damaged.apply(damage));
    if (damage == QLatin1String("folder link")) // a score file to be found through the link
        QVERIFY(QFile::rename(elsewhere, ts.path(QStringLiteral("elders/scores1.dat"))));
    // Taken after the damage and the renaming, so that only what ScoreFile::path does can make a
    // difference.
    const QStringList before = snapshot(ts.path(QStringLiteral("elders")));

    const QString path = ScoreFile::path(ts.services.folders);
    QCOMPARE(path, inUserFolder ? expectedUserFile() : beside);
    if (inUserFolder)
        QCOMPARE(Fixtures::fileBytes(path), seeded ? fixture("three_records.dat") : QByteArray());
    // Asking for the path already creates Data, before anything is written.
    if (damage == QLatin1String("no folder"))
        QVERIFY(QFileInfo(ts.path(QStringLiteral("Data"))).isDir());
    // Links are left as they are, and so is what they point at.
    QCOMPARE(snapshot(ts.path(QStringLiteral("elders"))), before);
    // Matches "link at file" and "link at lock" but not "folder link", where Data itself is the
    // link.
    if (damage.startsWith(QLatin1String("link")))
        QVERIFY(QFileInfo(damage == QLatin1String("link at file") ? beside : beside + ".lock").isSymLink());
}

void TestScoreLocation::failedWriteSendsTheRestOfTheRunToTheUserFolder()
{
    TestServices ts;
    ts.writeFile(QStringLiteral("Data/scores1.dat"), fixture("three_records.dat"));
    const QString beside = ts.path(QStringLiteral("Data/scores1.dat"));
    QCOMPARE(ScoreFile::path(ts.services.folders), beside);

    StoragePlace::markUnwritable(beside);
    // The same Folders object now gives another answer, so the mark is kept outside it and is
    // looked up at each call.
    QCOMPARE(ScoreFile::path(ts.services.folders), expectedUserFile());
    // The switch seeds the user's file from the one beside the program, so earlier scores are not
    // lost.
    QCOMPARE(Fixtures::fileBytes(expectedUserFile()), fixture("three_records.dat"));
}

// Supplies a main with a QApplication, which the tests that build frmScores1 need for their
// widgets.
QTEST_MAIN(TestScoreLocation)
#include "tst_scorelocation.moc"
