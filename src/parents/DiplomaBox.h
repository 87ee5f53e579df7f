#pragma once

#include "practice/DiplomaFile.h"

#include <QGroupBox>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
struct Services;

// The diplomas of the child shown, each to print as a diploma on paper, and
// the parents' switch for the window a child sees when it earns one.
class DiplomaBox : public QGroupBox {
    Q_OBJECT
public:
    // askPdfPath asks where the PDF goes (the empty text: cancelled).
    DiplomaBox(const Services& services, std::function<QString(const QString&)> askPdfPath,
               QWidget* parent = nullptr);

    // The child shown; the empty name for none.
    void showChild(const QString& name);

    void cmdDiplomaAfdrukken_Click();
    void chkDiplomaVenster_Click();

    QComboBox* cboDiplomas = nullptr;
    QPushButton* cmdDiplomaAfdrukken = nullptr;
    QCheckBox* chkDiplomaVenster = nullptr;

private:
    const Services& m_services;
    std::function<QString(const QString&)> m_askPdfPath;
    QList<Diploma> m_diplomas;
};
