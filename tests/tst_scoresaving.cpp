// A child plays series after series while the score folder is damaged: each
// score lands in a valid top 10 on disk, beside the program or in the user's
// own folder, or a message box says that it could not be saved. Links in the
// way are left alone, and the game never saves without the lock.
// HOME and XDG_DATA_HOME point into a fresh temporary folder for each test.

#include "Fixtures.h"
#include "ScoreDamage.h"
#include "TestServices.h"
#include "UserHome.h"

#include "app/Algemeen.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoreTable.h"
#include "scores/frmScores1.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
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

// The game on fake services, the dice always showing 4, played at the hard
// level with every answer right: 30 points a series.
class Player {
public:
    explicit Player(TestServices& t) : m_t(t)
    {
        t.random.values = {0.5};
        t.writeFile(QStringLiteral("Geluid/goed.wav"), Fixtures::wav(8000, 0.05, 880));
        t.writeFile(QStringLiteral("Geluid/fout.wav"), Fixtures::wav(8000, 0.05, 220));
        t.copyShipped(QStringLiteral("Beeld/dobbelstenen.gif"));
        m_app = std::make_unique<TafixApp>(t.services);
        frmTafix& w = m_app->tafix();
        w.show();
        w.opt2->setChecked(true);
        w.cmdInstellen_Click();
    }

    frmTafix& window() const { return m_app->tafix(); }
    QStringList listed() const
    {
        QStringList lines;
        const QListWidget* list = m_app->scores1().lstScores;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }
    QStringList messages() const
    {
        QStringList texts;
        for (const FakeDialogs::Message& m : m_t.dialogs.messages)
            texts << m.text;
        return texts;
    }

    // Ten rolls, ten right answers and the right sum; "Nog eens" first when a
    // series was played before.
    void playSeries()
    {
        frmTafix& w = window();
        if (w.cmdOpnieuw->isVisible())
            QTest::mouseClick(w.cmdOpnieuw, Qt::LeftButton);
        for (int slot = 0; slot < 10; ++slot) {
            QTest::mouseClick(w.cmdStarten, Qt::LeftButton);
            w.tmrDobbelsteen1_Timer();
            w.tmrTijd_Timer();
            QTest::mouseClick(w.cmdGetal1[slot], Qt::LeftButton);
            const int multiplier = w.cmdGetal1[slot]->text().section(QLatin1Char(' '), 0, 0).toInt();
            QTest::keyClicks(w.txtAntwoord1, QString::number(4 * multiplier));
            QTest::keyClick(w.txtAntwoord1, Qt::Key_Return);
        }
        QTest::keyClicks(w.txtAntwoord2, QStringLiteral("220"));
        QTest::mouseClick(w.cmdControleer2, Qt::LeftButton);
    }

private:
    TestServices& m_t;
    std::unique_ptr<TafixApp> m_app;
};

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

    const QByteArray mine("\"Lotte\",30,2\r\n\"Lotte\",30,2\r\n");
    const QByteArray withOld = mine + kOldScores;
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

    TestServices t;
    const QString beside = t.path(kScoreFile);
    const QString victim = t.path(QStringLiteral("elders/eigen.txt"));
    t.writeFile(QStringLiteral("elders/eigen.txt"), "van iemand anders\n");
    t.writeFile(kScoreFile, kOldScores);
    QVERIFY(ScoreDamage::apply(t, damage, victim));

    Player player(t);
    player.playSeries();
    player.playSeries();

    QCOMPARE(player.messages().filter(kNotSaved), QStringList());
    const QString saved = inUserFolder ? userFile() : beside;
    const QList<QByteArray> records = topTen(saved);
    QCOMPARE(records.size(), 10);
    QVERIFY2(fileBytes(saved).startsWith(firstRecords), fileBytes(saved).constData());
    QCOMPARE(player.listed().filter(QStringLiteral("Lotte")).size(), 2);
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
    TestServices t;
    t.writeFile(kScoreFile + QStringLiteral("/nietsnut"), "a folder where the file belongs");
    // The user's folder cannot be made: a file stands where it should be.
    QFile blocker(m_home->dataHome());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Player player(t);
    player.playSeries();

    QCOMPARE(player.messages().filter(kNotSaved).size(), 1);
    const FakeDialogs::Message told = t.dialogs.messages.last();
    QCOMPARE(told.title, QStringLiteral("OEPS ! EEN FOUT !"));
    QCOMPARE(told.style, 48);
    // Only what is on disk: ten empty lines, not the score that was not saved.
    QCOMPARE(player.listed().size(), 10);
    QCOMPARE(player.listed().filter(QStringLiteral("Lotte")), QStringList());
    QCOMPARE(player.window().scoreTabel(), ScoreTable());

    // The next series tries again, and says so again.
    player.playSeries();
    QCOMPARE(player.messages().filter(kNotSaved).size(), 2);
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
    TestServices t;
    const QString path = t.path(kScoreFile);
    t.writeFile(kScoreFile, kOldScores);
    QProcess other;
    other.start(kScoreWriter, {QStringLiteral("hold"), path});
    QVERIFY(other.waitForReadyRead(10000));

    Player player(t);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Tafix: cannot lock ")));
    player.playSeries();

    // Never written without the lock; the game goes on meanwhile.
    QCOMPARE(fileBytes(path), kOldScores);
    QCOMPARE(player.listed().filter(QStringLiteral("Lotte")), QStringList());
    QVERIFY(player.window().cmdOpnieuw->isEnabled());
    QCOMPARE(player.messages().filter(kNotSaved), QStringList());
    if (tooLong) {
        QTRY_COMPARE_WITH_TIMEOUT(player.messages().filter(kNotSaved).size(), 1, ScoreSaver::RetryLimitMs + 5000);
        QCOMPARE(fileBytes(path), kOldScores);
    }

    other.kill();
    QVERIFY(other.waitForFinished(10000));
    if (!tooLong) {
        QTRY_VERIFY(fileBytes(path).startsWith("\"Lotte\",30,2\r\n\"Anna\",12,1\r\n\"Bo\",3,1\r\n"));
        QTRY_COMPARE(player.listed().filter(QStringLiteral("Lotte")).size(), 1);
    }

    // The next series brings along what was kept.
    player.playSeries();
    QVERIFY(fileBytes(path).startsWith("\"Lotte\",30,2\r\n\"Lotte\",30,2\r\n\"Anna\",12,1\r\n"));
    QCOMPARE(topTen(path).size(), 10);
    QCOMPARE(player.listed().filter(QStringLiteral("Lotte")).size(), 2);
    QCOMPARE(player.messages().filter(kNotSaved).size(), tooLong ? 1 : 0);
}

QTEST_MAIN(TestScoreSaving)
#include "tst_scoresaving.moc"
