/*
 * Follows what the music code asks of a recording player and in which state it leaves that player.
 * Loading a frmMuziek already loads a tune and starts it, so tests about later calls empty the
 * player's log first. WisselMuziek and KiesMuziek then act on that host, and the outcome is read
 * back from the player's state, file name, play count and log. Each slot has its own TestServices,
 * declared before the host so that the player outlives it.
 */
#include "TestServices.h"

#include "media/MediaPlayer.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"

#include <QtTest>

class TestMuziek : public QObject {
    Q_OBJECT
private slots:
    void loadingTheHostLeavesTuneEightPlaying();
    void toggleStopsAndStarts_data();
    void toggleStopsAndStarts();
    void choiceLoadsTheTuneAndPlaysItTwentyTimes_data();
    void choiceLoadsTheTuneAndPlaysItTwentyTimes();
    void tunesComeFromTheCurrentFolder();
    void unloadingTheHostStopsTheMusic();
};

void TestMuziek::loadingTheHostLeavesTuneEightPlaying()
{
    TestServices t;
    frmMuziek host(t.services);
    // The first log entry is left out of the comparison. The rest must come in exactly this order,
    // ending with "play" so that the music is on after loading.
    QCOMPARE(t.player.log.mid(1), QStringList({"file " + t.path("Geluid/cooleys.mid"), "play", "stop", "play"}));
    QCOMPARE(t.player.playState(), int(MediaPlayer::Playing));
    // This number does not name the tune that is playing: choosing 7 loads pipeswed.mid, while
    // loading the host leaves cooleys.mid on.
    QCOMPARE(host.txtMuziek, QString("7"));
    QCOMPARE(host.windowTitle(), QString("MUZIEK"));
    QVERIFY(!host.isVisible());
}

void TestMuziek::toggleStopsAndStarts_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::newRow("playing stops") << 2 << 0;
    QTest::newRow("stopped plays") << 0 << 2;
    // Only playing and stopped are switched; in any other state listed here the player gets no
    // call at all.
    QTest::newRow("paused stays") << 1 << 1;
    QTest::newRow("opening stays") << 9 << 9;
}

void TestMuziek::toggleStopsAndStarts()
{
    QFETCH(int, before);
    QFETCH(int, after);
    TestServices t;
    frmMuziek host(t.services);
    // The state is set after the host is loaded, because loading starts the music and would
    // overwrite it.
    t.player.state = before;
    t.player.log.clear();
    Muziek::WisselMuziek(host);
    QCOMPARE(t.player.state, after);
    QCOMPARE(t.player.log.isEmpty(), before == after);
}

void TestMuziek::choiceLoadsTheTuneAndPlaysItTwentyTimes_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("file");
    QTest::newRow("the first choice, 7") << "7" << "pipeswed.mid";
    QTest::newRow("1") << "1" << "wilucome.mid";
    QTest::newRow("5") << "5" << "duits.mid";
    QTest::newRow("6") << "6" << "singingrain.mid";
    // A number that is no tune plays the last one loaded again.
    QTest::newRow("9 keeps the last tune") << "9" << "cooleys.mid";
    // The text is not rounded to a tune number. The last tune loaded is the one the host started
    // with, cooleys.mid.
    QTest::newRow("2.5 keeps the last tune") << "2.5" << "cooleys.mid";
}

void TestMuziek::choiceLoadsTheTuneAndPlaysItTwentyTimes()
{
    QFETCH(QString, chosen);
    QFETCH(QString, file);
    TestServices t;
    frmMuziek host(t.services);
    Muziek::WisselMuziek(host); // switched off: a choice still plays
    host.txtMuziek = chosen;
    t.player.log.clear();
    Muziek::KiesMuziek(host);
    QCOMPARE(t.player.log.first(), QString("stop"));
    QCOMPARE(t.player.fileName, t.path("Geluid/" + file));
    QCOMPARE(t.player.playCount, 20);
    QCOMPARE(t.player.log.last(), QString("play"));
    QCOMPARE(t.player.playState(), int(MediaPlayer::Playing));
}

void TestMuziek::tunesComeFromTheCurrentFolder()
{
    TestServices t;
    // The two folders differ here, and the expected path shows that the tunes come from the second
    // one.
    t.services.folders = Folders(t.path("programma"), t.path("elders"));
    frmMuziek host(t.services);
    QCOMPARE(t.player.fileName, t.path("elders/Geluid/cooleys.mid"));
}

void TestMuziek::unloadingTheHostStopsTheMusic()
{
    TestServices t;
    {
        // The host is destroyed at the end of this block, while the player in t lives on and can
        // be asked for its state.
        frmMuziek host(t.services);
        QCOMPARE(t.player.state, int(MediaPlayer::Playing));
    }
    QCOMPARE(t.player.state, int(MediaPlayer::Stopped));
}

QTEST_MAIN(TestMuziek)
#include "tst_muziek.moc"
