#include "TestServices.h"

#include "app/SingleInstance.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QString kGameInstance = QStringLiteral(TAFIX_HELPER_DIR "/gameinstance");

// A game started in a process of its own; it reports "running" or "ended".
struct Game {
    Game(const QString& folder, const QString& key, const QStringList& environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        for (const QString& setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start(kGameInstance, {folder, key});
        if (process.waitForReadyRead(5000))
            first = process.readLine().trimmed();
    }
    ~Game()
    {
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    QByteArray first;
};
} // namespace

class TestSingleInstance : public QObject {
    Q_OBJECT
private slots:
    void secondStartKnocksAndEnds();
    void otherDisplayRunsItsOwnGame();
    void crashedGameNeverBlocksTheNextStart();
    void knockBringsTheGameToTheFront();
    void laterStartHandsOverItsToken_data();
    void laterStartHandsOverItsToken();
    void strangeKnockIsStillOnlyAKnock();
    void privateFolderWithoutRuntimeFolder_data();
    void privateFolderWithoutRuntimeFolder();
    void refusedFolderRunsWithoutTheCheck();
};

void TestSingleInstance::secondStartKnocksAndEnds()
{
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));

    for (int start = 0; start < 2; ++start) {
        SingleInstance again(folder.path(), "_0");
        QVERIFY(!again.claim());
        QVERIFY(running.process.waitForReadyRead(5000));
        QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
    }
    Game third(folder.path(), "_0");
    QCOMPARE(third.first, QByteArray("ended"));
    QVERIFY(third.process.waitForFinished(5000));
    QCOMPARE(third.process.exitCode(), 0);
}

void TestSingleInstance::otherDisplayRunsItsOwnGame()
{
    QTemporaryDir folder;
    Game first(folder.path(), "_0");
    Game second(folder.path(), "_1");
    QCOMPARE(first.first, QByteArray("running"));
    QCOMPARE(second.first, QByteArray("running"));
}

void TestSingleInstance::crashedGameNeverBlocksTheNextStart()
{
    QTemporaryDir folder;
    {
        Game crashed(folder.path(), "_0");
        QCOMPARE(crashed.first, QByteArray("running"));
        crashed.process.kill(); // SIGKILL: no clean-up of the lock or the socket
        QVERIFY(crashed.process.waitForFinished(5000));
    }
    QVERIFY(QFileInfo::exists(folder.path() + "/tafix-_0.lock"));
    Game next(folder.path(), "_0");
    QCOMPARE(next.first, QByteArray("running"));
    SingleInstance again(folder.path(), "_0");
    QVERIFY(!again.claim());
    QVERIFY(next.process.waitForReadyRead(5000));
    QCOMPARE(next.process.readLine().trimmed(), QByteArray("knock"));
}

void TestSingleInstance::knockBringsTheGameToTheFront()
{
    TestServices t;
    t.copyShipped("Beeld/dobbelstenen.gif");
    TafixApp app(t.services);
    frmTafix& main = app.tafix();
    main.show();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QTemporaryDir folder;
    SingleInstance running(folder.path(), "_0");
    QVERIFY(running.claim());
    connect(&running, &SingleInstance::anotherStart, &app, &TafixApp::bringToFront);
    SingleInstance again(folder.path(), "_0");
    QVERIFY(!again.claim());
    QTRY_COMPARE(QApplication::activeWindow(), &main);
}

void TestSingleInstance::laterStartHandsOverItsToken_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("heard");
    QTest::newRow("none") << QStringList{} << QByteArray("knock");
    QTest::newRow("wayland") << QStringList{"XDG_ACTIVATION_TOKEN=weston-7f3a"} << QByteArray("knock weston-7f3a");
    QTest::newRow("x11") << QStringList{"DESKTOP_STARTUP_ID=menu;1234;0_TIME56789"}
                         << QByteArray("knock  menu;1234;0_TIME56789");
    QTest::newRow("both") << QStringList{"XDG_ACTIVATION_TOKEN=abc", "DESKTOP_STARTUP_ID=def"}
                          << QByteArray("knock abc def");
    // A token with a line break could smuggle in a second one.
    QTest::newRow("line break dropped")
        << QStringList{"XDG_ACTIVATION_TOKEN=abc\nDESKTOP_STARTUP_ID=evil", "DESKTOP_STARTUP_ID=good"}
        << QByteArray("knock  good");
    QTest::newRow("space dropped") << QStringList{"XDG_ACTIVATION_TOKEN=a b"} << QByteArray("knock");
    QTest::newRow("too long dropped") << QStringList{"XDG_ACTIVATION_TOKEN=" + QString(600, 'x')}
                                      << QByteArray("knock");
}

void TestSingleInstance::laterStartHandsOverItsToken()
{
    QFETCH(QStringList, environment);
    QFETCH(QByteArray, heard);
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));
    Game later(folder.path(), "_0", environment);
    QCOMPARE(later.first, QByteArray("ended"));
    QVERIFY(running.process.waitForReadyRead(5000));
    QCOMPARE(running.process.readLine().trimmed(), heard.trimmed());
}

void TestSingleInstance::strangeKnockIsStillOnlyAKnock()
{
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));
    // Something of the user's that connects, floods the socket and never
    // closes: the game reads a bounded amount, hears one knock and goes on.
    const QByteArray socketPath = QFile::encodeName(folder.path() + "/tafix-_0.socket");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.constData(), size_t(socketPath.size()));
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QByteArray flood(64 * 1024, 'A');
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    [[maybe_unused]] const ssize_t sent = ::send(fd, flood.constData(), size_t(flood.size()), MSG_NOSIGNAL);
    QVERIFY(running.process.waitForReadyRead(5000));
    QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
    ::close(fd);
    // And it still answers the next start.
    SingleInstance again(folder.path(), "_0");
    QVERIFY(!again.claim());
    QVERIFY(running.process.waitForReadyRead(5000));
    QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
}

void TestSingleInstance::privateFolderWithoutRuntimeFolder_data()
{
    QTest::addColumn<QString>("planted"); // what is at /tmp/tafix-<uid> beforehand
    QTest::addColumn<bool>("usable");
    QTest::newRow("nothing") << "" << true;
    QTest::newRow("our own folder, open to all") << "open folder" << true;
    QTest::newRow("a link to a folder of someone else's") << "link" << false;
    QTest::newRow("a folder of someone else's") << "foreign folder" << false;
    QTest::newRow("a file") << "file" << false;
}

void TestSingleInstance::privateFolderWithoutRuntimeFolder()
{
    QFETCH(QString, planted);
    QFETCH(bool, usable);
    QTemporaryDir temporary;
    QTemporaryDir elsewhere;
    const QString own = temporary.path() + QStringLiteral("/tafix-%1").arg(::getuid());
    const QByteArray name = QFile::encodeName(own);
    if (planted == "open folder") {
        QVERIFY(::mkdir(name.constData(), 0777) == 0 && ::chmod(name.constData(), 0777) == 0);
    } else if (planted == "link") {
        QVERIFY(QFile::link(elsewhere.path(), own));
    } else if (planted == "foreign folder") {
        if (::getuid() != 0)
            QSKIP("only root can plant a folder of another user's");
        QVERIFY(::mkdir(name.constData(), 0777) == 0 && ::chown(name.constData(), 65534, 65534) == 0);
    } else if (planted == "file") {
        QFile file(own);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    QCOMPARE(SingleInstance::userFolder(QStringLiteral("/run/user/1000"), temporary.path()),
             QStringLiteral("/run/user/1000"));
    const QString folder = SingleInstance::userFolder(QString(), temporary.path());
    QCOMPARE(folder, usable ? own : QString());
    if (usable) {
        struct stat st {};
        QCOMPARE(::lstat(name.constData(), &st), 0);
        QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(st.st_mode & 0777, mode_t(0700));
        QCOMPARE(st.st_uid, ::getuid());
    }
    // Nothing of the game lands where the link pointed.
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void TestSingleInstance::refusedFolderRunsWithoutTheCheck()
{
    // No safe folder: every start runs rather than none.
    Game first(QString(), "_0");
    Game second(QString(), "_0");
    QCOMPARE(first.first, QByteArray("running"));
    QCOMPARE(second.first, QByteArray("running"));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
