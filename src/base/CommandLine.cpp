#include "base/CommandLine.h"

#include <QCommandLineParser>

namespace CommandLine {

namespace {

// Unknown options and stray words only make parse() return false; what it
// found of the game's own options still counts.
void parse(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.addOptions({
        {QStringLiteral("voortgang"), QString()},
        {QStringLiteral("klas"), QString()},
        {QStringLiteral("klasmap"), QString(), QStringLiteral("map")},
        {QStringLiteral("zoom"), QString(), QStringLiteral("factor")},
        {QStringLiteral("taal"), QString(), QStringLiteral("code")},
    });
    parser.parse(arguments);
}

} // namespace

bool isSet(const QStringList& arguments, const QString& option)
{
    QCommandLineParser parser;
    parse(parser, arguments);
    return parser.isSet(option);
}

QStringList values(const QStringList& arguments, const QString& option)
{
    QCommandLineParser parser;
    parse(parser, arguments);
    return parser.values(option);
}

} // namespace CommandLine
