#include "game/MainToolbar.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/ClickableImage.h"
#include "base/Dialogs.h"
#include "base/Services.h"
#include "game/MainWindowControls.h"
#include "info/frmGebruik.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

MainToolbar::MainToolbar(const Services& services, frmMuziek& music, QWidget& window, MainWindowControls& controls,
                         std::function<void()> newSeries, std::function<QLineEdit*()> openAnswer)
    : QObject(&window), m_services(services), m_music(music), m_window(window), m_c(controls),
      m_newSeries(std::move(newSeries)), m_openAnswer(std::move(openAnswer))
{
    connectControls();
    showMusicState();
}

void MainToolbar::connectControls()
{
    const std::pair<ClickableImage*, void (MainToolbar::*)()> icons[] = {
        {m_c.imgInfo, &MainToolbar::imgInfo_Click},           {m_c.imgMuziek, &MainToolbar::imgMuziek_Click},
        {m_c.imgMuziek2, &MainToolbar::imgMuziek2_Click},     {m_c.imgHelp, &MainToolbar::imgHelp_Click},
        {m_c.imgInstellen, &MainToolbar::imgInstellen_Click}, {m_c.imgSluiten, &MainToolbar::imgSluiten_Click},
    };
    for (const auto& [icon, handler] : icons)
        connect(icon, &ClickableImage::clicked, this, handler);
    for (int i = 0; i < int(m_c.optMuziek.size()); ++i)
        connect(m_c.optMuziek[i], &QRadioButton::clicked, this, [this, i] { optMuziek_Click(i); });
    connect(m_c.cmdMuziekKeuze, &QPushButton::clicked, this, &MainToolbar::cmdMuziekKeuze_Click);
    connect(m_c.cmdInstellen, &QPushButton::clicked, this, &MainToolbar::cmdInstellen_Click);
    // From the keyboard, help comes up as one window that takes the keyboard;
    // a click on the icon opens one more, as it always has.
    new QShortcut(QKeySequence::HelpContents, &m_window, this, &MainToolbar::helpFromKeyboard);
}

void MainToolbar::imgInfo_Click()
{
    auto* info = new frmGebruik(m_services, &m_window);
    info->showMaximized();
    info->activateWindow();
    m_window.hide();
}

void MainToolbar::imgMuziek_Click()
{
    Muziek::WisselMuziek(m_music);
    showMusicState();
}

void MainToolbar::showMusicState()
{
    Accessibility::setChecked(m_c.imgMuziek, Muziek::speelt(m_music));
}

void MainToolbar::imgMuziek2_Click()
{
    // The panel takes the keyboard, on the tune that is chosen.
    m_c.fraMuziek->show();
    m_c.fraMuziek->raise();
    QWidget* choice = m_c.optMuziek[0];
    for (QRadioButton* option : m_c.optMuziek) {
        if (option->isChecked())
            choice = option;
    }
    choice->setFocus();
    m_c.imgMuziek2->setEnabled(false);
}

void MainToolbar::optMuziek_Click(int Index)
{
    m_c.optMuziek[Index]->setChecked(true);
    m_music.txtMuziek = m_c.optMuziek[Index]->property("Tag").toString();
}

void MainToolbar::cmdMuziekKeuze_Click()
{
    m_c.fraMuziek->hide();
    m_c.imgMuziek2->setEnabled(true);
    m_c.imgMuziek2->setFocus();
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
    emit helpRequested();
}

void MainToolbar::helpFromKeyboard()
{
    emit helpKeyboardRequested();
}

void MainToolbar::imgInstellen_Click()
{
    m_c.fraInstellen->show();
    m_c.fraInstellen->raise();
    m_c.fraInstellen2->show();
    m_c.fraInstellen2->raise();
    // The panel takes the keyboard, on the level that is chosen.
    (m_c.opt2->isChecked() ? m_c.opt2 : m_c.opt1)->setFocus();
}

void MainToolbar::cmdInstellen_Click()
{
    m_c.fraInstellen->hide();
    m_c.fraInstellen2->hide();
    m_newSeries();
    m_c.imgInstellen->setFocus();
}

void MainToolbar::imgSluiten_Click()
{
    // The texts stand in the main window, and are translated as its own.
    const int answer = m_services.dialogs->MsgBox(
        QCoreApplication::translate("frmTafix", "Wil je de 10 hoogste scores zien ?"),
        Dialogs::Information | Dialogs::YesNo,
        QCoreApplication::translate("frmTafix", "EINDE van %1.").arg(Algemeen::AppTitle));
    if (answer == Dialogs::Yes)
        emit scoresRequested();
    else
        emit endRequested();
    emit closeHelpRequested();
    m_closing = true;
    emit closeRequested();
}
