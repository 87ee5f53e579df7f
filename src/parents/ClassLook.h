#pragma once

#include "history/ClassReader.h"
#include "history/Progress.h"
#include "practice/ClassOverview.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the class view says and the colours it uses, the same in the window
// and on paper.
namespace ClassLook {

QString windowTitle();
// "Klas 4B" after the class folder's own name.
QString title(const QString& folder);
// "25 kinderen, 1.204 reeksen." or that nobody played yet.
QString summary(const ClassOverview& overview);
QString gridHeading();
QString wrongHeading();
QString seriesColumn();
QString tableColumn(int d);

// "7/10": the facts of table d the child knows; empty when none was asked.
// A star before it when the child earned the table's diploma.
QString cellText(const ClassOverview::Child& child, int d);
// The widest text a cell may hold.
QString widestCell();
// What a screen reader says of a cell, and its tooltip.
QString cellTip(const ClassOverview::Child& child, int d);

struct LegendEntry {
    Progress::Colour colour;
    QString text;
};
QList<LegendEntry> legend();
QString legendNote();
// Under the grid in the window, not on paper.
QString clickNote();

// "7 x 8: 12 fout, 3 traag (40 keer gevraagd)", one a line, or a line
// that says there is nothing to tell.
QStringList wrongLines(const ClassOverview& overview, int count = 10);

QString diplomaHeading();
// "Lotte: 3 (02-01-2027), 7 (09-01-2027)": the tables a child earned a
// diploma for and when; empty for a child without one.
QString diplomaLine(const ClassOverview::Child& child);
// One line per child with a diploma, or a line that says there is none yet.
QStringList diplomaLines(const ClassOverview& overview);

// What could not be read of the class folder, one a line.
QStringList problemLines(const QString& folder, const ClassReader::Report& report);

} // namespace ClassLook
