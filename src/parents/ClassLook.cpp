/*
 * Turns the figures of a class and the report of its reader into the Dutch texts for the window
 * and the printed page. Every function builds its answer from its arguments alone, and nothing is
 * remembered between calls. The functions for one table take its number d, from 1 to 10, and those
 * that look in a child's arrays do so at d - 1, without checking the range. Where there is nothing
 * to list, wrongLines and diplomaLines give a sentence that says so, while diplomaLine and
 * problemLines give an empty result for the caller to test.
 */
#include "parents/ClassLook.h"

#include "history/SeriesRecord.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

namespace ClassLook {

QString windowTitle()
{
    return QCoreApplication::translate("ClassLook", "Klas bekijken");
}

QString title(const QString& folder)
{
    return QCoreApplication::translate("ClassLook", "Klas %1").arg(QFileInfo(folder).fileName());
}

QString summary(const ClassOverview& overview)
{
    if (overview.children().isEmpty())
        return QCoreApplication::translate("ClassLook", "In deze klasmap staat nog geen reeks.");
    // One child and one series have a text of their own, because the plural is another word: 1
    // child with 30 series gives "1 kind, 30 reeksen."
    const QString children = overview.children().size() == 1
                                 ? QCoreApplication::translate("ClassLook", "1 kind")
                                 : QCoreApplication::translate("ClassLook", "%1 kinderen").arg(overview.children().size());
    const QString series = overview.seriesCount() == 1 ? QCoreApplication::translate("ClassLook", "1 reeks") : QCoreApplication::translate("ClassLook", "%1 reeksen").arg(overview.seriesCount());
    return QCoreApplication::translate("ClassLook", "%1, %2.").arg(children, series);
}

QString gridHeading()
{
    return QCoreApplication::translate("ClassLook", "Wat elk kind kent, per tafel");
}

QString wrongHeading()
{
    // Whole weeks: the division drops the days left over, so 30 days would be called 4 weeks.
    return QCoreApplication::translate("ClassLook", "Vaakst fout of traag, de laatste %1 weken").arg(ClassOverview::RecentDays / 7);
}

QString seriesColumn()
{
    return QCoreApplication::translate("ClassLook", "reeksen");
}

QString tableColumn(int d)
{
    return QCoreApplication::translate("ClassLook", "tafel %1").arg(d);
}

namespace {
const QString kStar = QStringLiteral("\u2605");

QString shortDate(const QDate& date)
{
    return QLocale().toString(date, QLocale::ShortFormat);
}
} // namespace

QString cellText(const ClassOverview::Child& child, int d)
{
    // A table that was never asked leaves the count empty, while one that was asked and of which
    // nothing is known gives "0/10". The star of a diploma goes before either, so it can also
    // stand alone.
    const QString count = child.asked[d - 1] == 0 ? QString() : QStringLiteral("%1/10").arg(child.known[d - 1]);
    if (!child.diplomas[d - 1].isValid())
        return count;
    return kStar + count;
}

QString widestCell()
{
    // Must stay at least as wide as anything cellText can give, because the class window sizes its
    // columns by it.
    return kStar + QStringLiteral("10/10");
}

QString cellTip(const ClassOverview::Child& child, int d)
{
    const QString known =
        child.asked[d - 1] == 0
            ? QCoreApplication::translate("ClassLook", "%1, tafel van %2: nog niet gevraagd").arg(child.name).arg(d)
            : QCoreApplication::translate("ClassLook", "%1, tafel van %2: %3 van de 10 gekend")
                  .arg(child.name)
                  .arg(d)
                  .arg(child.known[d - 1]);
    if (!child.diplomas[d - 1].isValid())
        return known;
    // Both values go in with a single call, so that a percent sign followed by a digit in the
    // child's name is not taken for the place of the date.
    return QCoreApplication::translate("ClassLook", "%1, tafeldiploma op %2").arg(known, shortDate(child.diplomas[d - 1]));
}

QString diplomaHeading()
{
    return QCoreApplication::translate("ClassLook", "Tafeldiploma's");
}

QString diplomaLine(const ClassOverview::Child& child)
{
    // Goes by table number and not by date, so the dates on a line need not rise. Diplomas for 3
    // and 7 give two parts with a comma between them; only the ordinary space after that comma
    // lets the line break between tables.
    QStringList tables;
    for (int d = 1; d <= 10; ++d) {
        if (child.diplomas[d - 1].isValid())
            // A table and its date never part at the end of a line.
            tables << QCoreApplication::translate("ClassLook", "%1 (%2)")
                          .arg(d)
                          .arg(shortDate(child.diplomas[d - 1]))
                          .replace(QLatin1Char(' '), QChar::Nbsp);
    }
    if (tables.isEmpty())
        return QString();
    return QCoreApplication::translate("ClassLook", "%1: %2").arg(child.name, tables.join(QStringLiteral(", ")));
}

QStringList diplomaLines(const ClassOverview& overview)
{
    QStringList lines;
    // Keeps the order of the children in the overview. Those without a diploma give an empty line
    // and are passed over, so the sentence for none appears only when that goes for the whole
    // class.
    for (const ClassOverview::Child& child : overview.children()) {
        if (const QString line = diplomaLine(child); !line.isEmpty())
            lines << line;
    }
    if (lines.isEmpty())
        lines << QCoreApplication::translate("ClassLook", "Nog geen tafeldiploma in deze klas.");
    return lines;
}

QList<LegendEntry> legend()
{
    // The order here is the order in which the window and the page draw the legend. The limits are
    // written out in the texts, so they must be changed along with those by which
    // ClassOverview::colour picks a cell's colour.
    return {
        {Progress::Colour::AllRight, QCoreApplication::translate("ClassLook", "alle 10 gekend")},
        {Progress::Colour::RightButSlow, QCoreApplication::translate("ClassLook", "7 tot 9 gekend")},
        {Progress::Colour::SomeWrong, QCoreApplication::translate("ClassLook", "4 tot 6 gekend")},
        {Progress::Colour::MostlyWrong, QCoreApplication::translate("ClassLook", "minder dan 4 gekend")},
        {Progress::Colour::NeverAsked, QCoreApplication::translate("ClassLook", "nog niet gevraagd")},
    };
}

QString legendNote()
{
    return QCoreApplication::translate("ClassLook", "In elk vakje: hoeveel van de 10 oefeningen van die tafel het kind kent, zoals Slim oefenen telt. \u2605: het tafeldiploma is verdiend.");
}

QString clickNote()
{
    return QCoreApplication::translate("ClassLook", "Klik op een kind voor zijn voortgang.");
}

QStringList wrongLines(const ClassOverview& overview, int count)
{
    QStringList lines;
    // The order is the one mostWrong gives. A part is named only when it is above zero: 12 wrong
    // and 0 slow out of 40 for 7 x 8 gives "7 x 8: 12 fout (40 keer gevraagd)".
    for (const ClassOverview::Fact& fact : overview.mostWrong(count)) {
        QStringList parts;
        if (fact.wrong > 0)
            parts << QCoreApplication::translate("ClassLook", "%1 fout").arg(fact.wrong);
        if (fact.slow > 0)
            parts << QCoreApplication::translate("ClassLook", "%1 traag").arg(fact.slow);
        lines << QCoreApplication::translate("ClassLook", "%1 x %2: %3 (%4 keer gevraagd)")
                     .arg(fact.k)
                     .arg(fact.d)
                     .arg(parts.join(QStringLiteral(", ")))
                     .arg(fact.asked);
    }
    if (lines.isEmpty())
        lines << QCoreApplication::translate("ClassLook", "Geen fouten en niets traag de laatste tijd.");
    return lines;
}

QStringList problemLines(const QString& folder, const ClassReader::Report& report)
{
    QStringList lines;
    // Without a folder, or with one that was not found, one line tells it all and the rest of the
    // report is not looked at.
    if (folder.isEmpty()) {
        lines << QCoreApplication::translate("ClassLook", "Er is geen klasmap ingesteld. Kies er een onder Klasmap in het "
                                                          "venster Voortgang, of start met --klasmap MAP.");
        return lines;
    }
    if (!report.folderFound) {
        lines << QCoreApplication::translate("ClassLook", "De klasmap %1 is niet te vinden of niet te openen.").arg(folder);
        return lines;
    }
    for (const ClassReader::Problem& problem : report.problems) {
        // There is no default branch, so a new kind of trouble needs a case with its own sentence
        // here; without one the problem adds no line.
        switch (problem.trouble) {
        case ClassReader::Trouble::NotAFile:
            lines << QCoreApplication::translate("ClassLook", "%1 is geen gewoon bestand (een link, een map of een FIFO) en is niet gelezen.")
                         .arg(problem.name);
            break;
        case ClassReader::Trouble::Unreadable:
            lines << QCoreApplication::translate("ClassLook", "%1 kon niet gelezen worden.").arg(problem.name);
            break;
        case ClassReader::Trouble::NotOurs:
            lines << QCoreApplication::translate("ClassLook", "%1 is geen bestand van Tafix en is niet gelezen.").arg(problem.name);
            break;
        case ClassReader::Trouble::TooBig:
            // Partly read, unlike Oversized below, where nothing of the file was read. The two
            // need different sentences, because here the class's figures may still hold some of
            // the child's series.
            lines << QCoreApplication::translate("ClassLook", "%1 is te groot: alleen het laatste deel is gelezen.").arg(problem.name);
            break;
        case ClassReader::Trouble::Oversized:
            lines << QCoreApplication::translate("ClassLook", "%1 is te groot en is niet gelezen.").arg(problem.name);
            break;
        case ClassReader::Trouble::TooMany:
            // Here the name fills the place of all that was left out, not of one file, hence the
            // plural in the sentence.
            lines << QCoreApplication::translate("ClassLook", "Te veel bestanden: %1 zijn niet gelezen.").arg(problem.name);
            break;
        }
    }
    // One number for the whole report, so it comes after the lines that each name a file.
    if (report.skippedLines > 0)
        lines << (report.skippedLines == 1 ? QCoreApplication::translate("ClassLook", "1 regel was geen reeks.")
                                           : QCoreApplication::translate("ClassLook", "%1 regels waren geen reeks.").arg(report.skippedLines));
    return lines;
}

} // namespace ClassLook
