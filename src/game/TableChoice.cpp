/*
 * Keeps the die's tables and a switch for each child in one INI file. Reading and writing both ask
 * SettingsFile::isUsable before they open it. Lists pass through cleaned in both directions, so a
 * file edited by hand cannot bring in a table outside 1..10.
 */
#include "game/TableChoice.h"

#include "base/SettingsFile.h"

#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {
const QString kKey = QStringLiteral("dobbelsteen/tafels");

// One key per child; the name is encoded, as a name may hold any character.
QString slimKey(const QString& name)
{
    // "An na" gives slimoefenen/An%20na. A slash in a name is encoded too; QSettings would take it
    // for a group separator.
    return QStringLiteral("slimoefenen/") + QString::fromLatin1(QUrl::toPercentEncoding(name));
}

// The tables 1..10 of a list, each once, ascending.
QList<int> cleaned(const QList<int>& tables)
{
    QList<int> result;
    for (int table : tables) {
        // From 7, 3, 12, 3 the loop keeps 7 and 3; sorting then gives 3, 7.
        if (table >= 1 && table <= TableChoice::Highest && !result.contains(table))
            result << table;
    }
    std::sort(result.begin(), result.end());
    return result;
}
} // namespace

QString TableChoice::configPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tafix/tafix.conf");
}

QList<int> TableChoice::read()
{
    if (!SettingsFile::isUsable(configPath()))
        return defaults();
    const QSettings settings(configPath(), QSettings::IniFormat);
    QList<int> tables;
    for (const QString& text : settings.value(kKey).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool ok = false;
        const int table = text.toInt(&ok);
        if (ok)
            tables << table;
    }
    tables = cleaned(tables);
    // A text such as "0 11 x" leaves no table at all, and the defaults come back.
    return tables.isEmpty() ? defaults() : tables;
}

bool TableChoice::write(const QList<int>& tables)
{
    QStringList texts;
    // An empty list is stored as an empty text, which read turns into the defaults.
    for (int table : cleaned(tables))
        texts << QString::number(table);
    if (!SettingsFile::isUsable(configPath()))
        return false;
    QSettings settings(configPath(), QSettings::IniFormat);
    settings.setValue(kKey, texts.join(QLatin1Char(' ')));
    // Writes now rather than later, so that status tells how this write went.
    settings.sync();
    // A file that was not a settings file reads as a format error, but is
    // replaced all the same.
    return settings.status() != QSettings::AccessError;
}

bool TableChoice::slimOefenen(const QString& name)
{
    if (!SettingsFile::isUsable(configPath()))
        return false;
    const QSettings settings(configPath(), QSettings::IniFormat);
    return settings.value(slimKey(name)).toString() == QLatin1String("aan");
}

bool TableChoice::writeSlimOefenen(const QString& name, bool on)
{
    if (!SettingsFile::isUsable(configPath()))
        return false;
    QSettings settings(configPath(), QSettings::IniFormat);
    // Off is kept as no key at all: slimOefenen takes anything but "aan" for off.
    if (on)
        settings.setValue(slimKey(name), QStringLiteral("aan"));
    else
        settings.remove(slimKey(name));
    settings.sync();
    return settings.status() != QSettings::AccessError;
}
