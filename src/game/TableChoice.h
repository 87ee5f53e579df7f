#pragma once

#include <QList>
#include <QString>

#include <optional>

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
    // Whether tables were chosen on this PC at all: such a choice wins over
    // the class's.
    static bool isChosen(const Settings& settings);
    // Keeps the tables 1..10 of the list; false when it could not be written.
    static bool write(Settings& settings, const QList<int>& tables);
    // "Slim oefenen" for one child (by name): the die then lands on the
    // exercise the planner chose. Off unless a parent turned it on.
    static bool slimOefenen(const Settings& settings, const QString& name);
    // What a parent chose for the child on this PC, on or off; nothing when
    // nobody did (then the class's choice holds).
    static std::optional<bool> slimOefenenChosen(const Settings& settings, const QString& name);
    // Turned off, the choice is kept as "uit", so that it wins over a class
    // that has it on.
    static bool writeSlimOefenen(Settings& settings, const QString& name, bool on);

    // The tables of a kept text ("3 7 9"), cleaned; the defaults when none is valid.
    static QList<int> parse(const QString& text);
};
