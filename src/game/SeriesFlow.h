#pragma once

#include "base/Folders.h"
#include "base/Services.h"
#include "game/HeldNotices.h"
#include "history/SeriesRecord.h"
#include "practice/DiplomaKeeper.h"
#include "practice/Planner.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class ClassSync;
class HistoryWriter;
class PracticeSession;
class ScoreSaver;
class ScoreTable;
class Settings;

// One series between the rules, without a widget: the tables the die may land
// on, "Slim oefenen" for the child or not, what was answered, and at the end
// the top 10 and the history of play. The main window shows; this keeps.
//
// With a class folder, every series goes there too (after the history, on the
// class folder's own thread), what the folder lacks is sent at the start, the
// class's choice of tables and Slim oefenen holds where this PC chose nothing,
// and Slim oefenen reads a child's series from every PC of the class.
class SeriesFlow : public QObject {
    Q_OBJECT
public:
    // listScores is the window's LeesScores: it lists the table in the scores
    // window, reading the file through readScores.
    // Uses the services' folders, dialogs and settings; they outlive it.
    SeriesFlow(const Services& services, std::function<void()> listScores, QObject* parent = nullptr);
    ~SeriesFlow() override;

    // A new series: the tables are chosen now, nothing is answered yet.
    void begin();
    const QList<int>& tables() const { return m_tables; }

    // At the first roll: "Slim oefenen" for this child or not.
    void startPractice(const QString& name);
    bool practising() const { return m_practice != nullptr; }
    // The exercise the planner chose; none when "Slim oefenen" is off.
    std::optional<Planner::Fact> nextFact();

    // A checked exercise of the series, in its slot 0..9.
    void answered(int slot, const SeriesRecord::Exercise& exercise);
    // The checked closing sum of a hard series.
    void sumAnswered(const QString& answer, bool right, int ms);
    // An answer's time as the record keeps it: milliseconds on the clock,
    // capped; -1 when it never started.
    static int elapsedMs(const QElapsedTimer& clock);

    // The last answer is checked: the score goes into the top 10 and the
    // series into the history, before the child is told the series is over.
    // A notice that the score could not be saved waits for showHeldNotices.
    void finish(const QString& name, double score, int level, int sum);
    // The child has read the end box: what the save had to say comes up now.
    void showHeldNotices();
    // The tables the last finished series earned, and where the child stands
    // on each table.
    const DiplomaKeeper::Outcome& diplomas() const { return m_diplomas; }
    // Whether the child is to see the window of its new diplomas.
    bool showsDiplomas() const;

    // The series of a child that Slim oefenen reads: this PC's history and the
    // class folder as last read, each series once, oldest first.
    QList<SeriesRecord> historyOf(const QString& name) const;
    // Waits until the class folder has been read (and what it lacked sent),
    // at most ms; true at once without a class folder. For tests.
    bool waitForClassFolder(int ms) const;

    // The top 10 as last read or changed.
    const ScoreTable& scores() const { return *m_scores; }
    // Reads the file into the table, as far as it can be shown.
    void readScores();
    // Inserts the score into the table and keeps it for the file.
    void VoegScoreToe(const QString& name, double score, int level);
    // Brings the kept scores to the file.
    void SchrijfScores();

private:
    void tellClassUnreachable();

    Folders m_folders;
    const Settings& m_settings;
    std::function<void()> m_listScores;
    std::unique_ptr<ScoreTable> m_scores;
    HeldNotices m_notices;
    // After the notices, so that its last try at the end still finds them.
    std::unique_ptr<ScoreSaver> m_saver;
    // After the notices too: it may tell through them up to its end.
    std::unique_ptr<HistoryWriter> m_history;
    QList<int> m_tables;
    SeriesRecord m_record;
    DiplomaKeeper m_diplomaKeeper;
    DiplomaKeeper::Outcome m_diplomas;
    // "Slim oefenen": the planner of this series, none when off.
    std::unique_ptr<PracticeSession> m_practice;
    // The class folder's side, none without a class folder.
    ClassSync* m_class = nullptr;
    // Between the last answer and the end box: a notice then waits for it.
    bool m_finishing = false;
    // The class folder could not be reached, and the child was not told yet.
    bool m_classNoticeDue = false;
};
