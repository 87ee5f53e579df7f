/*
 * Builds a fixed-size modal window from the outcome of a finished series, with the earned tables
 * in the title and the standing of each table on a row of badges. The constructor lays everything
 * out and loads the sound; the first show event centres the window on its parent and queues that
 * sound. Closing it hands the keyboard back to the parent and deletes the window. The two static
 * text functions use no window, so the wording can be had without opening one.
 */
#include "game/frmDiploma.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Look.h"
#include "base/Dialogs.h"
#include "base/ModalHint.h"
#include "base/Services.h"
#include "base/WindowButtons.h"
#include "media/AudioOut.h"
#include "media/Geluid.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {
// The dog with the mortarboard in front of the school board.
const QString kDogPicture = QStringLiteral("Beeld/hond14.jpg");
const QString kBackground = QStringLiteral("#FFF4C0");

struct BadgeLook {
    const char* back;
    const char* text;
};

// A standing other than earned or on the way gets the white badge, in step with the default text
// in badgeText.
BadgeLook badgeLook(Diplomas::Standing standing)
{
    switch (standing) {
    case Diplomas::Standing::Earned:
        return {"#FFC000", "#5A2D00"};
    case Diplomas::Standing::OnTheWay:
        return {"#BDF0B0", "#0B4A00"};
    default:
        return {"#FFFFFF", "#505050"};
    }
}
} // namespace

// The services are kept by reference and used again when the sound plays, so they must outlive the
// window. The outcome is only read here.
frmDiploma::frmDiploma(const Services& services, const QString& name, const DiplomaKeeper::Outcome& outcome,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_services(services)
{
    Look::name(this, QStringLiteral("frmDiploma"));
    setWindowTitle(tr("Tafeldiploma"));
    // frmTafix opens the window with new and keeps no pointer to it, so closing has to free it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    WindowButtons::keepToItsOwn(this);
    // Centred on the game on mutter's Wayland too, as the message boxes are.
    ModalHint::markModal(this);
    // Closed, the game has the keyboard again, on "Nog eens".
    connect(this, &QDialog::finished, this, [this] { Dialogs::giveKeyboardBack(parentWidget()); });
    setFixedSize(twips(7200), twips(5760));
    Look::setBackground(this, kBackground);

    lblTitel = Look::label(this, QStringLiteral("lblTitel"), title(outcome.earned), QStringLiteral("#C00000"),
                           Look::font(20.25, true));
    lblTitel->setAlignment(Qt::AlignCenter);
    lblTitel->setWordWrap(true);
    Look::place(lblTitel, 120, 40, 6960, 1020);

    lblNaam = Look::label(this, QStringLiteral("lblNaam"), tr("Goed gedaan, %1!").arg(name),
                          QStringLiteral("#000080"), Look::font(15.75, true));
    lblNaam->setAlignment(Qt::AlignCenter);
    Look::place(lblNaam, 120, 1080, 6960, 420);

    imgHond = Look::image(this, QStringLiteral("imgHond"), tr("een blije hond met een afstudeerhoed"), true);
    Look::place(imgHond, 2530, 1540, 2140, 2460);
    Look::showPicture(imgHond, services.folders.inApplication(kDogPicture));

    lblTafels = Look::label(this, QStringLiteral("lblTafels"), tr("Jouw tafels:"), QStringLiteral("#000080"),
                            Look::font(11.25, true));
    lblTafels->setAlignment(Qt::AlignCenter);
    Look::place(lblTafels, 120, 4080, 6960, 300);
    // Index i stands for table i + 1, in the standings as well as in lblBadge.
    for (int i = 0; i < 10; ++i) {
        const Diplomas::Standing standing = outcome.standings[i];
        const BadgeLook look = badgeLook(standing);
        // A round badge of its own colour: a plain label, which draws its style sheet's background.
        auto* badge = new QLabel(QString::number(i + 1), this);
        Look::name(badge, QStringLiteral("lblBadge%1").arg(i + 1));
        badge->setFont(Look::font(12, true));
        badge->setAlignment(Qt::AlignCenter);
        // Each arg fills the lowest place marker still left, not the first one in the text. The
        // order of the calls is therefore background, border width, radius and text colour,
        // although the colour comes first in the style sheet.
        badge->setStyleSheet(
            QStringLiteral("color: %4; background: %1; border: %2px solid #806000; border-radius: %3px;")
                                 .arg(QString::fromLatin1(look.back))
                                 .arg(Look::line(standing == Diplomas::Standing::Earned ? 2 : 1))
                                 .arg(twips(120))
                                 .arg(QString::fromLatin1(look.text)));
        // The badge itself shows just a number, and its standing only by colour and border. The
        // name and the tooltip put that standing into words.
        badge->setAccessibleName(badgeText(i + 1, standing));
        badge->setToolTip(badgeText(i + 1, standing));
        // The last badge starts at 630 + 9 * 600 = 6030 and ends at 6570, which leaves 630 of the
        // 7200 free, as on the left.
        Look::place(badge, 630 + i * 600, 4440, 540, 480);
        lblBadge[i] = badge;
    }

    cmdVerder = Look::button(this, QStringLiteral("cmdVerder"), tr("Verder"), QStringLiteral("#00FF00"),
                             Look::font(18, true));
    Look::place(cmdVerder, 2640, 5040, 1920, 600);
    cmdVerder->setDefault(true);
    cmdVerder->setFocus();
    connect(cmdVerder, &QPushButton::clicked, this, &frmDiploma::cmdVerder_Click);

    // Kept in a member, because it is played from memory after the constructor has returned.
    m_sound = Geluid::LaadGeluid(services.folders, QStringLiteral("goed.wav"));
    // A screen reader reads it all as it opens, as it reads a message box.
    Accessibility::announceOnOpen(this);
}

// Expects at least one table: an empty list would give a sentence without a number.
// SeriesFlow::showsDiplomas is false when nothing was earned, so frmTafix does not open the window
// then.
QString frmDiploma::title(const QList<int>& tables)
{
    if (tables.size() == 1)
        return tr("Je kent de tafel van %1!").arg(tables.first());
    QString list;
    // The tables 3, 7 and 9 become "3, 7 en 9": the comma goes before the 7, and " en " before the
    // 9, where i + 1 equals the size.
    for (qsizetype i = 0; i < tables.size(); ++i) {
        if (i > 0)
            list += i + 1 == tables.size() ? tr(" en ") : QStringLiteral(", ");
        list += QString::number(tables[i]);
    }
    return tr("Je kent de tafels van %1!").arg(list);
}

QString frmDiploma::badgeText(int table, Diplomas::Standing standing)
{
    switch (standing) {
    case Diplomas::Standing::Earned:
        return tr("tafel van %1: verdiend").arg(table);
    case Diplomas::Standing::OnTheWay:
        return tr("tafel van %1: op weg").arg(table);
    default:
        return tr("tafel van %1: nog niet").arg(table);
    }
}

void frmDiploma::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (QWidget* over = parentWidget()) {
        const QRect outer = over->frameGeometry();
        // The window's own rect starts at 0,0, so its centre is the distance from the corner to
        // the middle. Taking that off the parent's centre gives the corner to move to.
        move(outer.center() - rect().center());
    }
    if (m_played)
        return;
    // A window can get more than one show event. Set before the timer is queued, the flag keeps a
    // later one from playing the sound again.
    m_played = true;
    // After the window is up: the sound plays to its end before it returns.
    QTimer::singleShot(0, this, [this] { m_services.audio->sndPlaySound(m_sound, AudioOut::SND_MEMORY); });
}

void frmDiploma::cmdVerder_Click()
{
    // Closing a visible QDialog rejects it, which emits finished, and the connection made in the
    // constructor then gives the keyboard back.
    close();
}
