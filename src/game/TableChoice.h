#pragma once

#include <QList>
#include <QString>

// The tables the die may land on, chosen by a parent in the progress window
// and kept per user in $XDG_CONFIG_HOME/tafix/tafix.conf. Without a choice the
// die is the plain die of 1 to 6.
class TableChoice {
public:
    TableChoice() = delete;

    static constexpr int Highest = 10;
    static QList<int> defaults() { return {1, 2, 3, 4, 5, 6}; }

    // The settings file, read from the environment on every call.
    static QString configPath();
    // The chosen tables, ascending; the defaults when nothing (valid) is kept,
    // or when something other than a regular file is at the file's name.
    static QList<int> read();
    // Keeps the tables 1..10 of the list; false when it could not be written
    // (a FIFO or a folder at the file's name is left alone).
    static bool write(const QList<int>& tables);
    // "Slim oefenen" for one child (by name): the die then lands on the
    // exercise the planner chose. Off unless a parent turned it on.
    static bool slimOefenen(const QString& name);
    static bool writeSlimOefenen(const QString& name, bool on);
};
