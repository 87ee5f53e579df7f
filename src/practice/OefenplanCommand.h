#pragma once

#include <QStringList>

class QTextStream;

// The command tafix-oefenplan: asks the planner for the next exercise of a
// child, from the history file (or the series files of a class folder, every
// PC's series of the child once) and the answers of the series so far.
//
//   tafix-oefenplan --history FILE|FOLDER --name NAME --tables 1-10
//                   --now "2027-01-04 16:00:00" [--niveau gemakkelijk|moeilijk]
//                   [--bekend] [k,d,antwoord,ms ...]
//
// Prints "k d" and returns 0; with --bekend, the facts the model counts as
// known instead, one "k d" a line. On bad arguments or a history it cannot
// read it says why on err and returns 2.
class OefenplanCommand {
public:
    OefenplanCommand() = delete;

    static int run(const QStringList& arguments, QTextStream& out, QTextStream& err);

    // "1-10", "2,3,7" or "1-5,9": the tables 1..10, ascending; empty when the
    // text is not such a list.
    static QList<int> parseTables(const QString& text);
};
