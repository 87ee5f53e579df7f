#pragma once

#include "history/SeriesRecord.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What the history says of one child: how each fact k x d went the last few
// times it was asked, which facts go wrong most, and the scores over time.
class Progress {
public:
    // How many of the latest answers to a fact count.
    static constexpr int Recent = 5;

    // RightButSlow: no wrong answer among the latest, but most of those with
    // a known time took longer than the fluent time (SeriesRecord::FluentMs).
    enum class Colour { NeverAsked, AllRight, SomeWrong, MostlyWrong, RightButSlow };

    struct Fact {
        int k = 0;
        int d = 0;
        int asked = 0; // of the latest Recent answers
        int wrong = 0;
        int timed = 0; // of the latest answers, those with a known time
        int slow = 0;  // right, but slower than the fluent time
    };

    struct Point {
        QDateTime time;
        int score = 0;
    };

    // The names in the history, sorted, each once.
    static QStringList names(const QList<SeriesRecord>& records);

    // records oldest first, as the history file holds them.
    Progress(const QList<SeriesRecord>& records, const QString& name);

    int seriesCount() const { return m_series; }
    Fact fact(int k, int d) const;
    static Colour colour(const Fact& fact);
    // The facts with wrong answers among their latest, most wrong first.
    QList<Fact> mostWrong(int count = 5) const;
    // "7 x 8: 3 van de laatste 5 fout"
    static QString describe(const Fact& fact);
    // The die values that came up for this child, ascending.
    QList<int> tablesSeen() const;
    // The scores of the series at one level (1 easy, 2 hard), oldest first.
    QList<Point> scores(int level) const;

private:
    // Per fact (k * 100 + d) the latest answers, oldest first: true is right.
    QMap<int, QList<bool>> m_answers;
    // The same answers' times in milliseconds, -1 where not known.
    QMap<int, QList<int>> m_times;
    QList<Point> m_scores[2];
    int m_series = 0;
};
