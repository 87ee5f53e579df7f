#pragma once

#include <QList>
#include <QString>

class Settings;

// The tables the die may land on, chosen by a parent in the progress window
// and kept in the user's settings. Without a choice the die is the plain die
// of 1 to 6.
class TableChoice {
public:
    TableChoice() = delete;

    static constexpr int Highest = 10;
    static QList<int> defaults() { return {1, 2, 3, 4, 5, 6}; }

    // The chosen tables, ascending; the defaults when nothing (valid) is kept.
    static QList<int> read(const Settings& settings);
    // Keeps the tables 1..10 of the list; false when it could not be written.
    static bool write(Settings& settings, const QList<int>& tables);
    // "Slim oefenen" for one child (by name): the die then lands on the
    // exercise the planner chose. Off unless a parent turned it on.
    static bool slimOefenen(const Settings& settings, const QString& name);
    static bool writeSlimOefenen(Settings& settings, const QString& name, bool on);

    // The tables of a kept text ("3 7 9"), cleaned; the defaults when none is valid.
    static QList<int> parse(const QString& text);
};
