#pragma once

#include "practice/LearnerModel.h"

#include <QDate>
#include <QList>

#include <array>

struct SeriesRecord;

// The rules of a table diploma (see Diplomas). bench/diplomas measures them
// on simulated children: with these values at least 95 % of the diplomas go
// to tables the child truly knows (bench/README.md).
struct DiplomaParameters {
    // Days in a row on which the fact's first answer was right and fluent.
    int daysNeeded = 5;
    // A first answer of the day counts as fluent within this time (ms).
    int fluentMs = 5000;
    // The first and the last of those days at least this many days apart.
    int spanDays = 0;
    // Only the first answer of a day counts, and a wrong or slow one starts
    // the count again; else a day counts when any answer of it was right and
    // fluent, and nothing starts the count again.
    bool firstTry = true;
};

// When a child has earned the diploma of a table d (the ten facts 1 x d to
// 10 x d): the learner model counts all ten as known (tafix-oefenplan
// --bekend), and each of them was answered right and fluently (a known time
// within the fluent time) at its first answer of the day on daysNeeded days,
// spread over at least spanDays days: what the child still knows after a
// night, not what it has just seen. A first answer of a day that is wrong or
// slow starts the count again. Knowing a table from one good sitting, or from
// a few days in a row, is not yet knowing it by heart.
class Diplomas {
public:

    // How far a child is on a table.
    enum class Standing { NotYet, OnTheWay, Earned };

    explicit Diplomas(const DiplomaParameters& rules = {}, const LearnerParameters& parameters = {});

    // An answer at when (seconds since the epoch) on day (local date).
    void add(double when, const QDate& day, int k, int d, bool right, int ms);
    // The ten exercises of a finished series, on the day it ended.
    void addSeries(const SeriesRecord& record);
    // The series of one child, oldest first.
    void addHistory(const QList<SeriesRecord>& records);
    // The series of the child called name among records (see LearnerModel::addHistory).
    void addHistory(const QList<SeriesRecord>& records, const QString& name);

    bool earned(int table) const;
    QList<int> earnedTables() const;
    // Earned, or at least one of its facts known, or neither.
    Standing standing(int table) const;
    // Whether a right, fluent answer to k x d on day, at its first try, would
    // bring the diploma of its table nearer: it was not asked on day yet, it
    // still lacks days, and day is far enough from its latest good day for
    // the days still lacking to span spanDays.
    bool wantsDay(int k, int d, const QDate& day) const;

    const LearnerModel& model() const { return m_model; }
    // Answers given straight to the model count no days.
    LearnerModel& model() { return m_model; }

private:
    static int index(int k, int d) { return (k - 1) * 10 + (d - 1); }
    void noteDay(int k, int d, bool right, int ms, const QDate& day);

    DiplomaParameters m_rules;
    LearnerModel m_model;
    struct Days {
        QDate last;   // the day of the latest answer
        int good = 0; // days that count (see DiplomaParameters::firstTry)
        QDate firstGood; // the first of those days
        QDate lastGood;  // the latest of them
    };
    std::array<Days, 100> m_days{};
};
