#pragma once

#include "practice/Diplomas.h"
#include "practice/LearnerModel.h"
#include "practice/Planner.h"

#include <QList>

#include <array>

struct SeriesRecord;

// "Slim oefenen" for one child: the learner model fed with the history and
// every answer as it comes, and the planner that asks what comes next. It
// keeps the days of the table diplomas as well, so that the facts of a table
// known but not yet earned come back at a first try of a later day.
class PracticeSession {
public:
    // seed: the child's own random ties; the game uses the child's name.
    PracticeSession(const QList<int>& tables, unsigned seed,
                    const LearnerParameters& model = {},
                    const PlannerParameters& planner = {},
                    const DiplomaParameters& diplomas = {});

    static unsigned seedFor(const QString& name);

    // In words for parents, matching what the model counts: which tables (or
    // how many facts) are known, what comes back often (the facts least
    // likely recalled tomorrow, at most count of them) and what is still slow.
    QString plannedText(double now, int count = 3) const;

    // The child's history, oldest first.
    void addHistory(const QList<SeriesRecord>& records, const QString& name);
    // Tables whose diploma the child has (from the diploma file).
    void setEarned(const QList<int>& tables);
    void startSeries();
    // The next exercise at this moment (seconds since the epoch).
    Planner::Fact next(double now) const;
    // An answer of this series: right or not, and its time (-1 not known).
    void answered(double when, int k, int d, bool right, int ms);

    const LearnerModel& model() const { return m_diplomas.model(); }
    // Answers given straight to the model count no diploma days.
    LearnerModel& model() { return m_diplomas.model(); }
    // The facts to confirm now: not asked yet today, of a ticked table not
    // earned whose ten facts the model counts known, and wanting the day
    // (Diplomas::wantsDay).
    QList<Planner::Fact> toConfirm(double now) const;
    const Planner& planner() const { return m_planner; }
    const QList<Planner::Asked>& series() const { return m_series; }

private:
    Diplomas m_diplomas;
    // Earned once, kept: from the file, or during this session.
    std::array<bool, 11> m_earned{};
    Planner m_planner;
    QList<Planner::Asked> m_series;
};
