#pragma once

#include "game/CheckMessages.h"
#include "game/MainWindowControls.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <utility>

class AnimGifPlayer;
class QLabel;
class QLineEdit;
class QPushButton;
class ScoreTable;
class MainToolbar;
class MainWindowKeys;
class SeriesFlow;
class frmMuziek;
class frmScores1;
struct Services;

// The main window: the exercise area with its game state, and the toolbar and
// option panels that MainToolbar works. It is handed the music host and the way
// to the scores window it fills (loaded on first use); what only the shell can
// do (other windows, the end) it asks for by signal, its toolbar's among them.
class frmTafix : public QWidget, public MainWindowControls {
    Q_OBJECT
public:
    using ScoresWindow = std::function<frmScores1&()>;
    frmTafix(const Services& services, frmMuziek& music, ScoresWindow scores1, QWidget* parent = nullptr);
    ~frmTafix() override;

    // ---- load/reset step and the exercise area ----
    void Form_Load();
    void VerbergOefeningen();
    void cmdOpnieuw_Click();
    void tmrTitel_Timer();

    // ---- die roll ----
    void cmdStarten_Click();
    void tmrDobbelsteen1_Timer();
    void tmrTijd_Timer();
    void ToonScore();

    // ---- exercise generation ----
    void VolgendeOefening();
    void VulLijstGemakkelijk();
    void VulLijstMoeilijk();

    // ---- answering and checking ----
    void cmdGetal1_Click(int Index);
    void txtAntwoord1_KeyPress(int& KeyAscii);
    void txtAntwoord2_KeyPress(int& KeyAscii);
    void cmdControleer_Click();
    void cmdControleer2_Click();

    // ---- top 10 ----
    // Lists the top 10 in the scores window, as the file holds it now.
    void LeesScores();

    // ---- toolbar, panels and the shell ----
    MainToolbar& toolbar() const { return *m_toolbar; }
    // A click on the window's background.
    void Form_Click();
    // Activates the window with the keyboard on "Rollen".
    void takeKeyboard();

    // Splits the dice animation of txtAnimGif into its frames and plays it.
    void LaadAnimGif();
    AnimGifPlayer& animation() const { return *m_animation; }

    // The top-10 table as last read or changed.
    const ScoreTable& scoreTable() const;
    // The series between the rules: what tests wait on behind the windows.
    const SeriesFlow& seriesFlow() const { return *m_series; }

    // Game state of the current series that tests set up or look into.
    int intPrentNr = 1;
    QByteArray vGoedWav;
    QByteArray strFoutWav;
    int intNiveau = 1;
    int intGemaakt = 0;
    float vDobbelsteen = 0;
    int intOefNr = 0;
    std::array<QString, 10> txtOplossing;
    QString txtTotaal = QStringLiteral("0");
    QStringList lstGetallen2;

signals:
    // A click on the help icon: one more help window.
    void helpRequested();
    // F1, or the help icon from the keyboard: the help window, with the keyboard.
    void helpKeyboardRequested();
    // A click on the game closes the help windows; so does the door.
    void closeHelpRequested();
    // The door: the top 10 first, or straight to the end screen.
    void scoresRequested();
    void endRequested();
    // The door, last: the main window is done with.
    void closeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Brings the controls inside the answer frames back to their start state.
    void resetAnswerControls();
    void filterDigits(QLineEdit* box, int& KeyAscii);
    // The sound, the points, the score and the face of a checked answer.
    void markAnswer(bool right, int points);
    // The last answer is checked: the top 10 and the history get the series.
    void saveSeries();
    // The end box was read: "Nog eens" takes the keyboard, then what the save had to say.
    void afterEndBox();
    void showPicture(QLabel* image, const QString& relative);
    bool isHard() const;
    // The face and what a screen reader says of it.
    void showDie(int value);
    void tell(const CheckMessages::Box& box, const QString& spoken);

    // Game state of the current series that only the window uses.
    QString strTitel;
    int vAntwoord = 0;
    int intScore = 0;
    // Values the game keeps as text.
    QString txtStarten = QStringLiteral("0");
    QString txtOefening = QStringLiteral("0");
    std::array<QString, 10> txtGetal2;
    QString txtAantalOef = QStringLiteral("10");
    QStringList lstGetallen;
    QString txtAnimGif;

    const Services& m_services;
    ScoresWindow m_scores1;
    SeriesFlow* m_series = nullptr;
    MainWindowKeys* m_keys = nullptr;
    MainToolbar* m_toolbar = nullptr;
    AnimGifPlayer* m_animation = nullptr;
    // From the answer box opening to "Juist ?", and the same for the sum.
    QElapsedTimer m_answerClock;
    QElapsedTimer m_sumClock;
    // "Slim oefenen": the multiplier the planner chose for the exercise the die is rolling for.
    int m_practiceK = 0;
};
