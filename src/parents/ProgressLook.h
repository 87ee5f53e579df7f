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

// How a day and an hour are written: Dutch as the game always wrote them
// (6-12-2026, 16:13), other languages as their locale does (6/12/2026 in
// Belgium, 12/6/2026 in the US), always with the whole year.
QString dayFormat();
// The day without its year, for the chart's labels.
QString shortDayFormat();
QString hourFormat();

// "Voortgang van Noor", "Progrès d'Élodie", "Élodie's progress".
QString title(const QString& name);
// A name that begins with a vowel sound, before which French elides "de".
bool beginsWithVowel(const QString& name);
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
// What a screen reader says of a cell, the colour in words as the legend has
// it: "7 x 8: 3 van 5 goed, goed maar traag".
QString cellSpoken(const Progress::Fact& fact);
// The legend's word for a colour.
QString colourWord(Progress::Colour colour);
// The facts that go wrong most, one a line, or a line that says there are none.
QStringList wrongLines(const Progress& progress);

// The grid's columns: the tables chosen now and every table the child has had, ascending.
QList<int> columns(const Progress& progress, const QList<int>& chosen);

} // namespace ProgressLook
