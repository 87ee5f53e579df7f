/*
 * Turns the choice for the whole class into a short text of key=value lines and back. toText
 * writes a fixed heading and three keys; fromText takes the keys in any order. When one check
 * fails it returns nothing, so the caller never gets a half-filled choice.
 */
#include "history/ClassChoice.h"

#include <QList>

#include <algorithm>

namespace {
const QByteArray kFirstLine = QByteArrayLiteral("# Tafix: de keuze voor de hele klas");
} // namespace

QByteArray ClassChoice::toText() const
{
    QByteArray text = kFirstLine + '\n';
    // ISODate stops at whole seconds, so milliseconds do not survive a round trip.
    text += "gekozen=" + chosen.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    QByteArrayList numbers;
    for (int table : tables)
        numbers << QByteArray::number(table);
    text += "tafels=" + numbers.join(' ') + '\n';
    text += QByteArray("slimoefenen=") + (slimOefenen ? "aan" : "uit") + '\n';
    return text;
}

std::optional<ClassChoice> ClassChoice::fromText(QByteArrayView text)
{
    if (!text.startsWith(kFirstLine))
        return std::nullopt;
    ClassChoice choice;
    bool hasTables = false;
    bool hasSlim = false;
    // The last line ends in a line end: without one the file was cut short.
    if (!text.endsWith('\n'))
        return std::nullopt;
    // The heading starts with # and is skipped here too. Unknown keys are passed over, and
    // trimming also takes off the CR of a CR LF.
    for (const QByteArray& raw : text.toByteArray().split('\n')) {
        const QByteArray line = raw.trimmed();
        const qsizetype equals = line.indexOf('=');
        if (line.isEmpty() || line.startsWith('#') || equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QByteArray value = line.mid(equals + 1);
        if (key == "gekozen") {
            choice.chosen = QDateTime::fromString(QString::fromLatin1(value), Qt::ISODate).toUTC();
        } else if (key == "tafels") {
            for (const QByteArray& number : value.split(' ')) {
                bool ok = false;
                const int table = number.toInt(&ok);
                // A double space gives an empty piece, which is harmless; any other piece must be
                // a number from 1 to 10.
                if (!number.isEmpty() && (!ok || table < 1 || table > 10))
                    return std::nullopt;
                if (ok && !choice.tables.contains(table))
                    choice.tables << table;
            }
            hasTables = !choice.tables.isEmpty();
        } else if (key == "slimoefenen") {
            if (value != "aan" && value != "uit")
                return std::nullopt;
            choice.slimOefenen = value == "aan";
            hasSlim = true;
        }
    }
    // All three keys are required, so a choice without tables can be written but is not read back.
    if (!choice.chosen.isValid() || !hasTables || !hasSlim)
        return std::nullopt;
    // Callers get the tables ascending and without doubles: "7 3 3" becomes 3, 7.
    std::sort(choice.tables.begin(), choice.tables.end());
    return choice;
}
