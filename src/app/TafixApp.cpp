#include "app/TafixApp.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Dialogs.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "scores/frmScores1.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"

#include <QApplication>

TafixApp::TafixApp(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // Screen readers and the keyboard reach every window the same way.
    Accessibility::install();
}

TafixApp::~TafixApp()
{
    for (const QPointer<frmHelp>& help : std::as_const(m_help))
        delete help.data();
    delete m_tafix.data();
    delete m_scores1.data();
    delete m_einde.data();
    delete m_intro.data();
    delete m_muziek.data();
}

void TafixApp::start()
{
    if (!m_intro) {
        m_intro = new frmIntro;
        connect(m_intro, &frmIntro::timeUp, this, &TafixApp::startUp);
    }
    m_intro->show();
}

void TafixApp::startUp()
{
    if (m_gestart)
        return;
    m_gestart = true;

    frmMuziek& host = muziek();
    Muziek::StartMuziek(host);
    Muziek::WisselMuziek(host);
    Muziek::WisselMuziek(host);

    tafix().showMaximized();

    const QString naam = m_services.dialogs->InputBox(
        QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                       "Gebruik in dit scherm even de knop 'HELP'\r\n"
                       "voor iets meer uitleg bij dit programma."),
        QStringLiteral("JE NAAM IS ..."), Algemeen::NaamLengte);
    Algemeen::strNaam = naam.isEmpty() ? QStringLiteral("vriendje") : naam;

    if (m_intro) {
        m_intro->sluit();
        m_intro->deleteLater();
    }
}

frmIntro* TafixApp::intro() const
{
    return m_intro;
}

frmEinde* TafixApp::einde() const
{
    return m_einde;
}

frmMuziek& TafixApp::muziek()
{
    if (!m_muziek)
        m_muziek = new frmMuziek(m_services);
    return *m_muziek;
}

frmTafix& TafixApp::tafix()
{
    if (!m_tafix) {
        m_tafix = new frmTafix(m_services, muziek(), [this]() -> frmScores1& { return scores1(); });
        connect(m_tafix, &frmTafix::helpRequested, this, &TafixApp::openHelp);
        connect(m_tafix, &frmTafix::closeHelpRequested, this, &TafixApp::sluitHelpVensters);
        connect(m_tafix, &frmTafix::scoresRequested, this, &TafixApp::toonScores);
        connect(m_tafix, &frmTafix::endRequested, this, &TafixApp::toonEinde);
        connect(m_tafix, &frmTafix::closeRequested, this, &TafixApp::sluitTafix);
    }
    return *m_tafix;
}

frmScores1& TafixApp::scores1()
{
    if (!m_scores1) {
        m_scores1 = new frmScores1(m_services);
        connect(m_scores1, &frmScores1::endRequested, this, &TafixApp::toonEinde);
    }
    return *m_scores1;
}

void TafixApp::toonScores()
{
    scores1().show();
}

frmHelp* TafixApp::openHelp()
{
    // Belonging to the main window, a help window stays above it while the
    // child plays on, instead of vanishing behind it.
    auto* help = new frmHelp(m_services, m_tafix.data());
    m_help.append(help);
    help->show();
    return help;
}

QList<frmHelp*> TafixApp::helpVensters() const
{
    QList<frmHelp*> open;
    for (const QPointer<frmHelp>& help : m_help) {
        if (help)
            open.append(help);
    }
    return open;
}

void TafixApp::sluitHelpVensters()
{
    for (frmHelp* help : helpVensters())
        help->cmdEinde_Click();
    m_help.clear();
}

void TafixApp::toonEinde()
{
    if (!m_einde)
        m_einde = new frmEinde(m_services);
    m_einde->showMaximized();
}

void TafixApp::naarVoren()
{
    QWidget* target = QApplication::activeModalWidget();
    if (!target && m_tafix && m_tafix->isVisible())
        target = m_tafix;
    if (!target) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowType() != Qt::Tool) {
                target = window;
                break;
            }
        }
    }
    if (!target)
        return;
    target->setWindowState(target->windowState() & ~Qt::WindowMinimized);
    target->raise();
    target->activateWindow();
}

void TafixApp::sluitTafix()
{
    if (m_tafix) {
        m_tafix->hide();
        m_tafix->deleteLater();
    }
}
