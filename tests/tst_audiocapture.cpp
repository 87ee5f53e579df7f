// Plays real sound through SDL's disk driver and measures what came out.

#include "Fixtures.h"
#include "TestServices.h"

#include "media/AudioOut.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/MidiSynth.h"
#include "media/Muziek.h"
#include "media/ShippedRendering.h"
#include "media/SdlAudio.h"

#include <QDirIterator>
#include <QFile>
#include <QtTest>

#include <cmath>

#include <sys/stat.h>

namespace {
// Every device runs at the rate the game asks for, 16-bit stereo.
int rate()
{
    return SdlAudio::rate();
}

// Frame positions count from the point where measuring began, not from the start of the file. A
// firstLoud of -1 means that nothing loud was found.
struct Capture {
    qint64 frames = 0;
    qint64 firstLoud = -1;
    qint64 lastLoud = -1;
    double rms = 0;
    double soundingRms = 0; // from the first to the last loud frame
};

// Measures the left channel from the given frame to the end of the file. A file that cannot be
// opened gives an empty Capture, which looks the same as silence.
Capture measure(const QString& path, qint64 fromFrame)
{
    QFile file(path);
    Capture c;
    if (!file.open(QIODevice::ReadOnly))
        return c;
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(raw.constData());
    // A frame is 4 bytes: two channels of 16 bits. An incomplete frame at the end is dropped by
    // the division.
    const qint64 total = raw.size() / 4;
    double sum = 0;
    for (qint64 f = fromFrame; f < total; ++f) {
        const int left = samples[2 * f];
        sum += double(left) * left;
        // Samples up to 64 count as silence, about 54 dB below full scale, so a faint tail does
        // not stretch the measured length.
        if (std::abs(left) > 64) {
            if (c.firstLoud < 0)
                c.firstLoud = f - fromFrame;
            c.lastLoud = f - fromFrame;
        }
    }
    c.frames = total - fromFrame;
    // The count is zero or negative when nothing was written after fromFrame, and the test keeps
    // it out of the division.
    c.rms = c.frames > 0 ? std::sqrt(sum / c.frames) : 0;
    double sounding = 0;
    // Needs a second pass because the last loud frame is only known after the first one. The
    // indexes are relative, so fromFrame is added back.
    for (qint64 f = c.firstLoud; c.firstLoud >= 0 && f <= c.lastLoud; ++f)
        sounding += double(samples[2 * (fromFrame + f)]) * samples[2 * (fromFrame + f)];
    // Both ends belong to the stretch, hence the + 1; a single loud frame has length 1.
    c.soundingRms = c.firstLoud >= 0 ? std::sqrt(sounding / double(c.lastLoud - c.firstLoud + 1)) : 0;
    return c;
}

qint64 framesSoFar(const QString& path)
{
    // Tests take this as a mark just before a sound and later measure from there, because all
    // sounds land in the same growing capture.
    return QFileInfo(path).size() / 4;
}

// One piano note of a quarter second, then a quarter second of rest
// (120 beats a minute, 96 ticks a beat).
QByteArray oneNoteTune()
{
    // Hex 30 is 48 ticks, half a beat, so 0.25 s. The empty text event at the end carries the
    // second 48 ticks: without it the track would end with the note, and a round would last 0.25 s
    // instead of 0.5 s.
    return Fixtures::midi("00C000 00903C64 30803C00 30FF0100");
}

// Eight piano notes of a quarter second, up the scale: two seconds.
QByteArray scaleTune()
{
    // Each note is released 48 ticks (0.25 s) after it starts and the next begins with no gap, so
    // eight notes take 2 s.
    QByteArray events = "00C000";
    for (const char* note : {"3C", "3E", "40", "41", "43", "45", "47", "48"})
        events += QByteArray(" 0090") + note + "64 30" + "80" + note + "00";
    events += " 00FF0100";
    return Fixtures::midi(events.constData());
}

constexpr char kMusicFixtures[] = TAFIX_SOURCE_DIR "/tests/fixtures/music/";

// Copies a fixture tune into the folder, with its rendering when asked.
void copyFixture(const QString& name, const QString& folder, bool withRendering)
{
    QDir().mkpath(folder);
    const QDir fixtures{QString::fromLatin1(kMusicFixtures)};
    QStringList files{name + ".mid"};
    if (withRendering)
        files += fixtures.entryList({name + "-*.ogg"});
    for (const QString& file : files)
        QFile::copy(fixtures.filePath(file), folder + "/" + file);
}

// The length and loudness of the music a player plays `count` times from `start` on.
Capture playToTheEnd(SdlMediaPlayer& player, int count, const QString& capture, int seconds)
{
    player.setPlayCount(count);
    const qint64 start = framesSoFar(capture);
    player.play();
    QTest::qWaitFor([&] { return player.playState() == MediaPlayer::Stopped; }, seconds * 1000);
    QTest::qWait(1500); // the last notes ring out
    return measure(capture, start);
}

// Every file in a folder and below it.
QStringList filesUnder(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << it.next();
    return found;
}

} // namespace

class TestAudioCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void soundEffectPlaysWhole();
    void emptyImageIsSilentAndReturns();
    void everyTunePlaysMusicFromItsStart_data();
    void everyTunePlaysMusicFromItsStart();
    void tunePlaysItsCountThenStops_data();
    void tunePlaysItsCountThenStops();
    void stopSilencesTheMusicAtOnce();
    void onePlayerSwitchesBetweenTunes();
    void unplayableTuneStaysSilent_data();
    void unplayableTuneStaysSilent();
    void soundEffectLeavesTheMusicDeviceClosed();
    void deviceClosesAfterTheMusicAndOpensForTheNext();
    void renderedTuneSoundsAsTheLiveOne_data();
    void renderedTuneSoundsAsTheLiveOne();
    void shippedTuneIsAsLoudAsLive();
    void freshUserKeepsNoFilesForTheShippedTunes();
    void renderingThatDoesNotFitPlaysLive_data();
    void renderingThatDoesNotFitPlaysLive();

private:
    // Plays the tune on a music device that opens anew: into the music's capture.
    void playIntoCapture(SdlMediaPlayer& player);

    QTemporaryDir m_dir;
    QString m_capture;       // what the music's device plays
    QString m_effectCapture; // what the last sound effect's device played
};

void TestAudioCapture::initTestCase()
{
    m_capture = m_dir.filePath("capture.raw");
    m_effectCapture = m_dir.filePath("effect.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    // The disk driver writes each device into the file named when it opens.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_capture));
    // A cache folder of the test's own: nothing may be kept there.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QVERIFY(SdlAudio::open());
    // The sound effects' devices, opened later, each write a file anew.
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_effectCapture));
}

void TestAudioCapture::playIntoCapture(SdlMediaPlayer& player)
{
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_capture));
    player.play();
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_effectCapture));
}

void TestAudioCapture::cleanupTestCase()
{
    SdlAudio::close();
}

void TestAudioCapture::soundEffectPlaysWhole()
{
    TestServices t;
    // Its last sample is 0x20 0x20, as a sound's last bytes can be.
    t.writeFile("Geluid/goed.wav", Fixtures::wav(22050, 0.4, 660, true));
    const QByteArray image = Geluid::LaadGeluid(t.services.folders, "goed.wav");
    // The sound has a device of its own, which is done when the call returns.
    SdlAudioOut().sndPlaySound(image, AudioOut::SND_MEMORY);
    const Capture c = measure(m_effectCapture, 0);
    QVERIFY2(c.firstLoud >= 0, "the sound effect was silent");
    const double heard = double(c.lastLoud - c.firstLoud + 1) / rate();
    QVERIFY2(heard > 0.38, qPrintable(QString("heard only %1 s of 0.4 s").arg(heard)));
    QVERIFY(c.rms > 1000);
}

void TestAudioCapture::emptyImageIsSilentAndReturns()
{
    QFile::remove(m_effectCapture);
    SdlAudioOut().sndPlaySound(QByteArray(), AudioOut::SND_MEMORY);
    SdlAudioOut().sndPlaySound(QByteArray("RIFF garbage"), AudioOut::SND_MEMORY);
    // Nothing to play opens no device at all.
    QVERIFY(!QFile::exists(m_effectCapture));
}

void TestAudioCapture::everyTunePlaysMusicFromItsStart_data()
{
    QTest::addColumn<QString>("file");
    for (const char* file : {"cooleys.mid", "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                             "duits.mid", "singingrain.mid", "pipeswed.mid"})
        QTest::newRow(file) << QString::fromLatin1(file);
}

void TestAudioCapture::everyTunePlaysMusicFromItsStart()
{
    QFETCH(QString, file);
    const QString tune = QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/") + file;
    QVERIFY2(QFile::exists(tune), "the default tune is missing");
    SdlMediaPlayer player;
    player.setFileName(tune);
    player.setPlayCount(20);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QVERIFY2(player.playsRendering(), "a shipped tune plays live");
    QTest::qWait(1500);
    player.stop();
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0, "the tune was silent");
    // The tune starts from its beginning, within the first second.
    QVERIFY2(c.firstLoud < rate(), qPrintable(QString("first sound after %1 of %2 frames").arg(c.firstLoud).arg(c.frames)));
    QVERIFY2(c.rms > 300, qPrintable(QString("rms %1").arg(c.rms)));
}

void TestAudioCapture::tunePlaysItsCountThenStops_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withRendering");
    QTest::addColumn<bool>("rendered");
    QTest::newRow("once") << 1 << false << false;
    QTest::newRow("three times") << 3 << false << false;
    // A single pass is more than the rendering's loop can give: it plays live.
    QTest::newRow("once, with a rendering") << 1 << true << false;
    QTest::newRow("twice, rendered") << 2 << true << true;
    QTest::newRow("three times, rendered") << 3 << true << true;
}

void TestAudioCapture::tunePlaysItsCountThenStops()
{
    QFETCH(int, count);
    QFETCH(bool, withRendering);
    QFETCH(bool, rendered);
    TestServices t;
    copyFixture("noot", t.path("Geluid"), withRendering);
    SdlMediaPlayer player;
    player.setFileName(t.path("Geluid/noot.mid"));
    player.setPlayCount(count);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QCOMPARE(player.playsRendering(), rendered);
    QVERIFY(QTest::qWaitFor([&] { return player.playState() == MediaPlayer::Stopped; }, 5000));
    QTest::qWait(600); // the last note rings out
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0, "the tune was silent");
    // Each round lasts half a second; the last note then fades within half a second.
    const double heard = double(c.lastLoud) / rate();
    QVERIFY2(heard > 0.5 * (count - 1) + 0.2 && heard < 0.5 * count + 0.5,
             qPrintable(QString("sound until %1 s for %2 rounds").arg(heard).arg(count)));
}

void TestAudioCapture::stopSilencesTheMusicAtOnce()
{
    SdlMediaPlayer player;
    player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/cooleys.mid"));
    player.play();
    QTest::qWait(800);
    player.stop();
    QTest::qWait(150); // what the device had already taken is written out
    // Marked only after the wait, so the buffers handed over before stop() are not counted as
    // music that went on.
    const qint64 start = framesSoFar(m_capture);
    QTest::qWait(500);
    QCOMPARE(measure(m_capture, start).firstLoud, qint64(-1));
    // And it starts again from the top.
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
}

void TestAudioCapture::onePlayerSwitchesBetweenTunes()
{
    // Each tune brings its own instruments; the next one replaces them.
    SdlMediaPlayer player;
    for (const char* file : {"ballet.mid", "furelise2.mid", "cooleys.mid", "ballet.mid"}) {
        player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/") + QLatin1String(file));
        const qint64 start = framesSoFar(m_capture);
        player.play();
        QTest::qWait(700);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        const Capture c = measure(m_capture, start);
        QVERIFY2(c.firstLoud >= 0 && c.firstLoud < rate() / 2, file);
    }
    player.stop();
}

void TestAudioCapture::unplayableTuneStaysSilent_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("not MIDI") << QByteArray("RIFF....WAVEfmt ") << true;
    // Twenty bytes hold the 14-byte file header and 6 of the 8 bytes that head the track, so the
    // file starts out as proper MIDI and breaks off before any event.
    QTest::newRow("cut-off MIDI") << oneNoteTune().left(20) << true;
}

void TestAudioCapture::unplayableTuneStaysSilent()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, exists);
    TestServices t;
    if (exists)
        t.writeFile("Geluid/kapot.mid", bytes);
    SdlMediaPlayer player;
    player.setFileName(t.path("Geluid/kapot.mid"));
    const qint64 start = framesSoFar(m_capture);
    player.play();
    // play() may report playing at first; what counts is that the player comes to a stop by itself
    // within 2 s.
    QVERIFY(QTest::qWaitFor([&] { return player.playState() == MediaPlayer::Stopped; }, 2000));
    QTest::qWait(300);
    QCOMPARE(measure(m_capture, start).firstLoud, qint64(-1));
}

void TestAudioCapture::soundEffectLeavesTheMusicDeviceClosed()
{
    // Nothing plays: the music's device closes within a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!SdlAudio::isOpen(), 8000);
    TestServices t;
    t.writeFile("Geluid/goed.wav", Fixtures::wav(22050, 0.2, 660));
    SdlAudioOut().sndPlaySound(Geluid::LaadGeluid(t.services.folders, "goed.wav"), AudioOut::SND_MEMORY);
    QVERIFY(!SdlAudio::isOpen());
    QVERIFY2(measure(m_effectCapture, 0).firstLoud >= 0, "the sound effect was silent");
}

void TestAudioCapture::deviceClosesAfterTheMusicAndOpensForTheNext()
{
    SdlMediaPlayer player;
    player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/cooleys.mid"));
    QTRY_VERIFY_WITH_TIMEOUT(!SdlAudio::isOpen(), 8000);
    // Music opens it again, and keeps it open while it plays.
    playIntoCapture(player);
    QVERIFY(SdlAudio::isOpen());
    QTest::qWait(6500);
    QVERIFY(SdlAudio::isOpen());
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // The device began a new capture file when it opened again.
    const Capture c = measure(m_capture, 0);
    QVERIFY2(c.firstLoud >= 0 && c.firstLoud < rate(), "the music was not heard after the device opened again");
    player.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!SdlAudio::isOpen(), 8000);
    // The next tune opens it once more.
    playIntoCapture(player);
    QVERIFY(SdlAudio::isOpen());
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
}

void TestAudioCapture::renderedTuneSoundsAsTheLiveOne_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("pass"); // seconds
    QTest::newRow("one note") << "noot" << 0.5;
    // Longer than the ten seconds in which the notes of a pass still ring
    // into the next: the whole repeat plays, once, and the tune stops.
    QTest::newRow("twelve seconds") << "twaalf-seconden" << 12.5;
}

void TestAudioCapture::renderedTuneSoundsAsTheLiveOne()
{
    QFETCH(QString, name);
    QFETCH(double, pass);
    TestServices t;
    copyFixture(name, t.path("live"), false);
    copyFixture(name, t.path("rendered"), true);
    const auto playTwice = [&](const QString& folder, bool rendered) {
        SdlMediaPlayer player;
        player.setFileName(t.path(folder + "/" + name + ".mid"));
        QTest::qWait(300); // the device settles
        player.setPlayCount(2);
        const qint64 start = framesSoFar(m_capture);
        player.play();
        [&] { QCOMPARE(player.playsRendering(), rendered); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), int(2 * pass * 1000) + 5000); }();
        QTest::qWait(2000); // the last notes ring out
        return measure(m_capture, start);
    };
    const Capture live = playTwice("live", false);
    const Capture rendered = playTwice("rendered", true);

    QVERIFY2(live.firstLoud >= 0 && rendered.firstLoud >= 0, "silent");
    const double louder = 20 * std::log10(rendered.soundingRms / live.soundingRms);
    // The renderings were made at 44.1 kHz and are resampled to the device's
    // rate, where FluidSynth now plays live: a single short note comes out
    // up to a quarter of a decibel apart, far below what an ear can tell.
    QVERIFY2(std::abs(louder) < 0.3, qPrintable(QString("rendered %1 dB louder").arg(louder)));
    const double longer = double((rendered.lastLoud - rendered.firstLoud) - (live.lastLoud - live.firstLoud)) / rate();
    QVERIFY2(std::abs(longer) < 0.1, qPrintable(QString("rendered %1 s longer").arg(longer)));
    const double heard = double(rendered.lastLoud - rendered.firstLoud) / rate();
    QVERIFY2(heard > 2 * pass - 0.5 && heard < 2 * pass + 1,
             qPrintable(QString("two passes of %1 s sounded for %2 s").arg(pass).arg(heard)));
}

void TestAudioCapture::shippedTuneIsAsLoudAsLive()
{
    // The default tune, as the rendering plays it and as FluidSynth does
    // where no rendering sits beside it.
    TestServices t;
    const QString shipped = QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/cooleys.mid");
    QDir().mkpath(t.path("live"));
    QVERIFY(QFile::copy(shipped, t.path("live/cooleys.mid")));
    const auto twentySeconds = [&](const QString& tune, bool rendered) {
        SdlMediaPlayer player;
        player.setFileName(tune);
        player.setPlayCount(20);
        QTest::qWait(300);
        const qint64 start = framesSoFar(m_capture);
        player.play();
        [&] { QCOMPARE(player.playsRendering(), rendered); }();
        QTest::qWait(20000);
        player.stop();
        return measure(m_capture, start);
    };
    const Capture rendered = twentySeconds(shipped, true);
    const Capture live = twentySeconds(t.path("live/cooleys.mid"), false);
    const double louder = 20 * std::log10(rendered.rms / live.rms);
    QVERIFY2(std::abs(louder) < 0.2, qPrintable(QString("rendered %1 dB louder").arg(louder)));
    QVERIFY2(std::abs(rendered.firstLoud - live.firstLoud) < rate() / 20, "the rendering starts elsewhere");
}

void TestAudioCapture::freshUserKeepsNoFilesForTheShippedTunes()
{
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(".cache")));
    SdlMediaPlayer player;
    for (int number = 1; number <= 8; ++number) {
        const QString file = Muziek::tuneFile(number);
        player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/") + file);
        player.play();
        QVERIFY2(player.playsRendering(), qPrintable(file));
        QTest::qWait(400);
    }
    player.stop();
    QCOMPARE(filesUnder(home.path()), QStringList());
}

void TestAudioCapture::renderingThatDoesNotFitPlaysLive_data()
{
    QTest::addColumn<QString>("planted"); // what lies under the rendering's name
    QTest::newRow("another tune's rendering") << "copy";
    QTest::newRow("a link to another tune's rendering") << "link";
    QTest::newRow("cut short") << "cut";
    QTest::newRow("empty") << "empty";
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a folder") << "folder";
}

void TestAudioCapture::renderingThatDoesNotFitPlaysLive()
{
    QFETCH(QString, planted);
    TestServices t;
    copyFixture("noot", t.path("Geluid"), false);
    copyFixture("twaalf-seconden", t.path("Geluid"), true);
    const QString other = QDir(t.path("Geluid")).entryList({"twaalf-seconden-*.ogg"}).value(0);
    QVERIFY(!other.isEmpty());
    QFile tune(t.path("Geluid/noot.mid"));
    QVERIFY(tune.open(QIODevice::ReadOnly));
    const QString name = t.path("Geluid/" + ShippedRendering::fileNameFor(tune.fileName(), tune.readAll()));
    const QString otherPath = t.path("Geluid/" + other);
    if (planted == "copy")
        QVERIFY(QFile::copy(otherPath, name));
    else if (planted == "link")
        QVERIFY(QFile::link(otherPath, name));
    else if (planted == "cut") {
        copyFixture("noot", t.path("heel"), true);
        QFile whole(t.path("heel/" + QFileInfo(name).fileName()));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        // Cut inside the repeat: the loop it declares is not there.
        t.writeFile("Geluid/" + QFileInfo(name).fileName(), whole.read(whole.size() / 4));
    } else if (planted == "empty")
        t.writeFile("Geluid/" + QFileInfo(name).fileName(), QByteArray());
    else if (planted == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkpath(name));

    SdlMediaPlayer player;
    player.setFileName(tune.fileName());
    player.setPlayCount(2);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QVERIFY(!player.playsRendering());
    QVERIFY(QTest::qWaitFor([&] { return player.playState() == MediaPlayer::Stopped; }, 5000));
    QTest::qWait(600);
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0 && c.firstLoud < rate() / 2, "the tune was not heard");
    // The one note, twice: not the twelve seconds of the other tune.
    QVERIFY2(double(c.lastLoud) / rate() < 1.5, qPrintable(QString("sound until %1 s").arg(double(c.lastLoud) / rate())));
}

// No widgets are used, so a QCoreApplication is enough; it still provides the event loop that the
// waits run.
QTEST_GUILESS_MAIN(TestAudioCapture)
#include "tst_audiocapture.moc"
