#pragma once

#include "history/Progress.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

// What the progress page says and the colours it uses, the same in the window
// and on paper.
namespace ProgressLook {

QColor colourOf(Progress::Colour colour);

struct LegendEntry {
    Progress::Colour colour;
    QString text;
};
// The grid's colours, best first.
QList<LegendEntry> legend();
// "In elk vakje: goed / gevraagd, van de laatste 5 keer."
QString legendNote();

QString title(const QString& name);
// "6 reeksen gespeeld, de laatste op 6-12-2026 om 16:13."
QString summary(const Progress& progress);
QString nobodySummary();

QString gridHeading();
QString chartHeading();
QString wrongHeading();

// "k x" in front of each row.
QString rowLabel(int k);
// "3/5" (right of asked), empty when never asked.
QString cellText(const Progress::Fact& fact);
QString cellTip(const Progress::Fact& fact);
// The facts that go wrong most, one a line, or a line that says there are none.
QStringList wrongLines(const Progress& progress);

// The grid's columns: the tables chosen now and every table the child has had, ascending.
QList<int> columns(const Progress& progress, const QList<int>& chosen);

} // namespace ProgressLook
