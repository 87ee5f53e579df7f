/*
 * Checks the whole command line before it opens the history, then rebuilds the child's session and
 * prints one exercise. The session is fed oldest first: the records of the history, then the
 * answers of the current series, spaced back from --now. Only then is it asked for the next
 * exercise. Each check that fails returns at once through fail(), so nothing reaches out unless an
 * exercise was chosen.
 */
#include "practice/OefenplanCommand.h"

#include "history/HistoryFile.h"
#include "practice/PracticeSession.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kUsage = QStringLiteral(
    "gebruik: tafix-oefenplan --history BESTAND --name NAAM --tables 1-10 --now \"2027-01-04 16:00:00\"\n"
    "                         [--niveau gemakkelijk|moeilijk] [k,d,antwoord,ms ...]\n");

// Returns the exit code, so that a caller can report and stop in one statement.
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
    // The digit limits keep the later toInt() calls in range: eight digits of milliseconds are at
    // most 99999999, which fits an int.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}),(\\d{1,2}),(\\d{0,6}),(\\d{0,8})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return false;
    k = match.captured(1).toInt();
    d = match.captured(2).toInt();
    typed = match.captured(3);
    // An empty time becomes -1, not known; toInt() alone would turn it into 0, a real time.
    ms = match.captured(4).isEmpty() ? -1 : match.captured(4).toInt();
    return k >= 1 && k <= 10 && d >= 1 && d <= 10;
}

} // namespace

// One bad piece rejects the whole list, and so does an empty text, since split() then gives a
// single empty piece. "3-5,4" gives 3, 4, 5: the overlap is dropped and the result sorted.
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
        // Refuses 0, anything above 10 and a range that runs backwards, such as 5-3.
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
    QHash<QString, QString> options;
    QStringList answers;
    static const QStringList known{QStringLiteral("--history"), QStringLiteral("--name"), QStringLiteral("--tables"),
                                   QStringLiteral("--now"), QStringLiteral("--niveau")};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.startsWith(QLatin1String("--"))) {
            if (!known.contains(argument))
                return fail(err, QStringLiteral("onbekende optie %1").arg(argument));
            if (i + 1 >= arguments.size())
                return fail(err, QStringLiteral("%1 heeft een waarde nodig").arg(argument));
            if (options.contains(argument))
                return fail(err, QStringLiteral("%1 staat er twee keer").arg(argument));
            // Steps over the value, so a value that itself starts with "--" is never read as an
            // option.
            options.insert(argument, arguments[++i]);
        } else {
            answers << argument;
        }
    }
    // The first four entries of known are the required options; an optional one has to come after
    // them.
    for (const QString& needed : known.mid(0, 4)) {
        if (!options.contains(needed))
            return fail(err, QStringLiteral("%1 ontbreekt").arg(needed));
    }
    const QString name = options.value(QStringLiteral("--name"));
    if (name.trimmed().isEmpty())
        return fail(err, QStringLiteral("--name mag niet leeg zijn"));
    const QList<int> tables = parseTables(options.value(QStringLiteral("--tables")));
    if (tables.isEmpty())
        return fail(err, QStringLiteral("--tables moet tafels 1 tot 10 geven, zoals 1-10 of 2,3,7 (niet \"%1\")")
                             .arg(options.value(QStringLiteral("--tables"))));
    // The text carries no zone, so it is read as local time.
    const QDateTime now =
        QDateTime::fromString(options.value(QStringLiteral("--now")), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!now.isValid())
        return fail(err, QStringLiteral("--now moet een tijd zijn als \"2027-01-04 16:00:00\" (niet \"%1\")")
                             .arg(options.value(QStringLiteral("--now"))));
    if (options.contains(QStringLiteral("--niveau"))) {
        const QString level = options.value(QStringLiteral("--niveau"));
        if (level != QLatin1String("gemakkelijk") && level != QLatin1String("moeilijk"))
            return fail(err, QStringLiteral("--niveau is gemakkelijk of moeilijk (niet \"%1\")").arg(level));
    }
    // At most nine answers pass, so the exercise asked for is at most the tenth of the series.
    if (answers.size() >= Planner::SeriesLength)
        return fail(err, QStringLiteral("de reeks heeft al %1 oefeningen").arg(answers.size()));

    const QString path = options.value(QStringLiteral("--history"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(err, QStringLiteral("kan de geschiedenis %1 niet lezen: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    // readAll() also returns what it had when a read fails halfway, so the error has to be asked
    // for separately.
    if (file.error() != QFileDevice::NoError)
        return fail(err, QStringLiteral("kan de geschiedenis %1 niet lezen: %2").arg(path, file.errorString()));
    const HistoryFile::Contents contents = HistoryFile::readBytes(bytes, name, LearnerModel::NewestSeries);
    // Finding no records is not an error in itself, as with an empty file. The file is refused
    // only if something was also skipped and its first six bytes are not those of the header.
    if (contents.records.isEmpty() && contents.skipped > 0 && !bytes.startsWith(HistoryFile::header().left(6)))
        return fail(err, QStringLiteral("%1 is geen geschiedenis van Tafix").arg(path));

    // The seed depends on the name alone, so repeated runs for the same child rank the facts never
    // asked in the same order.
    PracticeSession session(tables, PracticeSession::seedFor(name));
    session.addHistory(contents.records, name);
    const double nowSeconds = double(now.toMSecsSinceEpoch()) / 1000.0;
    for (qsizetype i = 0; i < answers.size(); ++i) {
        int k = 0;
        int d = 0;
        int ms = -1;
        QString typed;
        if (!parseAnswer(answers[i], k, d, typed, ms))
            return fail(err, QStringLiteral("\"%1\" is geen oefening k,d,antwoord,ms").arg(answers[i]));
        // With two answers the first is set at 24 seconds before now and the second at 12, which
        // keeps them in time order and within one sitting.
        const double when = nowSeconds - double(answers.size() - i) * LearnerModel::SecondsPerExercise;
        // The typed text is compared, not its number: for 7 x 8 only "56" is right, while "056"
        // and an empty answer count as wrong.
        session.answered(when, k, d, typed == QString::number(k * d), ms);
    }
    const Planner::Fact fact = session.next(nowSeconds);
    out << fact.k << ' ' << fact.d << '\n';
    out.flush();
    return 0;
}
