// Plays real sound through SDL's disk driver and measures what came out.

#include "Fixtures.h"
#include "TestServices.h"

#include "media/AudioOut.h"
#include "media/Geluid.h"
#include "media/MediaPlayer.h"
#include "media/MidiSynth.h"
#include "media/RenderedTune.h"
#include "media/SdlAudio.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {
// The device runs at 44100 Hz, 16-bit stereo.
constexpr int kRate = 44100;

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

// Where the rendering of a tune file lives.
QString renderingOf(const QString& tuneFile)
{
    // Gives an empty path when there are no device settings or the tune cannot be read.
    QFile file(tuneFile);
    const std::optional<MidiSynth::Settings> settings = MidiSynth::settingsForDevice();
    if (!settings || !file.open(QIODevice::ReadOnly))
        return {};
    // The name is derived from the tune's bytes and the settings, so tunes with equal contents
    // share one rendering wherever their files lie.
    return RenderedTune::cachePath(file.readAll(), *settings);
}

// Waits until the rendering of a tune file is in the cache, made by a player
// that has only loaded the tune.
bool renderAhead(const QString& tuneFile)
{
    // Setting the file name is enough to get the rendering made; play() is never called. The
    // player stays alive until the wait is over.
    SdlMediaPlayer player;
    player.setFileName(tuneFile);
    const QString path = renderingOf(tuneFile);
    // Polls by opening the rendering, so a file that exists but is not yet valid does not count.
    // Gives up after 20 seconds.
    return QTest::qWaitFor([&] { return RenderedTune::open(path, *MidiSynth::settingsForDevice()) != nullptr; },
                           20000);
}

} // namespace

// All tests share one audio device and one capture file, so each marks its own starting frame and
// leaves time for earlier sound to be written out.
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
    void deviceClosesInSilenceAndOpensForTheNextSound();
    void renderedTuneSoundsAsTheLiveOne();
    void damagedRenderingPlaysLiveAndIsMadeAgain_data();
    void damagedRenderingPlaysLiveAndIsMadeAgain();

private:
    QTemporaryDir m_dir;
    QString m_capture;
};

void TestAudioCapture::initTestCase()
{
    // The environment has to be complete before the device opens, as SDL picks its driver and
    // output file at that time.
    m_capture = m_dir.filePath("capture.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(m_capture));
    // Renderings are made in a cache folder of the test's own.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QVERIFY(SdlAudio::open());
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
    // The image is kept in a variable so that its bytes exist for the whole call that plays from
    // memory.
    const QByteArray image = Geluid::LaadGeluid(t.services.folders, "goed.wav");
    QTest::qWait(200);
    const qint64 start = framesSoFar(m_capture);
    SdlAudioOut().sndPlaySound(image, AudioOut::SND_MEMORY);
    QTest::qWait(300); // let the device write out its last buffer
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0, "the sound effect was silent");
    // 0.38 s is 16758 frames. The margin of 0.02 s allows for quiet samples at the edges, yet a
    // lost last buffer of more than that fails.
    const double heard = double(c.lastLoud - c.firstLoud + 1) / kRate;
    QVERIFY2(heard > 0.38, qPrintable(QString("heard only %1 s of 0.4 s").arg(heard)));
    QVERIFY(c.rms > 1000);
}

void TestAudioCapture::emptyImageIsSilentAndReturns()
{
    QTest::qWait(100);
    const qint64 start = framesSoFar(m_capture);
    SdlAudioOut().sndPlaySound(QByteArray(), AudioOut::SND_MEMORY);
    // Starts with the right tag but holds no wave data, so it gets past a check of the first four
    // bytes alone.
    SdlAudioOut().sndPlaySound(QByteArray("RIFF garbage"), AudioOut::SND_MEMORY);
    QTest::qWait(200);
    QCOMPARE(measure(m_capture, start).firstLoud, qint64(-1));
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
    // These are the tunes in the source tree, not copies made by the test.
    const QString tune = QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/") + file;
    QVERIFY2(QFile::exists(tune), "the default tune is missing");
    SdlMediaPlayer player;
    player.setFileName(tune);
    // Enough rounds that even a short tune is still playing when the 1.5 s are over.
    player.setPlayCount(20);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QTest::qWait(1500);
    player.stop();
    // Checked without a wait: stop() must have changed the state by the time it returns.
    QCOMPARE(player.playState(), int(MediaPlayer::Stopped));
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0, "the tune was silent");
    // The tune starts from its beginning, within the first second.
    QVERIFY2(c.firstLoud < kRate, qPrintable(QString("first sound after %1 of %2 frames").arg(c.firstLoud).arg(c.frames)));
    // The average is over the whole capture, including any silence before the first note.
    QVERIFY2(c.rms > 300, qPrintable(QString("rms %1").arg(c.rms)));
}

void TestAudioCapture::tunePlaysItsCountThenStops_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("rendered");
    QTest::newRow("once") << 1 << false;
    QTest::newRow("three times") << 3 << false;
    QTest::newRow("once, rendered") << 1 << true;
    QTest::newRow("three times, rendered") << 3 << true;
}

void TestAudioCapture::tunePlaysItsCountThenStops()
{
    QFETCH(int, count);
    QFETCH(bool, rendered);
    TestServices t;
    t.writeFile("Geluid/noot.mid", oneNoteTune());
    // All rows use the same tune bytes and so the same cache entry. The live rows must remove it,
    // or they would play the rendering left by another row or run.
    if (rendered)
        QVERIFY(renderAhead(t.path("Geluid/noot.mid")));
    else
        QFile::remove(renderingOf(t.path("Geluid/noot.mid")));
    SdlMediaPlayer player;
    player.setFileName(t.path("Geluid/noot.mid"));
    player.setPlayCount(count);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    // Polled, because the choice between rendering and live playing need not be settled the moment
    // play() returns.
    QTRY_COMPARE(player.playsRendering(), rendered);
    // Three rounds take 1.5 s, so 5 s leaves ample room for a slow machine.
    QVERIFY(QTest::qWaitFor([&] { return player.playState() == MediaPlayer::Stopped; }, 5000));
    QTest::qWait(600); // the last note rings out
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0, "the tune was silent");
    // Each round lasts half a second; the last note then fades within half a second.
    const double heard = double(c.lastLoud) / kRate;
    // For one round the sound must end between 0.2 and 1.0 s, for three between 1.2 and 2.0 s.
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
    // The first tune comes back at the end, so returning to instruments that were replaced earlier
    // is covered too.
    for (const char* file : {"ballet.mid", "furelise2.mid", "cooleys.mid", "ballet.mid"}) {
        // The player is not stopped between tunes: the new file name arrives while the last one is
        // still playing.
        player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/") + QLatin1String(file));
        const qint64 start = framesSoFar(m_capture);
        player.play();
        QTest::qWait(700);
        QCOMPARE(player.playState(), int(MediaPlayer::Playing));
        const Capture c = measure(m_capture, start);
        QVERIFY2(c.firstLoud >= 0 && c.firstLoud < kRate / 2, file);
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

void TestAudioCapture::deviceClosesInSilenceAndOpensForTheNextSound()
{
    TestServices t;
    t.writeFile("Geluid/goed.wav", Fixtures::wav(22050, 0.2, 660));
    SdlAudioOut().sndPlaySound(Geluid::LaadGeluid(t.services.folders, "goed.wav"), AudioOut::SND_MEMORY);
    QVERIFY(SdlAudio::isOpen());
    // Nothing is closed by the test here. The device has to notice the silence and close on its
    // own within 8 s.
    QTRY_VERIFY_WITH_TIMEOUT(!SdlAudio::isOpen(), 8000);

    // Music opens it again, and keeps it open while it plays.
    SdlMediaPlayer player;
    player.setFileName(QStringLiteral(TAFIX_SOURCE_DIR "/data/Geluid/cooleys.mid"));
    player.play();
    QVERIFY(SdlAudio::isOpen());
    const qint64 start = framesSoFar(m_capture); // the device began a new capture file
    // A long stretch of music, during which the closing seen above must not happen.
    QTest::qWait(6500);
    QVERIFY(SdlAudio::isOpen());
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    const Capture c = measure(m_capture, start);
    QVERIFY2(c.firstLoud >= 0 && c.firstLoud < kRate, "the music was not heard after the device opened again");
    player.stop();
}

void TestAudioCapture::renderedTuneSoundsAsTheLiveOne()
{
    TestServices t;
    t.writeFile("Geluid/toonladder.mid", scaleTune());
    const QString tune = t.path("Geluid/toonladder.mid");
    // Plays the tune once with a fresh player, so that each run looks for a rendering anew when
    // the file name is set.
    const auto playOnce = [&](bool rendered) {
        SdlMediaPlayer player;
        player.setFileName(tune);
        player.setPlayCount(1);
        QTest::qWait(300); // the device settles, and a rendering is checked
        const qint64 start = framesSoFar(m_capture);
        player.play();
        // QTRY_COMPARE leaves the function with a plain return on failure, which does not compile
        // in a lambda that returns a Capture. The inner lambda returns nothing and takes that
        // return.
        [&] { QTRY_COMPARE(player.playsRendering(), rendered); }();
        [&] { QTRY_COMPARE_WITH_TIMEOUT(player.playState(), int(MediaPlayer::Stopped), 10000); }();
        QTest::qWait(3500); // the last notes ring out
        return measure(m_capture, start);
    };
    // Live: where the cache folder cannot be made, nothing is rendered.
    t.writeFile("geen-map", "a file");
    // The cache path now names an ordinary file, so no folder can be made in it. The live run
    // comes first and sees no rendering from the real cache folder.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(t.path("geen-map")));
    const Capture live = playOnce(false);
    QVERIFY(!QFile::exists(renderingOf(tune)));
    // Must be put back before renderAhead(), which could otherwise never find a finished
    // rendering.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_dir.filePath("cache")));
    QVERIFY(renderAhead(tune));
    const Capture rendered = playOnce(true);

    QVERIFY2(live.firstLoud >= 0 && rendered.firstLoud >= 0, "silent");
    // The difference in decibels; 0.5 dB is about 6 percent in amplitude. soundingRms is used so
    // that unequal silence before and after the music does not count.
    const double louder = 20 * std::log10(rendered.soundingRms / live.soundingRms);
    QVERIFY2(std::abs(louder) < 0.5, qPrintable(QString("rendered %1 dB louder").arg(louder)));
    // Compares the lengths from first to last loud frame, so a later start alone makes no
    // difference. The 0.1 s allowed is 4410 frames.
    const double longer = double((rendered.lastLoud - rendered.firstLoud) - (live.lastLoud - live.firstLoud)) / kRate;
    QVERIFY2(std::abs(longer) < 0.1, qPrintable(QString("rendered %1 s longer").arg(longer)));
}

void TestAudioCapture::damagedRenderingPlaysLiveAndIsMadeAgain_data()
{
    // Zero or more is a byte position to overwrite, -1 halves the file and any other negative
    // value empties it.
    QTest::addColumn<qint64>("at");   // where the damage starts; -1: the file is cut short
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("samples changed") << qint64(128 + 44100) << QByteArray(64, 'x');
    QTest::newRow("header changed") << qint64(0) << QByteArray("TAFIXPCN");
    QTest::newRow("cut short") << qint64(-1) << QByteArray();
    QTest::newRow("empty") << qint64(-2) << QByteArray();
}

void TestAudioCapture::damagedRenderingPlaysLiveAndIsMadeAgain()
{
    QFETCH(qint64, at);
    QFETCH(QByteArray, bytes);
    TestServices t;
    t.writeFile("Geluid/toonladder.mid", scaleTune());
    const QString tune = t.path("Geluid/toonladder.mid");
    // A valid rendering has to exist first, otherwise there is nothing to damage.
    QVERIFY(renderAhead(tune));
    const QString path = renderingOf(tune);
    {
        // The block closes the file at its end, so the changes are on disk before the rendering is
        // opened again.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (at >= 0) {
            QVERIFY(file.seek(at));
            // Overwrites in place and leaves the length as it was, so only a check of the contents
            // can reveal the damage.
            file.write(bytes);
        } else {
            QVERIFY(file.resize(at == -1 ? file.size() / 2 : 0));
        }
    }
    // The damage must be noticed on opening; the rest of the test builds on that.
    QVERIFY(!RenderedTune::open(path, *MidiSynth::settingsForDevice()));

    SdlMediaPlayer player;
    player.setFileName(tune);
    player.setPlayCount(1);
    const qint64 start = framesSoFar(m_capture);
    player.play();
    QCOMPARE(player.playState(), int(MediaPlayer::Playing));
    QTest::qWait(700);
    const Capture c = measure(m_capture, start);
    // Sound within half a second means that the player does not hold back the tune until a new
    // rendering is ready.
    QVERIFY2(c.firstLoud >= 0 && c.firstLoud < kRate / 2, "the tune was not heard");
    // Made again meanwhile, whole.
    QTRY_VERIFY_WITH_TIMEOUT(RenderedTune::open(path, *MidiSynth::settingsForDevice()) != nullptr, 20000);
}

// No widgets are used, so a QCoreApplication is enough; it still provides the event loop that the
// waits run.
QTEST_GUILESS_MAIN(TestAudioCapture)
#include "tst_audiocapture.moc"
