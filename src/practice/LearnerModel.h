#pragma once

#include "practice/FactMemory.h"

#include <QList>
#include <QString>

#include <array>

struct SeriesRecord;

// What one child knows of every fact k x d (k 1..10, d 1..10), from the
// answers it gave, in time order. Times are seconds since the epoch.
//
// Memory is measured in "model time": within a sitting time counts as it is,
// but the hours and days between sittings count for a small part only. The
// decay that fits the seconds of a sitting would otherwise forget everything
// by the next day.
class LearnerModel {
public:
    // Answers further apart than this belong to different sittings (seconds).
    static constexpr double SittingGap = 900.0;
    // The share of the time between sittings that counts.
    static constexpr double BetweenSittings = 0.025;
    // The history keeps when a series ended; its exercises are taken to have
    // come this many seconds apart before that.
    static constexpr double SecondsPerExercise = 12.0;
    // Only the newest series of a child count: a fact keeps only its latest
    // traces anyway, and this bounds the time a long history takes.
    static constexpr int NewestSeries = 1000;

    void add(double when, int k, int d, bool right, int ms);
    // The ten exercises of a finished series.
    void addSeries(const SeriesRecord& record);
    // The series of one child, oldest first (the newest NewestSeries of them).
    void addHistory(const QList<SeriesRecord>& records, const QString& name);

    double modelTime(double when) const;
    const FactMemory& fact(int k, int d) const;
    // The chance of a right and fluent answer to k x d at the given time.
    double recall(int k, int d, double when) const;
    double activation(int k, int d, double when) const;
    // The time of the latest answer, or 0.
    double lastAnswer() const { return m_lastReal; }

private:
    static int index(int k, int d) { return k * 11 + d; }

    std::array<FactMemory, 121> m_facts;
    double m_lastReal = 0;
    double m_lastModel = 0;
};
