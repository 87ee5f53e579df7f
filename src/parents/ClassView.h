#pragma once

#include "history/SeriesRecord.h"

#include <QList>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ClassOverview;
class ClassSync;
class DiplomaBox;
class ProgressPage;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
struct Services;

// The teacher's view of a class folder ("tafix --klas"): a grid of the
// children against the tables 1 to 10, each cell how many of the table's facts
// the child knows; the facts the class gets wrong or slow most often lately; a
// child's own progress page on a click; the class as PDF and CSV; and the
// tables and Slim oefenen for the whole class. The folder is read on its own
// thread: a slow or vanished share never freezes the window.
class ClassView : public QWidget {
    Q_OBJECT
public:
    // folder: the class folder; historyPath: this PC's own history, whose
    // series the view sends to the folder when it lacks them.
    ClassView(const Services& services, const QString& folder, const QString& historyPath,
              QWidget* parent = nullptr);
    ~ClassView() override;

    // Shows what the folder held when it was last read.
    void showClass();
    // Opens the progress page and the diplomas of the child in a row of the grid.
    void openChild(int row);
    void cmdChoose_Click();
    void cmdPdf_Click();
    void cmdCsv_Click();

    // Asks where a file goes (suggested path, file filter); the empty text
    // means cancelled. A file dialog unless a test puts something else here.
    std::function<QString(const QString& suggestion, const QString& filter)> askPath;

    QSize wantedSize() const;
    const ClassSync& sync() const { return *m_sync; }
    // The child's page opened last, or null.
    QWidget* childWindow() const { return m_childWindow; }

    QLabel* lblTitle = nullptr;
    QLabel* lblSummary = nullptr;
    QLabel* lblProblems = nullptr;
    QTableWidget* tblClass = nullptr;
    QLabel* lblWrong = nullptr;
    // One line per child with a diploma; Enter or a double click opens its page.
    QListWidget* lstDiplomas = nullptr;
    std::array<QCheckBox*, 10> chkTable{};
    QCheckBox* chkSlimOefenen = nullptr;
    QPushButton* cmdChoose = nullptr;
    QLabel* lblChoice = nullptr;
    QPushButton* cmdPdf = nullptr;
    QPushButton* cmdCsv = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    QWidget* makeLegend();
    QWidget* makeChoice();
    void fillGrid();
    void fillDiplomas();
    int rowOf(const QString& name) const;
    void fitScreen();
    QList<int> chosenTables() const;
    void sayChoice(const QString& text);

    const Services& m_services;
    QString m_folder;
    std::unique_ptr<ClassSync> m_sync;
    std::unique_ptr<ClassOverview> m_overview;
    QList<SeriesRecord> m_records;
    QTimer* m_refresh = nullptr;
    QWidget* m_childWindow = nullptr;
    ProgressPage* m_childPage = nullptr;
    QScrollArea* m_childScroll = nullptr;
    DiplomaBox* m_childDiplomas = nullptr;
    bool m_choiceShown = false;
    bool m_fitted = false;
};
