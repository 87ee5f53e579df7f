// A child plays series after series while the score folder is damaged: each
// score lands in a valid top 10 on disk, beside the program or in the user's
// own folder, or a message box says that it could not be saved. Links in the
// way are left alone, and the game never saves without the lock.
// HOME and XDG_DATA_HOME point into a fresh temporary folder for each test.

#include "GameDriver.h"
#include "ScoreDamage.h"
#include "TestServices.h"
#include "UserHome.h"

#include "base/Algemeen.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "scores/ScoreFile.h"
#include "base/BackgroundSaver.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString kScoreFile = QStringLiteral("Data/scores1.dat");
const QString kNotSaved = QStringLiteral("Je score kon niet bewaard worden.");
const QString kScoreWriter = QStringLiteral(TAFIX_HELPER_DIR "/scorewriter");
const QByteArray kOldScores("\"Anna\",12,1\r\n\"Bo\",3,1\r\n");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The records of a valid top 10: ten lines, each ending in CR LF.
QList<QByteArray> topTen(const QString& path)
{
    QList<QByteArray> lines = fileBytes(path).split('\n');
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
    void lockHeldByAnotherCopy_data();
    void lockHeldByAnotherCopy();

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
    QTest::newRow("no Data folder") << "no Data" << false << mine;
    QTest::newRow("read-only score file") << "read-only" << true << withOld;
    QTest::newRow("folder in the file's place") << "folder" << true << mine;
    QTest::newRow("link at the score file") << "link at file" << true << mine;
    QTest::newRow("link at its lock") << "link at lock" << true << withOld;
    QTest::newRow("empty lock and .rmlock left by a kill") << "killed" << false << withOld;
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
    QVERIFY(ScoreDamage::apply(t, damage, victim));

    playSeries(g);
    playSeries(g);

    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
    const QString saved = inUserFolder ? userFile() : beside;
    const QList<QByteArray> records = topTen(saved);
    QCOMPARE(records.size(), 10);
    QVERIFY2(fileBytes(saved).startsWith(firstRecords), fileBytes(saved).constData());
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 2);
    // Nothing outside the game's own files changed; links stay links.
    QCOMPARE(fileBytes(victim), QByteArray("van iemand anders\n"));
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
    QCOMPARE(g.w->scoreTabel(), ScoreTable());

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

void TestScoreSaving::lockHeldByAnotherCopy()
{
    QFETCH(bool, tooLong);
    GameDriver g;
    const QString path = g.t.path(kScoreFile);
    g.t.writeFile(kScoreFile, kOldScores);
    QProcess other;
    other.start(kScoreWriter, {QStringLiteral("hold"), path});
    QVERIFY(other.waitForReadyRead(10000));

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    playSeries(g);

    // Never written without the lock; the game goes on meanwhile.
    QCOMPARE(fileBytes(path), kOldScores);
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")), QStringList());
    QVERIFY(g.w->cmdOpnieuw->isEnabled());
    QCOMPARE(messages(g).filter(kNotSaved), QStringList());
    if (tooLong) {
        QTRY_COMPARE_WITH_TIMEOUT(messages(g).filter(kNotSaved).size(), 1, BackgroundSaver::RetryLimitMs + 5000);
        QCOMPARE(fileBytes(path), kOldScores);
    }

    other.kill();
    QVERIFY(other.waitForFinished(10000));
    if (!tooLong) {
        QTRY_VERIFY(fileBytes(path).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"));
        QTRY_COMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 1);
    }

    // The next series brings along what was kept.
    playSeries(g);
    QVERIFY(fileBytes(path).startsWith("\"Anna\",12,1\r\n\"Lotte\",10,1\r\n\"Lotte\",10,1\r\n\"Bo\",3,1\r\n"));
    QCOMPARE(topTen(path).size(), 10);
    QCOMPARE(listed(g).filter(QStringLiteral("Lotte")).size(), 2);
    QCOMPARE(messages(g).filter(kNotSaved).size(), tooLong ? 1 : 0);
}

QTEST_MAIN(TestScoreSaving)
#include "tst_scoresaving.moc"
