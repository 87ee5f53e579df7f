/*
 * Drives the host's single MediaPlayer: a tune number becomes a path in the host's tune folder,
 * and the player is then started, stopped or toggled. No state is kept here; the player's own
 * playState decides what a toggle does.
 */
#include "media/Muziek.h"

#include "media/MediaPlayer.h"
#include "media/frmMuziek.h"

#include <array>

namespace Muziek {

namespace {
constexpr int kDefaultTune = 8;
constexpr int kPlayCount = 20;

const std::array<const char*, 8> kTunes = {
    "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
    "duits.mid", "singingrain.mid", "pipeswed.mid", "cooleys.mid"};

QString tunePath(const frmMuziek& host, int number)
{
    return host.tuneFolder() + QLatin1Char('/') + tuneFile(number);
}
} // namespace

QString tuneFile(int number)
{
    if (number < 1 || number > int(kTunes.size()))
        return {};
    // Tunes count from 1, the array from 0: 1 gives wilucome.mid, 8 gives cooleys.mid.
    return QString::fromLatin1(kTunes[number - 1]);
}

void StartMuziek(frmMuziek& host)
{
    host.MediaPlayer1.setFileName(tunePath(host, kDefaultTune));
    host.MediaPlayer1.play();
}

void WisselMuziek(frmMuziek& host)
{
    MediaPlayer& player = host.MediaPlayer1;
    if (player.playState() == MediaPlayer::Playing)
        player.stop();
    else if (player.playState() == MediaPlayer::Stopped)
        player.play();
}

bool isPlaying(const frmMuziek& host)
{
    return host.MediaPlayer1.playState() == MediaPlayer::Playing;
}

void KiesMuziek(frmMuziek& host)
{
    MediaPlayer& player = host.MediaPlayer1;
    player.stop();
    // Only a whole number 1..8 chooses a tune; anything else keeps the last one.
    bool ok = false;
    const double chosen = host.txtMuziek.trimmed().toDouble(&ok);
    // The default tune's number doubles as the upper bound here, so lowering it would also shut
    // out the higher tunes. "3" or "3.0" matches n = 3; "2.5" matches none.
    for (int n = 1; n <= kDefaultTune; ++n) {
        if (ok && chosen == n)
            player.setFileName(tunePath(host, n));
    }
    player.setPlayCount(kPlayCount);
    player.play();
}

} // namespace Muziek
