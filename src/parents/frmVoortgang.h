#pragma once

#include "history/SeriesRecord.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>

class DiplomaBox;
class ProgressPage;
class QCheckBox;
class QLabel;
class QListWidget;
class QComboBox;
class QPushButton;
class QVBoxLayout;
class QScrollArea;
class ClassFolderBox;
class ClassSync;
class SlimOefenenBox;
struct Services;

// The parents' window: what each child got right and wrong, and which tables
// the die may land on. Started with "tafix --voortgang".
class frmVoortgang : public QWidget {
    Q_OBJECT
public:
    explicit frmVoortgang(const Services& services, QWidget* parent = nullptr);

    // Reads the history again (and, with a class folder, the children's series
    // of every PC as the folder was last read) and shows the chosen child (the
    // first one when none is chosen yet).
    void readHistory();

    void lstNamen_Click();
    void chkTafel_Click(int Index);
    void cmdPdf_Click();
    void cboTaal_Click();

    // The size that shows the side panel and the whole page.
    QSize wantedSize() const;
    // Room kept on the screen for the window's title bar and borders.
    QMargins frameAllowance() const;

    // Asks where the PDF goes; the empty text means cancelled. A file dialog
    // unless a test puts something else here.
    std::function<QString(const QString& suggestion)> askPdfPath;

    QListWidget* lstNamen = nullptr;
    std::array<QCheckBox*, 10> chkTafel{};
    QLabel* lblTafelsUitleg = nullptr;
    QComboBox* cboTaal = nullptr;
    QLabel* lblTaalUitleg = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdSluiten = nullptr;
    ProgressPage* page = nullptr;
    SlimOefenenBox* fraSlimOefenen = nullptr;
    ClassFolderBox* fraClassFolder = nullptr;
    DiplomaBox* fraDiplomas = nullptr;

private:
    QList<int> chosenTables() const;
    void showChosenChild();
    void buildLanguageChoice(QVBoxLayout* side);
    // Sizes the window for the whole page and centres it on its screen.
    void fitScreen();

    const Services& m_services;
    QScrollArea* m_scroll = nullptr;
    QList<SeriesRecord> m_series;
    // The class folder, read on its own thread; none without one.
    ClassSync* m_class = nullptr;
};
