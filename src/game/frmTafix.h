#pragma once

#include "history/SeriesRecord.h"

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
class PracticeSession;
class ClickableImage;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class HistoryWriter;
class ScoreSaver;
class ScoreTable;
class frmMuziek;
class frmScores1;
struct Services;

// The main window: the exercise area with its game state, the toolbar and the
// option panels. It is handed the music host and the way to the scores window
// it fills (loaded on first use); what only the shell can do (other windows,
// the end) it asks for by signal.
class frmTafix : public QWidget {
    Q_OBJECT
public:
    using ScoresWindow = std::function<frmScores1&()>;
    frmTafix(const Services& services, frmMuziek& muziek, ScoresWindow scores1, QWidget* parent = nullptr);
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
    void LeesScores();
    void VoegScoreToe();
    void SchrijfScores();
    // Runs once at the end of every series.
    void ScoretabelBijwerken();

    // ---- toolbar and panels ----
    void imgInfo_Click();
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int Index);
    void cmdMuziekKeuze_Click();
    void imgHelp_Click();
    // F1, or Space or Enter on the help icon.
    void helpMetToetsenbord();
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgSluiten_Click();
    void Form_Click();
    // Activates the window with the keyboard on "Rollen".
    void neemToetsenbord();

    // Splits the dice animation of txtAnimGif into its frames and plays it.
    void LaadAnimGif();
    AnimGifPlayer& animatie() const { return *m_animatie; }

    // The top-10 table as last read or changed.
    const ScoreTable& scoreTabel() const { return *m_scores; }

    // Game state of the current series.
    QString strTitel;
    int intPrentNr = 1;
    QByteArray vGoedWav;
    QByteArray strFoutWav;
    int intNiveau = 1;
    int intGemaakt = 0;
    int vAntwoord = 0;
    int intScore = 0;
    float vDobbelsteen = 0;
    int intOefNr = 0;

    // Values the game keeps as text.
    QString txtStarten = QStringLiteral("0");
    QString txtOefening = QStringLiteral("0");
    std::array<QString, 10> txtGetal2;
    std::array<QString, 10> txtOplossing;
    QString txtTotaal = QStringLiteral("0");
    QString txtAantalOef = QStringLiteral("10");
    QStringList lstGetallen;
    QStringList lstGetallen2;
    QString txtAnimGif;

    // Exercise area.
    QLabel* imgDobbelsteen = nullptr;
    QPushButton* cmdStarten = nullptr;
    QLabel* lblOpdracht = nullptr;
    QLabel* lblOpdracht3 = nullptr;
    QLabel* lblOpdracht2 = nullptr;
    std::array<QPushButton*, 10> cmdGetal1{};
    std::array<QLabel*, 10> lblGetal1{};
    QLabel* img01 = nullptr;
    QLabel* img02 = nullptr;
    QGroupBox* fraAntwoord = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* lblVraag = nullptr;
    QLineEdit* txtAntwoord1 = nullptr;
    QPushButton* cmdControleer = nullptr;
    QGroupBox* fraAntwoord2 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtAntwoord2 = nullptr;
    QPushButton* cmdControleer2 = nullptr;
    QPushButton* cmdOpnieuw = nullptr;
    QLabel* lbl1 = nullptr;
    QLabel* lblScore = nullptr;
    QLabel* imgControle = nullptr;
    QLabel* imgAnimGif0 = nullptr;

    // Toolbar.
    QWidget* shp1 = nullptr;
    ClickableImage* imgInfo = nullptr;
    ClickableImage* imgMuziek = nullptr;
    ClickableImage* imgMuziek2 = nullptr;
    ClickableImage* imgHelp = nullptr;
    ClickableImage* imgInstellen = nullptr;
    ClickableImage* imgSluiten = nullptr;

    // Panels.
    QGroupBox* fraMuziek = nullptr;
    std::array<QRadioButton*, 7> optMuziek{};
    QPushButton* cmdMuziekKeuze = nullptr;
    QGroupBox* fraInstellen = nullptr;
    QCheckBox* chkGeluid = nullptr;
    QPushButton* cmdInstellen = nullptr;
    QGroupBox* fraInstellen2 = nullptr;
    QRadioButton* opt1 = nullptr;
    QRadioButton* opt2 = nullptr;

    // Timers.
    QTimer* tmrTitel = nullptr;
    QTimer* tmrTijd = nullptr;
    QTimer* tmrDobbelsteen1 = nullptr;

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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bouwOefenzone();
    // Tells assistive technology whether the music plays.
    void toonMuziekStand();
    // Brings the controls inside the answer frames back to their start state.
    void zetBedieningTerug();
    void bouwWerkbalk();
    // The two answer frames: "reken even uit :", the frame's words, the
    // yellow box and its "Juist ?", at design places in twips.
    struct AntwoordOntwerp {
        QString kader, vak, omschrijving, knop;
        QRect plaats, vakPlaats;
        int knopTop = 0;
        int maxLengte = 2;
    };
    struct AntwoordKader {
        QGroupBox* kader = nullptr;
        QLineEdit* vak = nullptr;
        QPushButton* knop = nullptr;
    };
    AntwoordKader maakAntwoordKader(const AntwoordOntwerp& ontwerp, const std::function<void(QGroupBox*)>& uitleg);
    void filterCijfers(QLineEdit* vak, int& KeyAscii);
    // The sound, the points, the score and the face of a checked answer.
    void markeer(bool juist, int punten);
    void bouwPanelen();
    void bouwTimers();
    void toonPrent(QLabel* image, const QString& relative);
    void speel(const QByteArray& image);
    bool moeilijk() const;
    bool geluidAan() const;
    bool filterToets(QLineEdit* box, QKeyEvent* event);
    void drukStandaardknop();
    // The answer box and its "Juist ?" of the exercise that is open; none between exercises.
    std::pair<QLineEdit*, QPushButton*> openAntwoord() const;
    QString dobbelsteenPrent(int value) const;
    // The face and what a screen reader says of it.
    void toonDobbelsteen(int value);
    // Adds the finished series to the history of play.
    void BewaarGeschiedenis();
    // At the first roll of a series: "Slim oefenen" for this child or not.
    void startSlimOefenen();
    static double nu();

    const Services& m_services;
    frmMuziek& m_muziek;
    ScoresWindow m_scores1;
    AnimGifPlayer* m_animatie = nullptr;
    std::unique_ptr<ScoreTable> m_scores;
    ScoreSaver* m_opslag = nullptr;
    HistoryWriter* m_geschiedenis = nullptr;
    bool m_sluiten = false;
    // The tables the die may land on in this series, and what was typed.
    QList<int> m_tafels;
    SeriesRecord m_reeks;
    // From the answer box opening to "Juist ?", and the same for the sum.
    QElapsedTimer m_antwoordKlok;
    QElapsedTimer m_somKlok;
    // "Slim oefenen": the planner of this series (none when off) and the
    // multiplier it chose for the exercise the die is rolling for.
    std::unique_ptr<PracticeSession> m_slim;
    int m_slimK = 0;
};
