#include "game/MainToolbar.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/Dialogs.h"
#include "base/Services.h"
#include "game/frmTafix.h"
#include "info/frmGebruik.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

MainToolbar::MainToolbar(const Services& services, frmMuziek& music, frmTafix& window,
                         std::function<QLineEdit*()> openAnswer)
    : QObject(&window), m_services(services), m_music(music), m_w(window), m_openAnswer(std::move(openAnswer))
{
    connectControls();
    showMusicState();
}

void MainToolbar::connectControls()
{
    const std::pair<ClickableImage*, void (MainToolbar::*)()> icons[] = {
        {m_w.imgInfo, &MainToolbar::imgInfo_Click},           {m_w.imgMuziek, &MainToolbar::imgMuziek_Click},
        {m_w.imgMuziek2, &MainToolbar::imgMuziek2_Click},     {m_w.imgHelp, &MainToolbar::imgHelp_Click},
        {m_w.imgInstellen, &MainToolbar::imgInstellen_Click}, {m_w.imgSluiten, &MainToolbar::imgSluiten_Click},
    };
    for (const auto& [icon, handler] : icons)
        connect(icon, &ClickableImage::clicked, this, handler);
    for (int i = 0; i < int(m_w.optMuziek.size()); ++i)
        connect(m_w.optMuziek[i], &QRadioButton::clicked, this, [this, i] { optMuziek_Click(i); });
    connect(m_w.cmdMuziekKeuze, &QPushButton::clicked, this, &MainToolbar::cmdMuziekKeuze_Click);
    connect(m_w.cmdInstellen, &QPushButton::clicked, this, &MainToolbar::cmdInstellen_Click);
    // From the keyboard, help comes up as one window that takes the keyboard;
    // a click on the icon opens one more, as it always has.
    new QShortcut(QKeySequence::HelpContents, &m_w, this, &MainToolbar::helpFromKeyboard);
}

void MainToolbar::imgInfo_Click()
{
    auto* info = new frmGebruik(m_services, &m_w);
    info->showMaximized();
    info->activateWindow();
    m_w.hide();
}

void MainToolbar::imgMuziek_Click()
{
    Muziek::WisselMuziek(m_music);
    showMusicState();
}

void MainToolbar::showMusicState()
{
    Accessibility::setChecked(m_w.imgMuziek, Muziek::isPlaying(m_music));
}

void MainToolbar::imgMuziek2_Click()
{
    // The panel takes the keyboard, on the tune that is chosen.
    m_w.fraMuziek->show();
    m_w.fraMuziek->raise();
    QWidget* choice = m_w.optMuziek[0];
    for (QRadioButton* option : m_w.optMuziek) {
        if (option->isChecked())
            choice = option;
    }
    choice->setFocus();
    m_w.imgMuziek2->setEnabled(false);
}

void MainToolbar::optMuziek_Click(int Index)
{
    m_w.optMuziek[Index]->setChecked(true);
    m_music.txtMuziek = m_w.optMuziek[Index]->property("Tag").toString();
}

void MainToolbar::cmdMuziekKeuze_Click()
{
    m_w.fraMuziek->hide();
    m_w.imgMuziek2->setEnabled(true);
    m_w.imgMuziek2->setFocus();
    Muziek::KiesMuziek(m_music);
    showMusicState();
    // The child goes on with the open exercise: the next digit belongs in its
    // box, after what is typed there already. Otherwise the keyboard is back
    // on the panel's icon.
    if (QLineEdit* box = m_openAnswer()) {
        box->setFocus();
        box->end(false);
    }
}

void MainToolbar::imgHelp_Click()
{
    emit m_w.helpRequested();
}

void MainToolbar::helpFromKeyboard()
{
    emit m_w.helpKeyboardRequested();
}

void MainToolbar::imgInstellen_Click()
{
    m_w.fraInstellen->show();
    m_w.fraInstellen->raise();
    m_w.fraInstellen2->show();
    m_w.fraInstellen2->raise();
    // The panel takes the keyboard, on the level that is chosen.
    (m_w.opt2->isChecked() ? m_w.opt2 : m_w.opt1)->setFocus();
}

void MainToolbar::cmdInstellen_Click()
{
    m_w.fraInstellen->hide();
    m_w.fraInstellen2->hide();
    m_w.Form_Load();
    m_w.imgInstellen->setFocus();
}

void MainToolbar::imgSluiten_Click()
{
    const int answer = m_services.dialogs->MsgBox(tr("Wil je de 10 hoogste scores zien ?"),
                                                  Dialogs::Information | Dialogs::YesNo,
                                                  tr("EINDE van %1.").arg(Algemeen::AppTitle));
    if (answer == Dialogs::Yes)
        emit m_w.scoresRequested();
    else
        emit m_w.endRequested();
    emit m_w.closeHelpRequested();
    m_closing = true;
    emit m_w.closeRequested();
}
