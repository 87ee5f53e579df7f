// A child plays series after series while the score folder is damaged: each
// score lands in a valid top 10 on disk, beside the program or in the user's
// own folder, or a message box says that it could not be saved. Links in the
// way are left alone, and the game never saves without the lock.
// HOME and XDG_DATA_HOME point into a fresh temporary folder for each test.

#include "Fixtures.h"
#include "GameDriver.h"
#include "FileDamage.h"
#include "TestServices.h"
#include "UserHome.h"

#include "base/Algemeen.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "history/HistoryFile.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString kScoreFile = QStringLiteral("Data/scores1.dat");
const QString kNotSaved = QStringLiteral("Je score kon niet bewaard worden.");
// How long the game goes on trying when another copy holds the lock, as the
// README promises.
constexpr int kRetriesForMs = 10000;
const QByteArray kOldScores("\"Anna\",12,1\r\n\"Bo\",3,1\r\n");

// The records of a valid top 10: ten lines, each ending in CR LF.
QList<QByteArray> topTen(const QString& path)
{
    QList<QByteArray> lines = Fixtures::fileBytes(path).split('\n');
    if (lines.size() != 11 || !lines.takeLast().isEmpty())
        return {};
    for (const QByteArray& line : lines) {
        if (!line.endsWith('\r'))
            return {};
    }
    return lines;
}

// What the scores window lists.
QStringList listed(const GameDriver& g)
{
    QStringList lines;
    const QListWidget* list = g.app->scores1().lstScores;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// The texts of every message box so far.
QStringList messages(const GameDriver& g)
{
    QStringList texts;
    for (const FakeDialogs::Message& m : g.t.dialogs.messages)
        texts << m.text;
    return texts;
}

// A series at the easy level, every answer right: 10 points. "Nog eens"
// first when a series was played before.
void playSeries(GameDriver& g)
{
    if (g.w->cmdOpnieuw->isVisible())
        QTest::mouseClick(g.w->cmdOpnieuw, Qt::LeftButton);
    g.playSeries();
}

} // namespace

class TestScoreSaving : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void damagedFolder_data();
    void damagedFolder();
    void nowhereToSave_playerIsToldAndListShowsTheDisk();
    void diskFullAfterTheChecks_theUsersFileTakesTheScore();
    void lockHeldByAnotherCopy_data();
    void lockHeldByAnotherCopy();
    void closingTheGameSavesWhatWaitsForTheLock();

private:
    QString userFile() const { return m_home->scoreFile(); }

    std::unique_ptr<UserHome> m_home;
};

void TestScoreSaving::init()
{
    m_home = std::make_unique<UserHome>();
    QVERIFY(m_home->isValid());
    Algemeen::strNaam = QStringLiteral("Lotte");
}

void TestScoreSaving::cleanup()
{
    m_home.reset();
}

void TestScoreSaving::damagedFolder_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("inUserFolder");
    QTest::addColumn<QByteArray>("firstRecords"); // of the file that holds the scores at the end

    const QByteArray mine("\"Lotte\",10,1\r\n\"Lotte\",10,1\r\n");
    const QByteArray withOld = "\"Anna\",12,1\r\n" + mine + "\"Bo\",3,1\r\n";
    QTest::newRow("no Data folder") << "no folder" << false << mine;
    QTest::newRow("read-only score file") << "read-only" << true << withOld;
    QTest::newRow("folder in the file's place") << "folder" << true << mine;
    QTest::newRow("link at the score file") << "link at file" << true << mine;
    QTest::newRow("link at its lock") << "link at lock" << true << withOld;
    QTest::newRow("empty lock and .rmlock left by a kill") << "killed" << false << withOld;
    QTest::newRow("lock held by another account") << "lock held by another account" << true << withOld;
}

void TestScoreSaving::damagedFolder()
{
    QFETCH(QString, damage);
    QFETCH(bool, inUserFolder);
    QFETCH(QByteArray, firstRecords);

    GameDriver g;
    const TestServices& t = g.t;
    const QString beside = t.path(kScoreFile);
    const QString victim = t.path(QStringLiteral("elders/eigen.txt"));
    t.writeFile(QStringLiteral("elders/eigen.txt"), "van iemand anders\n");
    t.writeFile(kScoreFile, kOldScores);
    FileDamage damaged(beside, victim);
    const bool applied = damaged.apply(damage);
    if (!applied && damage == QLatin1String("lock held by another account"))
        QSKIP("Only root can hold a lock as another account");
    QVERIFY(applied);

    playSeries(g);
    playSeries(g);

    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
    const QString saved = inUserFolder ? userFile() : beside;
    const QList<QByteArray> records = topTen(saved);
    QCOMPARE(records.size(), 10);
    QVERIFY2(Fixtures::fileBytes(saved).startsWith(firstRecords), Fixtures::fileBytes(saved).constData());
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 2);
    // Nothing outside the game's own files changed; links stay links.
    QCOMPARE(Fixtures::fileBytes(victim), QByteArray("van iemand anders\n"));
    if (damage == QLatin1String("link at file"))
        QCOMPARE(QFileInfo(beside).symLinkTarget(), victim);
    if (damage == QLatin1String("link at lock"))
        QCOMPARE(QFileInfo(beside + QStringLiteral(".lock")).symLinkTarget(), victim);
    if (damage == QLatin1String("read-only") || damage == QLatin1String("folder"))
        QCOMPARE(topTen(beside).size(), 0);
    // No lock or temporary file is left behind.
    const QStringList left = QDir(QFileInfo(saved).path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    QCOMPARE(left.filter(QRegularExpression(QStringLiteral("^scores1\\.dat\\.(lock|[A-Za-z0-9]{6})"))),
             QStringList());
}

void TestScoreSaving::nowhereToSave_playerIsToldAndListShowsTheDisk()
{
    GameDriver g;
    const TestServices& t = g.t;
    t.writeFile(kScoreFile + QStringLiteral("/nietsnut"), "a folder where the file belongs");
    // The user's folder cannot be made: a file stands where it should be.
    QFile blocker(m_home->dataHome());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    playSeries(g);

    QCOMPARE(messages(g).filter(kNotSaved).size(), 1);
    const FakeDialogs::Message told = t.dialogs.messages.last();
    QCOMPARE(told.title, QStringLiteral("OEPS ! EEN FOUT !"));
    QCOMPARE(told.style, 48);
    // Only what is on disk: ten empty lines, not the score that was not saved.
    QCOMPARE(listed(g).size(), 10);
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")), QStringList());
    QCOMPARE(g.w->scoreTable(), ScoreTable());

    // The next series tries again, and says so again.
    playSeries(g);
    QCOMPARE(messages(g).filter(kNotSaved).size(), 2);
    QVERIFY(QFileInfo(t.path(kScoreFile)).isDir());
}

void TestScoreSaving::lockHeldByAnotherCopy_data()
{
    QTest::addColumn<bool>("tooLong");
    QTest::newRow("lets go after a while") << false;
    QTest::newRow("holds it past the retries") << true;
}

void TestScoreSaving::diskFullAfterTheChecks_theUsersFileTakesTheScore()
{
    // The file beside the program passes every check, but the disk (or the
    // quota) has no room for its new version. The user's own file, smaller,
    // still takes the score.
    GameDriver g;
    const QString beside = g.t.path(kScoreFile);
    QByteArray longNames;
    for (const char* name : {"Anna", "Bo", "Cas"})
        longNames += "\"" + QByteArray(name).leftJustified(150, '.') + "\",5,1\r\n";
    g.t.writeFile(kScoreFile, longNames);
    QVERIFY(QDir().mkpath(QFileInfo(userFile()).path()));
    QFile own(userFile());
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write(kOldScores);
    own.close();
    FileDamage damaged(beside, QString());
    QVERIFY(damaged.apply(QStringLiteral("disk full")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot save the scores to ")));
    playSeries(g);
    damaged.release();

    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
    QCOMPARE(Fixtures::fileBytes(beside), longNames);
    QVERIFY2(Fixtures::fileBytes(userFile()).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"),
             Fixtures::fileBytes(userFile()).constData());
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 1);
}

void TestScoreSaving::lockHeldByAnotherCopy()
{
    QFETCH(bool, tooLong);
    GameDriver g;
    const QString path = g.t.path(kScoreFile);
    g.t.writeFile(kScoreFile, kOldScores);
    FileDamage damaged(path, QString());
    QVERIFY(damaged.apply(QStringLiteral("lock held")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    playSeries(g);
    QElapsedTimer sinceTheSeries;
    sinceTheSeries.start();

    // Never written without the lock; the game goes on meanwhile.
    QCOMPARE(Fixtures::fileBytes(path), kOldScores);
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")), QStringList());
    QVERIFY(g.w->cmdOpnieuw->isEnabled());
    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
    if (tooLong) {
        QTRY_COMPARE_WITH_TIMEOUT(messages(g).filter(kNotSaved).size(), 1, kRetriesForMs + 5000);
        // The retries went on for the whole of their time before the player was told.
        QVERIFY2(sinceTheSeries.elapsed() >= kRetriesForMs - 500, qPrintable(QString::number(sinceTheSeries.elapsed())));
        QCOMPARE(Fixtures::fileBytes(path), kOldScores);
    }

    damaged.release();
    if (!tooLong) {
        QTRY_VERIFY(Fixtures::fileBytes(path).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"));
        QTRY_COMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 1);
    }

    // The next series brings along what was kept.
    playSeries(g);
    QVERIFY(Fixtures::fileBytes(path).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"));
    QCOMPARE(topTen(path).size(), 10);
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 2);
    QCOMPARE(messages(g).filter(kNotSaved).size(), tooLong ? 1 : 0);
}

void TestScoreSaving::closingTheGameSavesWhatWaitsForTheLock()
{
    // Another copy holds both locks as the series ends; it lets go just as
    // the game is closed, before any retry in the background came round.
    GameDriver g;
    const QString scores = g.t.path(kScoreFile);
    const QString history = g.t.path(QStringLiteral("geschiedenis.csv"));
    g.t.writeFile(kScoreFile, kOldScores);
    FileDamage scoresHeld(scores, QString());
    FileDamage historyHeld(history, QString());
    QVERIFY(scoresHeld.apply(QStringLiteral("lock held")));
    QVERIFY(historyHeld.apply(QStringLiteral("lock held")));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock .*scores1")));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock .*geschiedenis")));
    playSeries(g);
    scoresHeld.release();
    historyHeld.release();
    QCOMPARE(Fixtures::fileBytes(scores), kOldScores);
    QVERIFY(!QFileInfo::exists(history));

    g.app.reset();

    QVERIFY(Fixtures::fileBytes(scores).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"));
    QCOMPARE(HistoryFile::read(history).records.size(), 1);
    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
}

QTEST_MAIN(TestScoreSaving)
#include "tst_scoresaving.moc"
