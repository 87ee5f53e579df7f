#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Child processes that write one file at the same time, as several copies of
// the game do (tests/helpers/scorewriter and historywriter).
namespace Writers {

// Starts program once for each list of arguments, waits until every one says
// it is ready, tells them all to go, and waits for them to end. "" when all
// ended well, else what went wrong.
QString runTogether(const QString& program, const QList<QStringList>& arguments);

} // namespace Writers
