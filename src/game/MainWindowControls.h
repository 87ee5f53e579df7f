#pragma once

#include <QString>

#include <array>

class ClickableImage;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

// The colours the main window's controls take, as built and as answered.
namespace Colours {
inline const QString cyan = QStringLiteral("#00FFFF");
inline const QString right = QStringLiteral("#80FF80");
inline const QString wrong = QStringLiteral("#FF8080");
// An answered row takes no more clicks, but its exercise stays readable on green and on red.
inline const QString answeredText = QStringLiteral("#303030");
inline const QString yellow = QStringLiteral("#FFFF00");
inline const QString strip = QStringLiteral("#FFFFC0");
} // namespace Colours

// The controls of the main window under their own names; MainWindowBuilder
// puts them up, the window's handlers and timers work them, and tests click them.
struct MainWindowControls {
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
};
