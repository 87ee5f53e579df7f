#pragma once

#include "history/DiplomaFile.h"

#include <QGroupBox>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
struct Services;

// The diplomas of the child shown, each to print as a diploma on paper, and
// (on this PC, not in the class view) the parents' switch for the window a
// child sees when it earns one.
class DiplomaBox : public QGroupBox {
    Q_OBJECT
public:
    enum class Switch { Shown, Left };
    // askPdfPath asks where the PDF goes (the empty text: cancelled).
    DiplomaBox(const Services& services, std::function<QString(const QString&)> askPdfPath,
               QWidget* parent = nullptr, Switch withSwitch = Switch::Shown);

    // The child shown, with the diplomas earned on this PC; the empty name for none.
    void showChild(const QString& name);
    // These diplomas of one child (those of a class folder).
    void showDiplomas(QList<Diploma> diplomas);

    void cmdDiplomaAfdrukken_Click();
    void chkDiplomaVenster_Click();

    QComboBox* cboDiplomas = nullptr;
    QPushButton* cmdDiplomaAfdrukken = nullptr;
    QCheckBox* chkDiplomaVenster = nullptr; // null without the switch

private:
    const Services& m_services;
    std::function<QString(const QString&)> m_askPdfPath;
    QList<Diploma> m_diplomas;
};
