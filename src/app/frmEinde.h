#pragma once

#include <QWidget>

class QLabel;
class QTimer;
struct Services;

// The end screen: thanks the player by name and ends the program.
class frmEinde : public QWidget {
    Q_OBJECT
public:
    explicit frmEinde(const Services& services, QWidget* parent = nullptr);

    void Form_Load();
    void Timer1_Timer();

    // The closing words: four sentences that the wrapping puts on four lines.
    static QString closingWords();

    QLabel* imgEinde = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* Label1 = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    const Services& m_services;
};
