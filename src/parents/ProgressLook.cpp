/*
 * Builds the texts, date formats and colours of the progress view from a Progress and its facts.
 * Apart from two compiled patterns nothing is kept between calls: texts are translated and formats
 * chosen at the call, so they follow the language of that moment. legend() is the one list that
 * ties a colour to its words; colourWord() searches it and cellSpoken() gets its words that way.
 * summary() writes its date with dayFormat() and hourFormat().
 */
#include "parents/ProgressLook.h"

#include "base/Language.h"
#include "practice/FactMemory.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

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
    case Progress::Colour::NeverAsked:
        // Leaves the switch for the grey below, which is also the answer for a value outside the
        // enumeration. Without a default label the compiler can warn when a new colour is not
        // handled here.
        break;
    }
    return QColor(QStringLiteral("#D9D9D9"));
}

QList<LegendEntry> legend()
{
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
    return QCoreApplication::translate("ProgressLook", "In elk vakje: goed / gevraagd, van de laatste %1 keer.").arg(Progress::Recent);
}

QString dayFormat()
{
    if (Language::current() == QLatin1String("nl"))
        return QStringLiteral("d-M-yyyy");
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // The whole year: "2/01/27" could be a day of 1927 on a parent's report.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    // The look-arounds match exactly two y's: "dd/MM/yy" becomes "dd/MM/yyyy", while a format that
    // already has "yyyy" stays as it is.
    return format.replace(twoDigitYear, QStringLiteral("yyyy"));
}

QString shortDayFormat()
{
    QString format = dayFormat();
    // The year and the separator that joins it to the day and month.
    static const QRegularExpression year(QStringLiteral("^y+[^dM]*|[^dM]*y+$"));
    // Handles a year at either end: "d-M-yyyy" becomes "d-M" and "yyyy-MM-dd" becomes "MM-dd". A
    // year between day and month would stay.
    return format.remove(year);
}

QString hourFormat()
{
    return Language::current() == QLatin1String("nl") ? QStringLiteral("HH:mm")
                                                       : QLocale().timeFormat(QLocale::ShortFormat);
}

bool beginsWithVowel(const QString& name)
{
    // Decomposing splits "É" into "E" and its accent, and the second left(1) keeps only the
    // letter, so "Élodie" is tested as "e". The empty test below is needed because contains() is
    // true for an empty string.
    const QString first = name.trimmed().left(1).normalized(QString::NormalizationForm_D).left(1).toLower();
    return !first.isEmpty() && QStringLiteral("aeiouyh").contains(first);
}

QString title(const QString& name)
{
    // A heading: the name as a name is written, with a capital.
    const QString shown = name.isEmpty() ? name : name.left(1).toUpper() + name.mid(1);
    // The third argument gives translators a second entry for the same Dutch text, so a language
    // that elides can word it differently. In Dutch both entries may read the same.
    if (beginsWithVowel(shown))
        return QCoreApplication::translate("ProgressLook", "Voortgang van %1", "the name begins with a vowel").arg(shown);
    return QCoreApplication::translate("ProgressLook", "Voortgang van %1").arg(shown);
}

QString summary(const Progress& progress)
{
    QString summary = progress.seriesCount() == 1 ? QCoreApplication::translate("ProgressLook", "1 reeks gespeeld")
                                                   : QCoreApplication::translate("ProgressLook", "%1 reeksen gespeeld").arg(progress.seriesCount());
    QDateTime last;
    for (int level : {1, 2}) {
        const QList<Progress::Point> points = progress.scores(level);
        // Takes the last point of each level's list as that level's latest and keeps the later of
        // the two. With no points at all, last stays invalid and the sentence ends after the
        // count.
        if (!points.isEmpty() && (!last.isValid() || points.last().time > last))
            last = points.last().time;
    }
    if (last.isValid()) {
        const QLocale locale;
        summary += QCoreApplication::translate("ProgressLook", ", de laatste op %1 om %2")
                       .arg(locale.toString(last, dayFormat()), locale.toString(last, hourFormat()));
    }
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
    // Five asked with two wrong gives "3/5".
    return QStringLiteral("%1/%2").arg(fact.asked - fact.wrong).arg(fact.asked);
}

QString cellTip(const Progress::Fact& fact)
{
    if (fact.asked == 0)
        return QCoreApplication::translate("ProgressLook", "%1 x %2: nog niet gevraagd").arg(fact.k).arg(fact.d);
    const int right = fact.asked - fact.wrong;
    // translate() fills %n with right and picks the plural form by it; the numbered places are
    // left for arg().
    QString tip = QCoreApplication::translate("ProgressLook", "%1 x %2: %n van de laatste %3 goed", nullptr, right)
                      .arg(fact.k).arg(fact.d).arg(fact.asked);
    if (fact.slow > 0)
        tip += QCoreApplication::translate("ProgressLook", ", %n keer trager dan %1 s", nullptr, fact.slow)
                   .arg(FactMemory::FluentMs / 1000);
    return tip;
}

QString colourWord(Progress::Colour colour)
{
    // The list is built anew here, in the current language. A colour without an entry gives an
    // empty string.
    for (const LegendEntry& entry : legend()) {
        if (entry.colour == colour)
            return entry.text;
    }
    return QString();
}

QString cellSpoken(const Progress::Fact& fact)
{
    const QString word = colourWord(Progress::colour(fact));
    if (fact.asked == 0)
        return QCoreApplication::translate("ProgressLook", "%1 x %2: %3").arg(fact.k).arg(fact.d).arg(word);
    return QCoreApplication::translate("ProgressLook", "%1 x %2: %n van %3 goed, %4", nullptr, fact.asked - fact.wrong)
        .arg(fact.k).arg(fact.d).arg(fact.asked).arg(word);
}

QStringList wrongLines(const Progress& progress)
{
    QStringList lines;
    for (const Progress::Fact& fact : progress.mostWrong())
        lines << Progress::describe(fact);
    if (lines.isEmpty())
        lines << QCoreApplication::translate("ProgressLook", "Geen fouten bij de laatste antwoorden.");
    return lines;
}

// With 7 and 3 chosen and 3 and 8 seen, the columns are 3, 7 and 8: a seen table is added only
// when it is not there yet. A table no longer chosen thus keeps its column once it has been
// practised.
QList<int> columns(const Progress& progress, const QList<int>& chosen)
{
    QList<int> tables = chosen;
    for (int d : progress.tablesSeen()) {
        if (!tables.contains(d))
            tables << d;
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

} // namespace ProgressLook
