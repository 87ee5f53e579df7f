#include "scores/ScoreTable.h"

#include <QCoreApplication>

#include <QLocale>

#include <cmath>

void ScoreTable::VoegScoreToe(const QString& name, double score, double level)
{
    // Written so that a NaN score never enters.
    if (!(score > dblScores[Size]))
        return;

    int c = 1;
    while (c <= Size && !(std::floor(score) > dblScores[c]))
        ++c;
    // Only with a fraction in the tenth score (a hand-edited file) can a score
    // beat entry 10 while its whole part does not; there is no place for it then.
    if (c > Size)
        return;

    for (int i = Size; i > c; --i) {
        strNamen[i] = strNamen[i - 1];
        dblScores[i] = dblScores[i - 1];
        dblNiveaus[i] = dblNiveaus[i - 1];
    }
    strNamen[c] = name;
    dblScores[c] = score;
    dblNiveaus[c] = level;
}

QString ScoreTable::listingLine(int i) const
{
    if (i < 1 || i > Size)
        return {};

    constexpr qsizetype nameColumn = 25;
    const QString& name = strNamen[i];
    // Characters, not UTF-16 units: a letter outside the BMP takes one column.
    const qsizetype length = name.toUcs4().size();

    QString line = QString::number(i) + (i < 10 ? QStringLiteral(". ") : QStringLiteral("."));
    line += name;
    if (length < nameColumn)
        line += QString(nameColumn - length, QLatin1Char(' '));
    line += QStringLiteral("  ") + numberText(dblScores[i]) + QStringLiteral("    ")
        + numberText(dblNiveaus[i]);
    return line;
}

QString ScoreTable::spokenLine(int i) const
{
    if (i < 1 || i > Size)
        return {};
    // A free place is only its number.
    if (strNamen[i].trimmed().isEmpty() && dblScores[i] == 0)
        return QString::number(i) + QLatin1Char('.');
    return QCoreApplication::translate("ScoreTable", "%1. %2, score %3, niveau %4")
        .arg(QString::number(i), strNamen[i].simplified(), numberText(dblScores[i]), numberText(dblNiveaus[i]));
}

QStringList ScoreTable::listing() const
{
    QStringList lines;
    for (int i = 1; i <= Size; ++i)
        lines << listingLine(i);
    return lines;
}

QString ScoreTable::numberText(double value)
{
    // Nothing the game writes is ever NaN or infinite; keep the file readable
    // if such a value turns up anyway. -0 shows as 0.
    if (!std::isfinite(value) || value == 0.0)
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(value, 'f', 0);
    const QString plain = QString::number(value, 'f', QLocale::FloatingPointShortest);
    // Extremes from a hand-edited file would need hundreds of digits.
    if (plain.size() <= 32)
        return plain;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
