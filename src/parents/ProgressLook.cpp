/*
 * Turns progress figures into the Dutch texts and the colours that the progress page and the
 * printed report both show. The functions keep no state: each builds its result from its arguments
 * and the translations, so the two outputs agree as long as both ask here. A fact that was never
 * asked is a case of its own, with a grey cell, no text in it and a separate tip.
 */
#include "parents/ProgressLook.h"

#include "practice/FactMemory.h"

#include <QCoreApplication>

#include <algorithm>

namespace ProgressLook {

QColor colourOf(Progress::Colour colour)
{
    switch (colour) {
    case Progress::Colour::AllRight:
        return QColor(QStringLiteral("#7CD67C"));
    case Progress::Colour::RightButSlow:
        return QColor(QStringLiteral("#E3E36A"));
    case Progress::Colour::SomeWrong:
        return QColor(QStringLiteral("#FFB347"));
    case Progress::Colour::MostlyWrong:
        return QColor(QStringLiteral("#F06060"));
    // Leaves the switch for the grey below, which also serves as the return for a value outside
    // the enum.
    case Progress::Colour::NeverAsked:
        break;
    }
    return QColor(QStringLiteral("#D9D9D9"));
}

QList<LegendEntry> legend()
{
    // The page and the report draw these entries from top to bottom, so the order here is the
    // order the reader sees.
    return {
        {Progress::Colour::AllRight, QCoreApplication::translate("ProgressLook", "alles goed")},
        {Progress::Colour::RightButSlow, QCoreApplication::translate("ProgressLook", "goed maar traag")},
        {Progress::Colour::SomeWrong, QCoreApplication::translate("ProgressLook", "soms fout")},
        {Progress::Colour::MostlyWrong, QCoreApplication::translate("ProgressLook", "meestal fout")},
        {Progress::Colour::NeverAsked, QCoreApplication::translate("ProgressLook", "nog niet gevraagd")},
    };
}

QString legendNote()
{
    // ProgressPage::makeLegend measures the opening words of this sentence for its minimum width,
    // so a change of wording belongs in both places.
    return QCoreApplication::translate("ProgressLook", "In elk vakje: goed / gevraagd, van de laatste %1 keer.").arg(Progress::Recent);
}

QString title(const QString& name)
{
    return QCoreApplication::translate("ProgressLook", "Voortgang van %1").arg(name);
}

QString summary(const Progress& progress)
{
    QString summary = progress.seriesCount() == 1 ? QCoreApplication::translate("ProgressLook", "1 reeks gespeeld")
                                                   : QCoreApplication::translate("ProgressLook", "%1 reeksen gespeeld").arg(progress.seriesCount());
    QDateTime last;
    // The last point of each level is taken as its latest, which relies on scores giving them in
    // order of time. The later of the two levels wins; with no points at all, last stays invalid
    // and the date is left out of the sentence.
    for (int level : {1, 2}) {
        const QList<Progress::Point> points = progress.scores(level);
        if (!points.isEmpty() && (!last.isValid() || points.last().time > last))
            last = points.last().time;
    }
    if (last.isValid())
        summary += QCoreApplication::translate("ProgressLook", ", de laatste op %1")
                       .arg(last.toString(QCoreApplication::translate("ProgressLook", "d-M-yyyy 'om' HH:mm")));
    return summary + QLatin1Char('.');
}

QString nobodySummary()
{
    return QCoreApplication::translate("ProgressLook", "Er is nog geen reeks gespeeld op deze computer.");
}

QString gridHeading()
{
    return QCoreApplication::translate("ProgressLook", "De tafels: de laatste %1 antwoorden per oefening").arg(Progress::Recent);
}

QString chartHeading()
{
    return QCoreApplication::translate("ProgressLook", "Punten per reeks");
}

QString wrongHeading()
{
    return QCoreApplication::translate("ProgressLook", "Vaakst fout de laatste tijd");
}

QString rowLabel(int k)
{
    return QCoreApplication::translate("ProgressLook", "%1 x").arg(k);
}

QString cellText(const Progress::Fact& fact)
{
    if (fact.asked == 0)
        return QString();
    // The count of right answers is derived: 5 asked with 2 wrong gives "3/5".
    return QStringLiteral("%1/%2").arg(fact.asked - fact.wrong).arg(fact.asked);
}

QString cellTip(const Progress::Fact& fact)
{
    if (fact.asked == 0)
        return QCoreApplication::translate("ProgressLook", "%1 x %2: nog niet gevraagd").arg(fact.k).arg(fact.d);
    QString tip = QCoreApplication::translate("ProgressLook", "%1 x %2: %3 van de laatste %4 goed")
                      .arg(fact.k).arg(fact.d).arg(fact.asked - fact.wrong).arg(fact.asked);
    if (fact.slow > 0)
        tip += QCoreApplication::translate("ProgressLook", ", %1 keer trager dan %2 s")
                   .arg(fact.slow).arg(FactMemory::FluentMs / 1000);
    return tip;
}

QStringList wrongLines(const Progress& progress)
{
    QStringList lines;
    for (const Progress::Fact& fact : progress.mostWrong())
        lines << Progress::describe(fact);
    // An empty list becomes one reassuring line, so the block under the heading is never blank.
    if (lines.isEmpty())
        lines << QCoreApplication::translate("ProgressLook", "Geen fouten bij de laatste antwoorden.");
    return lines;
}

QList<int> columns(const Progress& progress, const QList<int>& chosen)
{
    QList<int> tables = chosen;
    // Tables seen before are added only when not chosen already: chosen 7 and 3 with seen 3 and 5
    // gives 3, 5, 7 after sorting.
    for (int d : progress.tablesSeen()) {
        if (!tables.contains(d))
            tables << d;
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

} // namespace ProgressLook
