#pragma once

#include "practice/LearnerModel.h"

#include <QDate>
#include <QList>

#include <array>

struct SeriesRecord;

// When a child has earned the diploma of a table d (the ten facts 1 x d to
// 10 x d): the learner model counts all ten as known, and each of them was
// answered right and fluently (a known time within the fluent time) on at
// least DaysNeeded different days. A fact the model knows from one good
// sitting is not yet a table known by heart.
class Diplomas {
public:
    static constexpr int DaysNeeded = 2;

    // How far a child is on a table.
    enum class Standing { NotYet, OnTheWay, Earned };

    explicit Diplomas(const LearnerParameters& parameters = {});

    // An answer at when (seconds since the epoch) on day (local date).
    void add(double when, const QDate& day, int k, int d, bool right, int ms);
    // The ten exercises of a finished series, on the day it ended.
    void addSeries(const SeriesRecord& record);
    // The series of one child, oldest first.
    void addHistory(const QList<SeriesRecord>& records);

    bool earned(int table) const;
    QList<int> earnedTables() const;
    // Earned, or at least one of its facts known, or neither.
    Standing standing(int table) const;

    const LearnerModel& model() const { return m_model; }

private:
    static int index(int k, int d) { return (k - 1) * 10 + (d - 1); }
    void noteDay(int k, int d, bool right, int ms, const QDate& day);

    LearnerModel m_model;
    // Per fact the first DaysNeeded different days with a right, fluent answer.
    std::array<std::array<QDate, DaysNeeded>, 100> m_fluentDays{};
};
