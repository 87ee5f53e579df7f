#pragma once

#include "app/StartupToken.h"
#include "base/Services.h"

#include <QList>
#include <QObject>
#include <QPointer>

class frmEinde;
class frmHelp;
class frmIntro;
class frmMuziek;
class frmScores1;
class frmTafix;
class QWidget;

// Owns the windows that live for the whole run. A window that is asked for
// before it exists is loaded (hidden) on first use.
class TafixApp : public QObject {
    Q_OBJECT
public:
    explicit TafixApp(Services services, QObject* parent = nullptr);
    ~TafixApp() override;

    const Services& services() const { return m_services; }

    // Shows the intro window; its timer does the rest.
    void start();
    // The start-up sequence, run once by the intro's timer.
    void startUp();

    frmIntro* intro() const;
    frmMuziek& music();
    frmTafix& tafix();
    bool isTafixLoaded() const { return !m_tafix.isNull(); }
    frmEinde* endWindow() const;

    // The scores window, loaded hidden on first use.
    frmScores1& scores1();
    bool isScores1Loaded() const { return !m_scores1.isNull(); }
    void showScores();

    // Opens one more help window; any number may be open at once.
    frmHelp* openHelp();
    // The keyboard's help: activates the open help window, or opens one.
    void showHelp();
    QList<frmHelp*> helpWindows() const;
    void closeHelpWindows();

    // Shows the end screen, which ends the program 3.5 s after it is loaded.
    void showEnd();
    // Closes (unloads) the main window at the end of the closing flow.
    void closeTafix();
    // Brings the window the player should look at to the front: an open
    // message or prompt first, then the main window or whatever is showing;
    // a minimised window comes back. The token is the later start's, which
    // the window system wants before it lets the window take the focus.
    void bringToFront(const StartupToken& token = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Open help windows back above the main window, which may have come back
    // as a new window of the window system.
    void raiseHelpAboveMain();
    // Where the next help window goes: a step down and right of the last one.
    void placeHelp(frmHelp* help) const;

    Services m_services;
    QPointer<frmIntro> m_intro;
    QPointer<frmMuziek> m_music;
    QPointer<frmTafix> m_tafix;
    QPointer<frmEinde> m_endWindow;
    QPointer<frmScores1> m_scores1;
    QList<QPointer<frmHelp>> m_help;
    bool m_started = false;
};
