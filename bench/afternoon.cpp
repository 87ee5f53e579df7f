// A child's afternoon with the real sound and music, to see whether memory
// creeps: five series, the help window twice and three tunes chosen from the
// music panel, through the windows' own buttons. Prints the peak and the
// resident memory after the first series and after the whole afternoon.
//
// It runs on the display it is given (bench/run's Xvfb), with the shipped
// data folders and whatever sound device SDL finds.
#include "GameDriver.h"

#include "app/TafixApp.h"
#include "base/ClickableImage.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "media/AudioOut.h"
#include "media/MediaPlayer.h"
#include "media/SdlAudio.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstdio>

namespace {

// VmHWM and VmRSS of this process, in MiB.
void printMemory(const char* when)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return;
    for (const QByteArray& line : status.readAll().split('\n')) {
        for (const char* field : {"VmHWM:", "VmRSS:"}) {
            if (line.startsWith(field))
                std::printf("%s %s %.1f\n", when, field, line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toDouble() / 1024);
        }
    }
    std::fflush(stdout);
}

// The shipped data folders in place of the driver's stand-in sounds.
void copyShippedData(TestServices& t)
{
    const QString root = QStringLiteral(TAFIX_DATA_DIR "/");
    QDirIterator files(root, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext())
        t.copyShipped(files.next().mid(root.size()));
}

// One tune from the music panel: the notes icon, an option, "O.K.".
void chooseTune(frmTafix& w, int option)
{
    QTest::mouseClick(w.imgMuziek2, Qt::LeftButton);
    QTest::mouseClick(w.optMuziek[std::size_t(option)], Qt::LeftButton);
    QTest::mouseClick(w.cmdMuziekKeuze, Qt::LeftButton);
    // Long enough for the tune to get going, as a child listens a while.
    QTest::qWait(4000);
}

// The help icon; the help text scrolls a while, then "Sluiten".
void readHelp(GameDriver& game)
{
    QTest::mouseClick(game.w->imgHelp, Qt::LeftButton);
    QTest::qWait(3000);
    for (frmHelp* help : game.app->helpWindows())
        QTest::mouseClick(help->cmdEinde, Qt::LeftButton);
    QTest::qWait(500);
}

void playSeries(GameDriver& game, const QList<int>& wrongRows)
{
    game.playSeries(wrongRows);
    QTest::qWait(1000);
    QTest::mouseClick(game.w->cmdOpnieuw, Qt::LeftButton);
    QTest::qWait(500);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    SdlAudioOut audio;
    SdlMediaPlayer player;
    {
        // Through the intro, as a child starts it; die steps of 0.5 land on 4 every time.
        GameDriver game(QStringLiteral("Lotte"), {0.5}, [&](TestServices& t) {
            copyShippedData(t);
            t.services.audio = &audio;
            t.services.player = &player;
        });
        // The default tune plays from the start, as after the intro.
        QTest::qWait(5000);
        printMemory("start");

        playSeries(game, {2});
        printMemory("first_series");

        readHelp(game);
        chooseTune(*game.w, 0);
        playSeries(game, {});
        chooseTune(*game.w, 2);
        playSeries(game, {5, 7});
        readHelp(game);
        chooseTune(*game.w, 4);
        playSeries(game, {});
        playSeries(game, {1});
        QTest::qWait(2000);
        printMemory("afternoon");
    }
    player.release();
    SdlAudio::close();
    return 0;
}
