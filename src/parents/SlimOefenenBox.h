#pragma once

#include "history/SeriesRecord.h"

#include <QGroupBox>
#include <QList>

class QCheckBox;
class QLabel;
class Settings;

// The parents' choice "Slim oefenen" for the child shown, and in words what it
// will practise next.
class SlimOefenenBox : public QGroupBox {
    Q_OBJECT
public:
    // The choice is kept in settings.
    explicit SlimOefenenBox(Settings& settings, QWidget* parent = nullptr);

    // The child shown, its history (oldest first) and the tables chosen.
    void showChild(const QString& name, const QList<SeriesRecord>& records, const QList<int>& tables);

    void chkSlimOefenen_Click();

    QCheckBox* chkSlimOefenen = nullptr;
    QLabel* lblSlimVolgende = nullptr;

private:
    Settings& m_settings;
    QString m_naam;
};
