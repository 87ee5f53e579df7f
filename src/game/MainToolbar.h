#pragma once

#include <QCoreApplication>
#include <QObject>

#include <functional>

class QLineEdit;
class frmMuziek;
class frmTafix;
struct Services;

// The toolbar under the exercise area and its option panels: the info
// window, the music and its choice, help, the settings and the door. The
// window builds the controls; this works them. A panel takes the keyboard and
// gives it back to its icon. What only the shell can do it asks for by the
// window's signals.
class MainToolbar : public QObject {
    // The texts belong to the window they stand in.
    Q_DECLARE_TR_FUNCTIONS(frmTafix)
public:
    // openAnswer is the answer box of the open exercise, if any.
    MainToolbar(const Services& services, frmMuziek& music, frmTafix& window,
                std::function<QLineEdit*()> openAnswer);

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

private:
    void connectControls();
    // Tells assistive technology whether the music plays.
    void showMusicState();

    const Services& m_services;
    frmMuziek& m_music;
    frmTafix& m_w;
    std::function<QLineEdit*()> m_openAnswer;
    bool m_closing = false;
};
