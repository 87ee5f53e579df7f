/*
 * Answers one question about a child from the command line: which exercise comes next, or which
 * facts are known. run checks the options first, then loads the records from one history file or a
 * class folder into a PracticeSession, replays the answers of the series so far and only then asks
 * for the result. The order matters, because the planner weighs the history and those answers
 * together. Errors go through fail, and nothing is written to out until every argument and answer
 * has been accepted.
 */
#include "practice/OefenplanCommand.h"

#include "history/ClassReader.h"
#include "history/HistoryFile.h"
#include "history/DiplomaFile.h"
#include "practice/PracticeSession.h"

#include "base/SafeFolder.h"

#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString kUsage = QStringLiteral(
    "gebruik: tafix-oefenplan --history BESTAND|KLASMAP --name NAAM --tables 1-10 --now \"2027-01-04 16:00:00\"\n"
    "                         [--niveau gemakkelijk|moeilijk] [--bekend] [k,d,antwoord,ms ...]\n");

// Returns the exit code 2 itself, so a check can report and leave run in one statement.
int fail(QTextStream& err, const QString& message)
{
    err << "tafix-oefenplan: " << message << '\n' << kUsage;
    err.flush();
    return 2;
}

// "k,d,antwoord,ms": k and d 1..10, the typed digits (may be empty) and the
// milliseconds (may be empty).
bool parseAnswer(const QString& text, int& k, int& d, QString& typed, int& ms)
{
    // The digit counts keep every number within an int: the longest time is 99999999.
    // "7,8,56,2300" gives k 7, d 8, typed "56" and ms 2300; "7,8,," also matches, with nothing
    // typed and no time.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}),(\\d{1,2}),(\\d{0,6}),(\\d{0,8})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    k = match.captured(1).toInt();
    d = match.captured(2).toInt();
    typed = match.captured(3);
    // No time becomes -1, which keeps it apart from a measured 0 ms.
    ms = match.captured(4).isEmpty() ? -1 : match.captured(4).toInt();
    // The pattern still lets 0 and 11 to 99 through, so the range is checked here. The outputs are
    // already filled by then: use them only when this returns true.
    return k >= 1 && k <= 10 && d >= 1 && d <= 10;
}

// Why path cannot be read as a history, or nothing when it can. It is read as
// the game reads it: a regular file only, never through a link, never waiting
// on a FIFO or a device; and it must start with the header of a history.
QString whyNotAHistory(const QString& path)
{
    const QString cannot = QStringLiteral("kan de geschiedenis %1 niet lezen: %2");
    const QFileInfo info(path);
    // The folder is opened first and the file is then looked up in it by its bare name, so the
    // kind check and the open below go through the same SafeFolder.
    const SafeFolder folder(info.path());
    switch (folder.kind(info.fileName())) {
    case SafeFolder::Kind::Missing:
        return cannot.arg(path, QStringLiteral("het bestand bestaat niet"));
    case SafeFolder::Kind::Link:
        return cannot.arg(path, QStringLiteral("het is een link"));
    case SafeFolder::Kind::Other:
        return cannot.arg(path, QStringLiteral("het is geen gewoon bestand"));
    case SafeFolder::Kind::File:
        break;
    }
    const int fd = folder.openFile(info.fileName(), O_RDONLY);
    // A regular file can still refuse to open, for instance for lack of permission. The system's
    // own reason goes into the message.
    if (fd < 0)
        return cannot.arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    QByteArray first = SafeFolder::readAt(fd, 0, HistoryFile::header().size());
    ::close(fd);
    // A spreadsheet may put a byte order mark in front, or quotes around the names.
    if (first.startsWith("\xEF\xBB\xBF"))
        first.remove(0, 3);
    first.replace('"', QByteArray());
    // Only the first two column names are compared, after the mark and the quotes are gone. An
    // empty file passes, so a history without any series yet is no error.
    if (!first.isEmpty() && !first.startsWith("datum,naam,"))
        return QStringLiteral("%1 is geen geschiedenis van Tafix").arg(path);
    return {};
}

// The child's series from every PC in a class folder, each once; false when
// the folder holds no series file.
bool readClassFolder(const QString& path, const QString& name, HistoryFile::Contents& contents)
{
    ClassReader reader(path);
    reader.refresh();
    // A record may carry the name in its stored form or as it was given, so both are compared
    // below.
    const QString stored = HistoryFile::storedName(name);
    for (const ClassLine::Entry& entry : reader.entries()) {
        if (entry.record.name == stored || entry.record.name == name)
            contents.records << entry.record;
    }
    contents.skipped = reader.report().skippedLines;
    // This depends on the files found, not on the child: a name without records in a class folder
    // still gives true, and the session then starts without history.
    return reader.report().files > 0;
}

} // namespace

// One bad piece empties the whole result, which run reports as an error. "3,2-4" collects 3, 2, 4
// and is sorted to 2, 3, 4; an empty text is one empty piece and fails the pattern.
QList<int> OefenplanCommand::parseTables(const QString& text)
{
    static const QRegularExpression part(QStringLiteral("^(\\d{1,2})(?:-(\\d{1,2}))?$"));
    QList<int> tables;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = part.match(piece.trimmed());
        if (!match.hasMatch())
            return {};
        const int from = match.captured(1).toInt();
        const int to = match.captured(2).isEmpty() ? from : match.captured(2).toInt();
        // With from no larger than to, checking the low end of one and the high end of the other
        // covers both. "0-3", "8-11" and "7-3" are refused here.
        if (from < 1 || to > 10 || from > to)
            return {};
        for (int table = from; table <= to; ++table) {
            if (!tables.contains(table))
                tables << table;
        }
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

int OefenplanCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // Options only as "--name"; "-x" is never a bundle of short options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList valued{QStringLiteral("history"), QStringLiteral("name"), QStringLiteral("tables"),
                             QStringLiteral("now"), QStringLiteral("niveau")};
    for (const QString& option : valued)
        parser.addOption(QCommandLineOption(option, QString(), QStringLiteral("waarde")));
    const QCommandLineOption known(QStringLiteral("bekend"));
    parser.addOption(known);
    // parse takes the first entry for the program's name, so one is put in front. Unlike process,
    // it returns on an error instead of ending the program, which leaves the message and exit code
    // to fail.
    if (!parser.parse(QStringList{QStringLiteral("tafix-oefenplan")} + arguments)) {
        if (!parser.unknownOptionNames().isEmpty())
            return fail(err, QStringLiteral("onbekende optie --%1").arg(parser.unknownOptionNames().first()));
        // The only other way to fail: an option that wants a value ends the line.
        return fail(err, QStringLiteral("%1 heeft een waarde nodig").arg(arguments.isEmpty() ? QString() : arguments.last()));
    }
    // value() would quietly use the last of several values, so a repeated option is refused.
    for (const QString& option : valued) {
        if (parser.values(option).size() > 1)
            return fail(err, QStringLiteral("--%1 staat er twee keer").arg(option));
    }
    // A flag has no values to count, so the raw arguments are counted instead.
    if (parser.isSet(known) && arguments.count(QStringLiteral("--bekend")) > 1)
        return fail(err, QStringLiteral("--bekend staat er twee keer"));
    // The first four names in valued are the required ones; niveau stays optional because it is
    // last. Keep that order when adding an option.
    for (const QString& needed : valued.mid(0, 4)) {
        if (!parser.isSet(needed))
            return fail(err, QStringLiteral("--%1 ontbreekt").arg(needed));
    }
    const QStringList answers = parser.positionalArguments();
    const QString name = parser.value(QStringLiteral("name"));
    // Trimming serves this check only: the name is used further on exactly as given.
    if (name.trimmed().isEmpty())
        return fail(err, QStringLiteral("--name mag niet leeg zijn"));
    const QList<int> tables = parseTables(parser.value(QStringLiteral("tables")));
    if (tables.isEmpty())
        return fail(err, QStringLiteral("--tables moet tafels 1 tot 10 geven, zoals 1-10 of 2,3,7 (niet \"%1\")")
                             .arg(parser.value(QStringLiteral("tables"))));
    // The text carries no zone, so it is read as local time. An impossible date such as 2027-02-30
    // gives an invalid time and is refused.
    const QDateTime now =
        QDateTime::fromString(parser.value(QStringLiteral("now")), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!now.isValid())
        return fail(err, QStringLiteral("--now moet een tijd zijn als \"2027-01-04 16:00:00\" (niet \"%1\")")
                             .arg(parser.value(QStringLiteral("now"))));
    if (parser.isSet(QStringLiteral("niveau"))) {
        const QString level = parser.value(QStringLiteral("niveau"));
        if (level != QLatin1String("gemakkelijk") && level != QLatin1String("moeilijk"))
            return fail(err, QStringLiteral("--niveau is gemakkelijk of moeilijk (niet \"%1\")").arg(level));
    }
    // Nine answers still leave the tenth exercise to choose; with ten the series is full and there
    // is no next one.
    if (answers.size() >= Planner::SeriesLength)
        return fail(err, QStringLiteral("de reeks heeft al %1 oefeningen").arg(answers.size()));

    const QString path = parser.value(QStringLiteral("history"));
    HistoryFile::Contents contents;
    if (QFileInfo(path).isDir()) {
        if (!readClassFolder(path, name, contents))
            return fail(err, QStringLiteral("%1 is geen klasmap van Tafix: er staat geen tafix-reeksen_*.csv in").arg(path));
    } else {
        const QString unreadable = whyNotAHistory(path);
        if (!unreadable.isEmpty())
            return fail(err, unreadable);
        contents = HistoryFile::read(path, name, LearnerModel::NewestSeries);
    }

    // The seed comes from the name alone, so the same child, history, time and answers print the
    // same exercise again.
    PracticeSession session(tables, PracticeSession::seedFor(name));
    session.addHistory(contents.records, name);
    // The diplomas kept beside a history file, as the game reads them.
    if (!QFileInfo(path).isDir())
        session.setEarned(DiplomaFile::tables(DiplomaFile::besideHistory(path), name));
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        int k = 0;
        int d = 0;
        int ms = -1;
        QString typed;
        if (!parseAnswer(answers[i], k, d, typed, ms))
            return fail(err, QStringLiteral("\"%1\" is geen oefening k,d,antwoord,ms").arg(answers[i]));
        // The answers carry no clock time, so they are spaced back from now, oldest first. With
        // three answers they fall 3, 2 and 1 times SecondsPerExercise before now, which keeps them
        // in order and all in the past.
        const double when = nowSeconds - double(answers.size() - i) * LearnerModel::SecondsPerExercise;
        // The typed text itself is compared: for 7 x 8 only "56" is right, while "056" and an
        // empty answer count as wrong.
        session.answered(when, k, d, typed == QString::number(k * d), ms);
    }
    QList<Planner::Fact> facts{session.next(nowSeconds)};
    // The list replaces the exercise. It may be empty, and then nothing is printed and the result
    // is still 0.
    if (parser.isSet(known))
        facts = session.planner().known(session.model());
    for (const Planner::Fact& fact : facts)
        out << fact.k << ' ' << fact.d << '\n';
    out.flush();
    return 0;
}
