#pragma once

#include <QObject>

#include <utility>

class QKeyEvent;
class QLineEdit;
class QPushButton;
class frmTafix;

// The keyboard of the main window: every key for an answer box passes the
// digit filter, Enter presses the open "Juist ?", and Space or Enter on the
// help icon asks for help with the keyboard.
class MainWindowKeys : public QObject {
public:
    explicit MainWindowKeys(frmTafix& window);

    // The answer box and its "Juist ?" of the exercise that is open; none between exercises.
    std::pair<QLineEdit*, QPushButton*> openAnswer() const;
    // "Juist ?" is the window's default button.
    void pressDefaultButton() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(QLineEdit* box, QKeyEvent* event);

    frmTafix& m_w;
};
