#include "history/ClassLine.h"

#include "history/HistoryFile.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

QByteArray hashOf(QByteArrayView historyLine)
{
    return QCryptographicHash::hash(historyLine, QCryptographicHash::Sha1).toHex().left(ClassLine::IdLength);
}

// A line without its line end; the history line and the id of a series line,
// or false when the id is missing or does not match the line.
bool split(QByteArrayView line, QByteArrayView& historyLine, QByteArrayView& id)
{
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    if (line.size() <= ClassLine::IdLength + 1 || line[line.size() - ClassLine::IdLength - 1] != ',')
        return false;
    historyLine = line.first(line.size() - ClassLine::IdLength - 1);
    id = line.last(ClassLine::IdLength);
    return hashOf(historyLine) == id;
}

bool isHeader(QByteArrayView line)
{
    return line.startsWith("datum,naam,") || line.startsWith("\xEF\xBB\xBF" "datum,naam,");
}

// Calls f(line) for every line of bytes, each with its line end.
template<typename F>
void forEachLine(QByteArrayView bytes, F f)
{
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        f(bytes.sliced(start, end - start));
        start = end;
    }
}

} // namespace

QByteArray ClassLine::header()
{
    QByteArray line = HistoryFile::header();
    line.chop(kLineEnd.size());
    return line + ",id" + kLineEnd;
}

QByteArray ClassLine::idOf(const SeriesRecord& record)
{
    QByteArray line = HistoryFile::toLine(record);
    line.chop(kLineEnd.size());
    return hashOf(line);
}

QByteArray ClassLine::toLine(const SeriesRecord& record)
{
    QByteArray line = HistoryFile::toLine(record);
    line.chop(kLineEnd.size());
    return line + ',' + hashOf(line) + kLineEnd;
}

ClassLine::Contents ClassLine::read(QByteArrayView lines)
{
    Contents contents;
    QList<QByteArray> ids;
    QByteArray historyLines;
    historyLines.reserve(lines.size());
    int checked = 0;
    forEachLine(lines, [&](QByteArrayView line) {
        if (isHeader(line) || line == kLineEnd || line == "\n")
            return;
        QByteArrayView historyLine;
        QByteArrayView id;
        if (!split(line, historyLine, id)) {
            ++contents.skipped;
            return;
        }
        ids << id.toByteArray();
        historyLines += historyLine;
        historyLines += kLineEnd;
        ++checked;
    });
    // One read of all the lines that passed their check: the history's reader
    // works out the local time once per hour, not once per line.
    const HistoryFile::Contents read = HistoryFile::readBytes(historyLines);
    if (read.records.size() == checked) {
        for (int i = 0; i < checked; ++i)
            contents.entries << Entry{ids[i], read.records[i]};
        return contents;
    }
    // A line that hashes to its id but is no series (one from a later
    // version, say): the lines one by one, to keep each id with its series.
    qsizetype at = 0;
    for (int i = 0; i < checked; ++i) {
        const qsizetype end = historyLines.indexOf('\n', at) + 1;
        const HistoryFile::Contents one = HistoryFile::readBytes(QByteArrayView(historyLines).sliced(at, end - at));
        at = end;
        if (one.records.size() == 1)
            contents.entries << Entry{ids[i], one.records.first()};
        else
            ++contents.skipped;
    }
    return contents;
}

QList<QByteArray> ClassLine::ids(QByteArrayView lines)
{
    QList<QByteArray> ids;
    forEachLine(lines, [&](QByteArrayView line) {
        QByteArrayView historyLine;
        QByteArrayView id;
        if (split(line, historyLine, id))
            ids << id.toByteArray();
    });
    return ids;
}

QList<SeriesRecord> ClassLine::merged(const QList<SeriesRecord>& local, const QList<Entry>& shared)
{
    QSet<QByteArray> seen;
    seen.reserve(local.size() + shared.size());
    QList<SeriesRecord> all;
    all.reserve(local.size() + shared.size());
    for (const SeriesRecord& record : local) {
        const QByteArray id = idOf(record);
        if (!seen.contains(id)) {
            seen.insert(id);
            all << record;
        }
    }
    for (const Entry& entry : shared) {
        if (!seen.contains(entry.id)) {
            seen.insert(entry.id);
            all << entry.record;
        }
    }
    std::stable_sort(all.begin(), all.end(),
                     [](const SeriesRecord& a, const SeriesRecord& b) { return a.time < b.time; });
    return all;
}
