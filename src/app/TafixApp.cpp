#include "app/TafixApp.h"

#include "base/Accessibility.h"
#include "base/Algemeen.h"
#include "base/Dialogs.h"
#include "base/KeyRepeatGuard.h"
#include "base/Zoom.h"
#include "app/frmEinde.h"
#include "app/frmIntro.h"
#include "game/frmTafix.h"
#include "help/frmHelp.h"
#include "scores/frmScores1.h"
#include "media/Muziek.h"
#include "media/frmMuziek.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

TafixApp::TafixApp(Services services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
    // Screen readers and the keyboard reach every window the same way.
    Accessibility::install();
    // A key held down presses one button, not every one that comes up next.
    qApp->installEventFilter(new KeyRepeatGuard(this));
}

TafixApp::~TafixApp()
{
    for (const QPointer<frmHelp>& help : std::as_const(m_help))
        delete help.data();
    delete m_tafix.data();
    delete m_scores1.data();
    delete m_endWindow.data();
    delete m_intro.data();
    delete m_music.data();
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
    if (m_started)
        return;
    m_started = true;

    frmMuziek& host = music();
    Muziek::StartMuziek(host);
    Muziek::WisselMuziek(host);
    Muziek::WisselMuziek(host);

    tafix().showMaximized();

    const QString name = m_services.dialogs->InputBox(
        tr("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
           "Gebruik in dit scherm even de knop 'HELP'\r\n"
           "voor iets meer uitleg bij dit programma."),
        tr("JE NAAM IS ..."), Algemeen::MaxNameLength);
    Algemeen::strNaam = name.isEmpty() ? tr("vriendje") : name;
    // The prompt belonged to whichever window was active; the keyboard goes
    // back to the game, on "Rollen", whatever that was.
    tafix().takeKeyboard();

    if (m_intro) {
        m_intro->closeWhenDone();
        m_intro->deleteLater();
    }
}

frmIntro* TafixApp::intro() const
{
    return m_intro;
}

frmEinde* TafixApp::endWindow() const
{
    return m_endWindow;
}

frmMuziek& TafixApp::music()
{
    if (!m_music)
        m_music = new frmMuziek(m_services);
    return *m_music;
}

frmTafix& TafixApp::tafix()
{
    if (!m_tafix) {
        m_tafix = new frmTafix(m_services, music(), [this]() -> frmScores1& { return scores1(); });
        connect(m_tafix, &frmTafix::helpRequested, this, &TafixApp::openHelp);
        connect(m_tafix, &frmTafix::helpKeyboardRequested, this, &TafixApp::showHelp);
        connect(m_tafix, &frmTafix::closeHelpRequested, this, &TafixApp::closeHelpWindows);
        connect(m_tafix, &frmTafix::scoresRequested, this, &TafixApp::showScores);
        connect(m_tafix, &frmTafix::endRequested, this, &TafixApp::showEnd);
        connect(m_tafix, &frmTafix::closeRequested, this, &TafixApp::closeTafix);
        m_tafix->installEventFilter(this);
    }
    return *m_tafix;
}

frmScores1& TafixApp::scores1()
{
    if (!m_scores1) {
        m_scores1 = new frmScores1(m_services);
        connect(m_scores1, &frmScores1::endRequested, this, &TafixApp::showEnd);
    }
    return *m_scores1;
}

void TafixApp::showScores()
{
    frmScores1& scores = scores1();
    scores.show();
    // The keyboard goes with it: Enter leaves it.
    scores.raise();
    scores.activateWindow();
}

frmHelp* TafixApp::openHelp()
{
    // Belonging to the main window, a help window stays above it while the
    // child plays on, instead of vanishing behind it.
    auto* help = new frmHelp(m_services, m_tafix.data());
    placeHelp(help);
    m_help.append(help);
    help->show();
    return help;
}

void TafixApp::showHelp()
{
    const QList<frmHelp*> open = helpWindows();
    frmHelp* help = open.isEmpty() ? openHelp() : open.constLast();
    help->raise();
    help->activateWindow();
}

void TafixApp::placeHelp(frmHelp* help) const
{
    // Where the window system lets the game choose, a window that opens right
    // on top of the last one looks as if nothing opened: each goes a step
    // down and right, and where the screen ends the steps start again a little
    // further right.
    const qsizetype open = helpWindows().size();
    if (open == 0)
        return;
    const int step = Zoom::pixels(24);
    const QScreen* screen = help->screen() ? help->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(help->pos(), help->size() * 2);
    const QRect first(help->pos(), help->frameGeometry().size());
    const int room = std::min(free.right() - first.right(), free.bottom() - first.bottom());
    const qsizetype steps = std::max<qsizetype>(1, room / step + 1);
    const int down = int(open % steps) * step;
    const int across = down + int(open / steps) * (step / 3);
    help->move(first.topLeft() + QPoint(across, down));
}

bool TafixApp::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tafix && event->type() == QEvent::Show)
        QTimer::singleShot(0, this, &TafixApp::raiseHelpAboveMain);
    return QObject::eventFilter(watched, event);
}

void TafixApp::raiseHelpAboveMain()
{
    if (!m_tafix || !m_tafix->isVisible())
        return;
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    for (frmHelp* help : helpWindows()) {
        if (!help->isVisible())
            continue;
        if (wayland) {
            // Hiding the main window ended its Wayland surface; the help window
            // still names that one as its parent. Shown anew, it names the new one.
            help->hide();
            help->show();
        } else {
            help->raise();
        }
    }
}

QList<frmHelp*> TafixApp::helpWindows() const
{
    QList<frmHelp*> open;
    for (const QPointer<frmHelp>& help : m_help) {
        if (help)
            open.append(help);
    }
    return open;
}

void TafixApp::closeHelpWindows()
{
    for (frmHelp* help : helpWindows())
        help->cmdEinde_Click();
    m_help.clear();
}

void TafixApp::showEnd()
{
    if (!m_endWindow)
        m_endWindow = new frmEinde(m_services);
    m_endWindow->showMaximized();
    m_endWindow->activateWindow();
}

void TafixApp::bringToFront(const StartupToken& token)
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
    token.prepareActivation(target);
    target->raise();
    target->activateWindow();
    token.completeActivation(target);
}

void TafixApp::closeTafix()
{
    if (m_tafix) {
        m_tafix->hide();
        m_tafix->deleteLater();
    }
}
