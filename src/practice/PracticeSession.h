#pragma once

#include "practice/LearnerModel.h"
#include "practice/Planner.h"

#include <QList>

struct SeriesRecord;

// "Slim oefenen" for one child: the learner model fed with the history and
// every answer as it comes, and the planner that asks what comes next.
class PracticeSession {
public:
    // seed: the child's own random ties; the game uses the child's name.
    PracticeSession(const QList<int>& tables, unsigned seed,
                    const LearnerParameters& model = {},
                    const PlannerParameters& planner = {});

    static unsigned seedFor(const QString& name);

    // In words for parents, matching what the model counts: which tables (or
    // how many facts) are known, what comes back often (the facts least
    // likely recalled tomorrow, at most count of them) and what is still slow.
    QString plannedText(double now, int count = 3) const;

    // The child's history, oldest first.
    void addHistory(const QList<SeriesRecord>& records, const QString& name);
    void startSeries();
    // The next exercise at this moment (seconds since the epoch).
    Planner::Fact next(double now) const;
    // An answer of this series: right or not, and its time (-1 not known).
    void answered(double when, int k, int d, bool right, int ms);

    const LearnerModel& model() const { return m_model; }
    LearnerModel& model() { return m_model; }
    const Planner& planner() const { return m_planner; }
    const QList<Planner::Asked>& series() const { return m_series; }

private:
    LearnerModel m_model;
    Planner m_planner;
    QList<Planner::Asked> m_series;
};
