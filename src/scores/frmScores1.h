#pragma once

#include "base/Services.h"
#include "scores/ScoreTable.h"

#include <QWidget>


class QLabel;
class QListWidget;
class QPushButton;

// The top-10 window: the ten listing lines of the score file in a list that
// takes no input, and "Sluiten", which leads on to the end screen.
class frmScores1 : public QWidget {
    Q_OBJECT

public:
    explicit frmScores1(const Services& services, QWidget* parent = nullptr);

    // Puts the ten listing lines of a table into lstScores. The main window
    // fills the list through this with its own table.
    void fillList(const ScoreTable& table);

    void Form_Load();
    // The window's own reader: the score file into its own table and the list.
    void LeesScores();
    void cmdSluiten_Click();


    QLabel* Label3 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QWidget* picDisabled = nullptr;
    QListWidget* lstScores = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* cmdSluiten = nullptr;

    const ScoreTable& table() const { return m_table; }

signals:
    // However the window is closed, the end screen follows.
    void endRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A label at its place in twips.
    QLabel* makeLabel(const QString& name, const QString& text, const QRect& twipsPlace, const QFont& font,
                      const QString& colour);

    Services m_services;
    ScoreTable m_table;
};
