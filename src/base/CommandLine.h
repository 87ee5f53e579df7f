#pragma once

#include <QString>
#include <QStringList>

// The game's own options: --voortgang (the parents' window alone), --klas
// (the class view alone), --klasmap <folder>, --zoom <factor> and --taal
// <code>, each also as --option=value. Anything else on
// the command line is passed over without a word, as before: a launcher or a
// script may add arguments of its own.
namespace CommandLine {

// Whether arguments (the program's name first) hold the option ("voortgang").
bool isSet(const QStringList& arguments, const QString& option);

// The values given to the option ("zoom", "taal"), in the order given; an
// option at the very end with no value after it gives none.
QStringList values(const QStringList& arguments, const QString& option);

} // namespace CommandLine
