#include "TestServices.h"

#include "app/SingleInstance.h"
#include "app/TafixApp.h"
#include "game/frmTafix.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString kGameInstance = QStringLiteral(TAFIX_HELPER_DIR "/gameinstance");

// A game started in a process of its own; it reports "running" or "ended".
struct Game {
    Game(const QString& folder, const QString& key)
    {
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
    connect(&running, &SingleInstance::anotherStart, &app, &TafixApp::naarVoren);
    SingleInstance again(folder.path(), "_0");
    QVERIFY(!again.claim());
    QTRY_COMPARE(QApplication::activeWindow(), &main);
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
