#pragma once

#include <QCoreApplication>
#include <QRect>
#include <QString>

#include <functional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class frmTafix;

// Builds the main window's controls at their design places and its timers,
// and connects the exercise area and the timers to the window's handlers
// (MainToolbar connects the toolbar and the panels). The window keeps them; this only puts them up.
class MainWindowBuilder {
    // The texts belong to the window they stand in.
    Q_DECLARE_TR_FUNCTIONS(frmTafix)
public:
    explicit MainWindowBuilder(frmTafix& window);
    void build();

private:
    void buildExerciseArea();
    void buildToolbar();
    void buildPanels();
    void buildTimers();
    // The two answer frames: "reken even uit :", the frame's words, the
    // yellow box and its "Juist ?", at design places in twips.
    struct AnswerDesign {
        QString frame, box, description, button;
        QRect place, boxPlace;
        int buttonTop = 0;
        int maxLength = 2;
    };
    struct AnswerFrame {
        QGroupBox* frame = nullptr;
        QLineEdit* box = nullptr;
        QPushButton* button = nullptr;
    };
    AnswerFrame answerFrame(const AnswerDesign& design, const std::function<void(QGroupBox*)>& words);

    frmTafix& m_w;
};
