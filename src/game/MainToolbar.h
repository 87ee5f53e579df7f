#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QWidget;
class frmMuziek;
struct MainWindowControls;
struct Services;

// The toolbar under the exercise area and its option panels: the info
// window, the music and its choice, help, the settings and the door. The
// window builds the controls; this works them. A panel takes the keyboard and
// gives it back to its icon. What only the shell can do it asks for by signal.
class MainToolbar : public QObject {
    Q_OBJECT
public:
    // newSeries starts a series over (the settings take effect with it);
    // openAnswer is the answer box of the open exercise, if any.
    MainToolbar(const Services& services, frmMuziek& music, QWidget& window, MainWindowControls& controls,
                std::function<void()> newSeries, std::function<QLineEdit*()> openAnswer);

    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int Index);
    void cmdMuziekKeuze_Click();
    void imgHelp_Click();
    // F1, or Space or Enter on the help icon.
    void helpFromKeyboard();
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgSluiten_Click();
    // The door was chosen: the window may close now.
    bool closing() const { return m_closing; }

signals:
    // A click on the help icon: one more help window.
    void helpRequested();
    // F1, or the help icon from the keyboard: the help window, with the keyboard.
    void helpKeyboardRequested();
    // The door closes the help windows.
    void closeHelpRequested();
    // The door: the top 10 first, or straight to the end screen.
    void scoresRequested();
    void endRequested();
    // The door, last: the main window is done with.
    void closeRequested();

private:
    void connectControls();
    // Tells assistive technology whether the music plays.
    void showMusicState();

    const Services& m_services;
    frmMuziek& m_music;
    QWidget& m_window;
    MainWindowControls& m_c;
    std::function<void()> m_newSeries;
    std::function<QLineEdit*()> m_openAnswer;
    bool m_closing = false;
};
