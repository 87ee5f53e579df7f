/*
 * Turns the kept text of tables into a list and back, and keeps a setting per child beside it.
 * Reading and writing both pass through cleaned, so the two sides hold to the same rules. An empty
 * value counts as no choice, which lets SeriesFlow fall back on the class's.
 */
#include "game/TableChoice.h"

#include "base/Settings.h"

#include <QStringList>
#include <QUrl>

#include <algorithm>

namespace {
const QString kKey = QStringLiteral("dobbelsteen/tafels");

// One key per child; the name is encoded, as a name may hold any character.
QString slimKey(const QString& name)
{
    // "Jan/An" becomes "Jan%2FAn", so a slash in a name cannot split the key.
    return QStringLiteral("slimoefenen/") + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// The tables 1..10 of a list, each once, ascending.
QList<int> cleaned(const QList<int>& tables)
{
    QList<int> result;
    for (int table : tables) {
        if (table >= 1 && table <= TableChoice::Highest && !result.contains(table))
            result << table;
    }
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

// "0 7 x 3 7" gives 3 and 7: x is no number, 0 is out of range and the second 7 is a duplicate.
QList<int> TableChoice::parse(const QString& text)
{
    QList<int> tables;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int table = word.toInt(&ok);
        if (ok)
            tables << table;
    }
    tables = cleaned(tables);
    return tables.isEmpty() ? defaults() : tables;
}

QList<int> TableChoice::read(const Settings& settings)
{
    return parse(settings.value(kKey));
}

// Text without a valid table still counts as chosen; read then gives the defaults.
bool TableChoice::isChosen(const Settings& settings)
{
    return !settings.value(kKey).isEmpty();
}

bool TableChoice::write(Settings& settings, const QList<int>& tables)
{
    // A list without valid tables is kept as an empty text, which isChosen reads as no choice.
    QStringList texts;
    for (int table : cleaned(tables))
        texts << QString::number(table);
    return settings.setValue(kKey, texts.join(QLatin1Char(' ')));
}

bool TableChoice::slimOefenen(const Settings& settings, const QString& name)
{
    return settings.value(slimKey(name)) == QLatin1String("aan");
}

std::optional<bool> TableChoice::slimOefenenChosen(const Settings& settings, const QString& name)
{
    // Only these two exact words are a choice.
    const QString value = settings.value(slimKey(name));
    if (value == QLatin1String("aan"))
        return true;
    if (value == QLatin1String("uit"))
        return false;
    return std::nullopt;
}

bool TableChoice::writeSlimOefenen(Settings& settings, const QString& name, bool on)
{
    return settings.setValue(slimKey(name), on ? QStringLiteral("aan") : QStringLiteral("uit"));
}
