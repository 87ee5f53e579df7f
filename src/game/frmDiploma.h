#pragma once

#include "practice/DiplomaKeeper.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPushButton;
struct Services;

// The child's own moment: a table earned. The dog with its cap, the table,
// the child's name, a cheerful sound, the ten tables as badges (earned, on the
// way, not yet) and one button to go on. It opens over the main window after
// the end of the series and keeps the keyboard until it is closed.
class frmDiploma : public QDialog {
    Q_OBJECT
public:
    frmDiploma(const Services& services, const QString& name, const DiplomaKeeper::Outcome& outcome,
               QWidget* parent = nullptr);

    void cmdVerder_Click();

    // "Je kent de tafel van 7!", or of several tables at once.
    static QString title(const QList<int>& tables);
    // What a badge says: "tafel van 7: verdiend".
    static QString badgeText(int table, Diplomas::Standing standing);

    QLabel* lblTitel = nullptr;
    QLabel* lblNaam = nullptr;
    QLabel* imgHond = nullptr;
    QLabel* lblTafels = nullptr;
    std::array<QLabel*, 10> lblBadge{};
    QPushButton* cmdVerder = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Services& m_services;
    QByteArray m_sound;
    bool m_played = false;
};
