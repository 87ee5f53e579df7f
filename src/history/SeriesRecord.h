#pragma once

#include <QDateTime>
#include <QString>

#include <array>

// One finished series as the history keeps it.
struct SeriesRecord {
    // A right answer within this time (milliseconds, from the answer box
    // opening to "Juist ?") counts as fluent.
    static constexpr int FluentMs = 5000;

    // One exercise k x d with what the child typed.
    struct Exercise {
        int k = 0;
        int d = 0;
        QString answer;
        bool right = false;
        // Milliseconds from the answer box opening to "Juist ?"; -1 not known.
        int ms = -1;

        bool operator==(const Exercise&) const = default;
    };

    QDateTime time;
    QString name;
    int level = 1; // 1 easy, 2 hard
    std::array<Exercise, 10> exercises{};
    // The closing sum of a hard series; sum is -1 at the easy level.
    int sum = -1;
    QString sumAnswer;
    bool sumRight = false;
    int sumMs = -1;
    int score = 0;

    bool operator==(const SeriesRecord&) const = default;
};
