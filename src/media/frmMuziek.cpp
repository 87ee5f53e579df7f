/*
 * Ties the shared music player to the life of a window. The constructor sets the play count and
 * then runs the Muziek start-up calls on the window itself; the destructor stops a tune that still
 * plays.
 */
#include "media/frmMuziek.h"

#include "base/Services.h"
#include "media/MediaPlayer.h"
#include "media/Muziek.h"

frmMuziek::frmMuziek(const Services& services, QWidget* parent)
    : QWidget(parent), MediaPlayer1(*services.player), m_services(services)
{
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(tr("MUZIEK"));
    // The player was set up with a play count of 20, so the tune repeats.
    MediaPlayer1.setPlayCount(20);
    Form_Load();
}

frmMuziek::~frmMuziek()
{
    Form_Unload();
}

QString frmMuziek::tuneFolder() const
{
    return m_services.folders.inCurrent(QStringLiteral("Geluid"));
}

void frmMuziek::Form_Load()
{
    Muziek::StartMuziek(*this);
    Muziek::WisselMuziek(*this);
    Muziek::WisselMuziek(*this);
}

void frmMuziek::Form_Unload()
{
    // The player is borrowed by reference, so it is stopped here but not deleted.
    if (MediaPlayer1.playState() == MediaPlayer::Playing)
        MediaPlayer1.stop();
}
