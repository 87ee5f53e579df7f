#include "TestServices.h"

#include "app/SingleInstance.h"
#include "app/StartupToken.h"
#include "app/TafixApp.h"
#include "base/FileLock.h"
#include "game/frmTafix.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The build passes TAFIX_HELPER_DIR as a string literal, so the two literals join into one path at
// compile time.
const QString kGameInstance = QStringLiteral(TAFIX_HELPER_DIR "/gameinstance");

// A game started in a process of its own; it reports "running" or "ended".
struct Game {
    // Waits up to five seconds for the first line. If none comes, first stays empty and the
    // caller's comparison with "running" or "ended" fails instead of hanging.
    Game(const QString& folder, const QString& key, const QStringList& environment = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Tokens from the desktop that runs the tests would otherwise be inherited and turn an
        // expected plain "knock" into one with a token. They go before the test's own settings are
        // added.
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        // Splits at the first equals sign only: "A=b=c" sets A to "b=c", so a value may hold such
        // signs itself.
        for (const QString& setting : environment)
            env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
        process.setProcessEnvironment(env);
        process.start(kGameInstance, {folder, key});
        if (process.waitForReadyRead(5000))
            first = process.readLine().trimmed();
    }
    ~Game()
    {
        // The helper goes on running by itself, so it is killed here, and waited for, before its
        // QProcess is destroyed.
        process.kill();
        process.waitForFinished();
    }
    QProcess process;
    QByteArray first;
};

sockaddr_un addressOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

// The account "nobody", which only root can become.
bool becomeNobody()
{
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

// Another account's program, forked off the test (which runs as root) before
// the game starts: it plants at the game's names in a folder a lock it holds
// and a socket it listens on, and later tells what knocked there.
class Stranger {
public:
    // How its socket came to be: bound by the other account, or bound while it
    // was still ours (the file is then ours) and listened on by the other.
    enum class Socket { None, Theirs, OurFile };

    Stranger(const QString& base, bool lock, Socket socket)
    {
        int report[2];
        int go[2];
        if (::pipe(report) != 0 || ::pipe(go) != 0)
            return;
        const QByteArray lockPath = QFile::encodeName(FileLock::lockName(base));
        const sockaddr_un address = addressOf(base + QStringLiteral(".socket"));
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(report[0]);
            ::close(go[1]);
            const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const auto bind = [&] {
                return ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            };
            bool ready = listener >= 0 && (socket != Socket::OurFile || bind()) && becomeNobody();
            if (ready && lock) {
                const int fd = ::open(lockPath.constData(), O_RDWR | O_CREAT, 0644);
                ready = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            }
            if (ready && socket == Socket::Theirs)
                ready = bind();
            if (ready && socket != Socket::None)
                ready = ::listen(listener, 8) == 0;
            [[maybe_unused]] ssize_t n = ::write(report[1], ready ? "r" : "x", 1);
            // When the test asks: what knocked, if anything did. A knock that
            // connected waits in the queue, with what it wrote.
            char asked;
            n = ::read(go[0], &asked, 1);
            ::fcntl(listener, F_SETFL, O_NONBLOCK);
            const int knock = ::accept(listener, nullptr, nullptr);
            if (knock >= 0) {
                const timeval wait{1, 0};
                ::setsockopt(knock, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
                char heard[4096] = "knocked:";
                const ssize_t got = ::recv(knock, heard + 8, sizeof heard - 8, 0);
                n = ::write(report[1], heard, size_t(8 + std::max<ssize_t>(0, got)));
            }
            _exit(0);
        }
        ::close(report[1]);
        ::close(go[0]);
        m_report = report[0];
        m_go = go[1];
    }
    ~Stranger()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
        ::close(m_report);
        ::close(m_go);
    }
    // Whether it holds what it was to plant.
    bool ready()
    {
        char answer = 0;
        pollfd wait{m_report, POLLIN, 0};
        return m_pid > 0 && ::poll(&wait, 1, 5000) == 1 && ::read(m_report, &answer, 1) == 1 && answer == 'r';
    }
    // What knocked on its socket: "knocked:" and what that wrote, or nothing.
    QByteArray heard()
    {
        [[maybe_unused]] const ssize_t n = ::write(m_go, "?", 1);
        QByteArray heard;
        char buffer[4096];
        pollfd wait{m_report, POLLIN, 0};
        while (::poll(&wait, 1, 5000) == 1) {
            const ssize_t got = ::read(m_report, buffer, sizeof buffer);
            if (got <= 0)
                break;
            heard.append(buffer, got);
        }
        return heard;
    }

private:
    pid_t m_pid = -1;
    int m_report = -1;
    int m_go = -1;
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
    void waylandTakesTheStartupIdWhenThereIsNoToken_data();
    void waylandTakesTheStartupIdWhenThereIsNoToken();
    void strangeKnockIsStillOnlyAKnock();
    void privateFolderWithoutRuntimeFolder_data();
    void privateFolderWithoutRuntimeFolder();
    void runtimeFolderOnlyWhenPrivate_data();
    void runtimeFolderOnlyWhenPrivate();
    void refusedFolderRunsWithoutTheCheck();
    void anotherAccountsLockAndSocketInOurOpenFolder_data();
    void anotherAccountsLockAndSocketInOurOpenFolder();
    void sharedFolderHoldsNoCheck();
    void theTokenGoesOnlyToAGameOfOurs_data();
    void theTokenGoesOnlyToAGameOfOurs();
    void aGameThatListensAMomentLaterIsFound();
    void aKnockOfAnotherAccountIsNotHeard();
};

void TestSingleInstance::secondStartKnocksAndEnds()
{
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));

    // Twice, because the running game must keep listening after it has answered one knock.
    for (int start = 0; start < 2; ++start) {
        SingleInstance again(folder.path(), "_0");
        QVERIFY(!again.claim());
        QVERIFY(running.process.waitForReadyRead(5000));
        QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
    }
    // The same again with a real process, which also shows that giving way counts as a normal end:
    // exit code 0.
    Game third(folder.path(), "_0");
    QCOMPARE(third.first, QByteArray("ended"));
    QVERIFY(third.process.waitForFinished(5000));
    QCOMPARE(third.process.exitCode(), 0);
}

// The folder is shared and only the key differs, so the key alone keeps the two games apart.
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
    // Makes sure something was really left behind; otherwise the next start would prove nothing
    // about stale files.
    QVERIFY(QFileInfo::exists(folder.path() + "/tafix-_0.lock"));
    Game next(folder.path(), "_0");
    QCOMPARE(next.first, QByteArray("running"));
    // Running is not enough: the new game must also have a working socket in place of the one the
    // killed game left.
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

// The line heard is "knock", the Wayland token and the X11 id, in that order with a space between.
// A token that is refused counts as absent and does not stop the knock.
void TestSingleInstance::laterStartHandsOverItsToken_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QByteArray>("heard");
    QTest::newRow("none") << QStringList{} << QByteArray("knock");
    QTest::newRow("wayland") << QStringList{"XDG_ACTIVATION_TOKEN=weston-7f3a"} << QByteArray("knock weston-7f3a");
    // Two spaces after "knock": the first token is empty but keeps its place, so the id cannot be
    // taken for a Wayland token.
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
    // A real process is needed here, because the tokens travel in the environment of the later
    // start.
    Game later(folder.path(), "_0", environment);
    QCOMPARE(later.first, QByteArray("ended"));
    QVERIFY(running.process.waitForReadyRead(5000));
    // Trimming both sides ignores spaces at the end, but the double space inside a line still
    // counts.
    QCOMPARE(running.process.readLine().trimmed(), heard.trimmed());
}

void TestSingleInstance::waylandTakesTheStartupIdWhenThereIsNoToken_data()
{
    QTest::addColumn<QByteArray>("activation");
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<QByteArray>("spent");
    QTest::newRow("token") << QByteArray("kwin-7f3a") << QByteArray() << QByteArray("kwin-7f3a");
    // GLib 2.74, as GTK launchers and docks of Debian 12 use it.
    QTest::newRow("start-up id only") << QByteArray() << QByteArray("c6ff1966_TIME0") << QByteArray("c6ff1966_TIME0");
    QTest::newRow("both") << QByteArray("abc") << QByteArray("def") << QByteArray("abc");
    QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray();
}

void TestSingleInstance::waylandTakesTheStartupIdWhenThereIsNoToken()
{
    QFETCH(QByteArray, activation);
    QFETCH(QByteArray, startupId);
    QFETCH(QByteArray, spent);
    // Handed over as a later start hands it to the running game.
    const StartupToken token = StartupToken::fromMessage(StartupToken{activation, startupId}.toMessage());
    QCOMPARE(token.waylandToken(), spent);
}

void TestSingleInstance::strangeKnockIsStillOnlyAKnock()
{
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));
    // Something of the user's that connects, floods the socket as fast as the
    // game reads and never closes: the game reads no more than a knock can be,
    // hangs up, hears one knock and goes on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const int smallest = 1; // the kernel's least: what is in flight stays small
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &smallest, sizeof smallest);
    const sockaddr_un address = addressOf(folder.path() + "/tafix-_0.socket");
    QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    const QByteArray flood(1024, 'A');
    qint64 sent = 0;
    int error = 0;
    const QDeadlineTimer deadline(5000);
    while (error == 0 && !deadline.hasExpired()) {
        pollfd writable{fd, POLLOUT, 0};
        ::poll(&writable, 1, 100);
        const ssize_t n = ::send(fd, flood.constData(), size_t(flood.size()), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            error = errno;
    }
    ::close(fd);
    QVERIFY2(error == EPIPE || error == ECONNRESET, "the game never hung up");
    QVERIFY2(sent < 64 * 1024, qPrintable(QStringLiteral("the game took %1 bytes").arg(sent)));
    QVERIFY(running.process.waitForReadyRead(5000));
    QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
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
    // A folder of our own is kept, but its mode must be brought back from 0777 to 0700.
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

    QTemporaryDir runtime;
    QCOMPARE(SingleInstance::userFolder(runtime.path(), temporary.path()), runtime.path());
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

void TestSingleInstance::runtimeFolderOnlyWhenPrivate_data()
{
    QTest::addColumn<QString>("kind"); // what XDG_RUNTIME_DIR names
    QTest::addColumn<bool>("usable");
    QTest::newRow("private") << "private" << true;
    QTest::newRow("shared with everyone, sticky") << "1777" << false;
    QTest::newRow("writable by the group") << "0770" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("another account's") << "foreign" << false;
}

void TestSingleInstance::runtimeFolderOnlyWhenPrivate()
{
    QFETCH(QString, kind);
    QFETCH(bool, usable);
    QTemporaryDir temporary;
    QTemporaryDir above;
    const QString runtime = above.path() + QStringLiteral("/runtime");
    const QByteArray name = QFile::encodeName(runtime);
    if (kind == "foreign" && ::getuid() != 0)
        QSKIP("only root can make a folder of another account's");
    if (kind != "missing")
        QCOMPARE(::mkdir(name.constData(), 0700), 0);
    if (kind == "1777" || kind == "0770")
        QCOMPARE(::chmod(name.constData(), kind.toUInt(nullptr, 8)), 0);
    if (kind == "foreign")
        QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
    // Elsewhere: the folder of our own under the temporary folder.
    const QString own = temporary.path() + QStringLiteral("/tafix-%1").arg(::getuid());
    QCOMPARE(SingleInstance::userFolder(runtime, temporary.path()), usable ? runtime : own);
}

void TestSingleInstance::refusedFolderRunsWithoutTheCheck()
{
    // No safe folder: every start runs rather than none.
    Game first(QString(), "_0");
    // The same key as the first game, which would end this one if the folder were not empty.
    Game second(QString(), "_0");
    QCOMPARE(first.first, QByteArray("running"));
    QCOMPARE(second.first, QByteArray("running"));
}

void TestSingleInstance::anotherAccountsLockAndSocketInOurOpenFolder_data()
{
    QTest::addColumn<bool>("lock");
    QTest::addColumn<bool>("socket");
    QTest::newRow("a held lock and a listening socket") << true << true;
    QTest::newRow("a held lock") << true << false;
    QTest::newRow("a listening socket") << false << true;
}

void TestSingleInstance::anotherAccountsLockAndSocketInOurOpenFolder()
{
    QFETCH(bool, lock);
    QFETCH(bool, socket);
    if (::getuid() != 0)
        QSKIP("only root can start a program of another account");
    // Our folder under the temporary folder, open to all before the game ran:
    // another account put things of its own in it.
    QTemporaryDir temporary;
    QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 0755), 0);
    const QString own = temporary.path() + QStringLiteral("/tafix-%1").arg(::getuid());
    const QByteArray name = QFile::encodeName(own);
    QVERIFY(::mkdir(name.constData(), 0777) == 0 && ::chmod(name.constData(), 0777) == 0);
    Stranger stranger(own + QStringLiteral("/tafix-_0"), lock,
                      socket ? Stranger::Socket::Theirs : Stranger::Socket::None);
    QVERIFY(stranger.ready());

    const QString folder = SingleInstance::userFolder(QString(), temporary.path());
    QCOMPARE(folder, own);
    const QStringList token{QStringLiteral("XDG_ACTIVATION_TOKEN=geheim")};
    Game first(folder, "_0", token);
    QCOMPARE(first.first, QByteArray("running"));
    // One game at a time as ever: a later start hands its token to the first.
    Game later(folder, "_0", token);
    QCOMPARE(later.first, QByteArray("ended"));
    QVERIFY(first.process.waitForReadyRead(5000));
    QCOMPARE(first.process.readLine().trimmed(), QByteArray("knock geheim"));
    QCOMPARE(stranger.heard(), QByteArray());
}

void TestSingleInstance::sharedFolderHoldsNoCheck()
{
    if (::getuid() != 0)
        QSKIP("only root can start a program of another account");
    // XDG_RUNTIME_DIR on a folder shared with everyone: another account was there first.
    QTemporaryDir temporary;
    QCOMPARE(::chmod(QFile::encodeName(temporary.path()).constData(), 0755), 0);
    const QString shared = temporary.path() + QStringLiteral("/shared");
    const QByteArray name = QFile::encodeName(shared);
    QVERIFY(::mkdir(name.constData(), 0777) == 0 && ::chmod(name.constData(), 01777) == 0);
    Stranger stranger(shared + QStringLiteral("/tafix-_0"), true, Stranger::Socket::Theirs);
    QVERIFY(stranger.ready());
    const QStringList planted = QDir(shared).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot);
    QCOMPARE(planted.size(), 2);

    QCOMPARE(SingleInstance::userFolder(shared, temporary.path()),
             temporary.path() + QStringLiteral("/tafix-%1").arg(::getuid()));
    // Handed that folder all the same, every start runs and leaves it alone.
    const StartupToken token{QByteArrayLiteral("geheim"), {}};
    SingleInstance first(shared, "_0");
    SingleInstance second(shared, "_0");
    QVERIFY(first.claim(token));
    QVERIFY(second.claim(token));
    QCOMPARE(QDir(shared).entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot), planted);
    QCOMPARE(stranger.heard(), QByteArray());
}

void TestSingleInstance::theTokenGoesOnlyToAGameOfOurs_data()
{
    QTest::addColumn<bool>("stranger"); // another account listens at the socket, else nobody does
    QTest::newRow("another account listens") << true;
    QTest::newRow("nobody listens") << false;
}

void TestSingleInstance::theTokenGoesOnlyToAGameOfOurs()
{
    QFETCH(bool, stranger);
    if (stranger && ::getuid() != 0)
        QSKIP("only root can start a program of another account");
    // The lock is held, but no game of ours answers at the socket: the socket
    // file is ours, its listener another account's, or there is none.
    QTemporaryDir folder;
    const QString base = folder.path() + QStringLiteral("/tafix-_0");
    FileLock held(base, 0);
    QVERIFY(held.isLocked());
    std::optional<Stranger> listener;
    if (stranger) {
        listener.emplace(base, false, Stranger::Socket::OurFile);
        QVERIFY(listener->ready());
    }
    SingleInstance later(folder.path(), "_0");
    QVERIFY(later.claim(StartupToken{QByteArrayLiteral("geheim"), {}}));
    // Asked who it is, it got nothing: no token.
    if (listener)
        QCOMPARE(listener->heard(), QByteArray("knocked:"));
}

void TestSingleInstance::aGameThatListensAMomentLaterIsFound()
{
    // Two starts at once: the first holds the lock but listens only a moment later.
    QTemporaryDir folder;
    const QString base = folder.path() + QStringLiteral("/tafix-_0");
    FileLock held(base, 0);
    QVERIFY(held.isLocked());
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = addressOf(base + QStringLiteral(".socket"));
    QCOMPARE(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    QProcess later;
    later.start(kGameInstance, {folder.path(), "_0"});
    QVERIFY(later.waitForStarted());
    QTest::qWait(200);
    QCOMPARE(::listen(listener, 8), 0);
    QVERIFY(later.waitForFinished(5000));
    QCOMPARE(later.readAllStandardOutput().trimmed(), QByteArray("ended"));
    const int knock = ::accept(listener, nullptr, nullptr);
    QVERIFY(knock >= 0);
    ::close(knock);
    ::close(listener);
}

void TestSingleInstance::aKnockOfAnotherAccountIsNotHeard()
{
    if (::getuid() != 0)
        QSKIP("only root can start a program of another account");
    QTemporaryDir folder;
    Game running(folder.path(), "_0");
    QCOMPARE(running.first, QByteArray("running"));
    // As if the socket were open to all: another account knocks first.
    const QString socketPath = folder.path() + QStringLiteral("/tafix-_0.socket");
    QCOMPARE(::chmod(QFile::encodeName(folder.path()).constData(), 0755), 0);
    QCOMPARE(::chmod(QFile::encodeName(socketPath).constData(), 0777), 0);
    const sockaddr_un address = addressOf(socketPath);
    const QByteArray message = StartupToken{QByteArrayLiteral("vreemd"), {}}.toMessage();
    const pid_t child = ::fork();
    if (child == 0) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool reached = becomeNobody()
                             && ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        // The game may hang up on a stranger before the message is out: that
        // too is a knock it did not hear.
        if (reached)
            (void)::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
        _exit(reached ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the other account could not knock");
    // Only our own later start is heard.
    SingleInstance again(folder.path(), "_0");
    QVERIFY(!again.claim());
    QVERIFY(running.process.waitForReadyRead(5000));
    QCOMPARE(running.process.readLine().trimmed(), QByteArray("knock"));
}

// Makes a QApplication, which the test with real windows needs.
QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
