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
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace {
// A window system gives the keyboard to a window as it maps it. A prompt that
// maps before its main window would lose the keyboard to that one a moment
// later: it waits, at most a moment and for nothing the child does, until the
// main window is active.
void waitUntilActive(QWidget& window)
{
    if (window.isActiveWindow())
        return;
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, &window] {
        if (window.isActiveWindow())
            loop.quit();
    });
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
} // namespace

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
    waitUntilActive(tafix());

    // The prompt belongs to the main window, not to the intro that is still
    // active: the desktop keeps it in front of the maximised main window and
    // centres it there.
    const QString name = m_services.dialogs->InputBox(
        tr("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
           "Gebruik in dit scherm even de knop 'HELP'\r\n"
           "voor iets meer uitleg bij dit programma."),
        tr("JE NAAM IS ..."), Algemeen::MaxNameLength, &tafix());
    Algemeen::strNaam = name.isEmpty() ? tr("vriendje") : name;
    // The keyboard goes back to the game, on "Rollen".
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
    for (frmHelp* help : helpWindows()) {
        if (!help->isVisible())
            continue;
        // Hidden, the main window lost its Wayland surface, and on X11 the
        // window manager forgot that the help window belongs to it (openbox
        // then stacks the main window on top). Shown anew, the help window
        // names the main window as it is now.
        help->hide();
        help->show();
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
