#include "history/HistoryFile.h"

#include "base/Folders.h"
#include "scores/ScoreFile.h"
#include "base/FileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtDebug>

#include <algorithm>

namespace {

const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// A hand-made file far past the size the game keeps is read from its end only.
constexpr qint64 kMaxReadBytes = 4 * HistoryFile::MaxBytes;

QByteArray levelWord(int level)
{
    return level == 2 ? QByteArrayLiteral("moeilijk") : QByteArrayLiteral("gemakkelijk");
}

QByteArray outcomeWord(bool right)
{
    return right ? QByteArrayLiteral("goed") : QByteArrayLiteral("fout");
}

QByteArray quoted(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', QByteArrayLiteral("\"\""));
    return '"' + bytes + '"';
}

// Splits one CSV line; a field may be quoted, with "" for a quote inside.
// Returns false for a quote that is never closed or text after a closing quote.
bool splitFields(const QByteArray& line, QList<QByteArray>& fields)
{
    fields.clear();
    qsizetype pos = 0;
    while (true) {
        QByteArray field;
        if (pos < line.size() && line[pos] == '"') {
            ++pos;
            while (true) {
                if (pos >= line.size())
                    return false;
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        field += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line[pos++];
            }
            if (pos < line.size() && line[pos] != ',')
                return false;
        } else {
            const qsizetype comma = line.indexOf(',', pos);
            const qsizetype end = comma < 0 ? line.size() : comma;
            field = line.sliced(pos, end - pos);
            pos = end;
        }
        fields << field;
        if (pos >= line.size())
            return true;
        ++pos; // the comma
    }
}

// A whole number within [low, high], digits only.
bool number(const QByteArray& field, int low, int high, int& value)
{
    if (field.isEmpty() || field.size() > 9)
        return false;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
    }
    value = field.toInt();
    return value >= low && value <= high;
}

// "2026-12-16 09:30:05" as local time; invalid when it is not that form.
// Read by hand: the general parser costs more than the rest of a line.
QDateTime dateTime(const QByteArray& field)
{
    static constexpr char kForm[] = "0000-00-00 00:00:00";
    if (field.size() != qsizetype(sizeof(kForm) - 1))
        return {};
    for (qsizetype i = 0; i < field.size(); ++i) {
        const bool digit = field[i] >= '0' && field[i] <= '9';
        if (kForm[i] == '0' ? !digit : field[i] != kForm[i])
            return {};
    }
    auto at = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (field[i] - '0');
        return value;
    };
    const QDate date(at(0, 4), at(5, 2), at(8, 2));
    const QTime time(at(11, 2), at(14, 2), at(17, 2));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time);
}

bool typedAnswer(const QByteArray& field, QString& answer)
{
    int ignored = 0;
    if (!field.isEmpty() && !number(field, 0, 999999, ignored))
        return false;
    answer = QString::fromLatin1(field);
    return true;
}

bool outcome(const QByteArray& field, bool& right)
{
    right = field == "goed";
    return right || field == "fout";
}

} // namespace

QString HistoryFile::path(const Folders& folders)
{
    return folders.inWritable(FileName);
}

QString HistoryFile::storedName(const QString& name)
{
    return ScoreFile::storedName(name);
}

QByteArray HistoryFile::header()
{
    QByteArray line = QByteArrayLiteral("datum,naam,niveau");
    for (int i = 1; i <= 10; ++i)
        line += QByteArray(",k%1,d%1,antwoord%1,uitslag%1").replace("%1", QByteArray::number(i));
    line += QByteArrayLiteral(",som,som_antwoord,som_uitslag,score");
    for (int i = 1; i <= 10; ++i)
        line += ",tijd" + QByteArray::number(i);
    return line + QByteArrayLiteral(",som_tijd") + kLineEnd;
}

namespace {
// The header of the files written before the answer times were kept.
QByteArray oldHeaderLine()
{
    const QByteArray line = HistoryFile::header();
    return line.left(line.indexOf(",tijd1"));
}

QByteArray milliseconds(int ms)
{
    return ms >= 0 ? QByteArray::number(ms) : QByteArray();
}

// An answer time: empty for not known.
bool answerTime(const QByteArray& field, int& ms)
{
    ms = -1;
    return field.isEmpty() || number(field, 0, 99999999, ms);
}
} // namespace

QByteArray HistoryFile::toLine(const SeriesRecord& record)
{
    QByteArray line = record.time.toString(kTimeFormat).toLatin1();
    line += ',' + quoted(storedName(record.name)) + ',' + levelWord(record.level);
    for (const SeriesRecord::Exercise& exercise : record.exercises) {
        line += ',' + QByteArray::number(exercise.k) + ',' + QByteArray::number(exercise.d) + ','
            + exercise.answer.toLatin1() + ',' + outcomeWord(exercise.right);
    }
    if (record.level == 2 && record.sum >= 0)
        line += ',' + QByteArray::number(record.sum) + ',' + record.sumAnswer.toLatin1() + ','
            + outcomeWord(record.sumRight);
    else
        line += ",,,";
    line += ',' + QByteArray::number(record.score);
    for (const SeriesRecord::Exercise& exercise : record.exercises)
        line += ',' + milliseconds(exercise.ms);
    line += ',' + (record.level == 2 && record.sum >= 0 ? milliseconds(record.sumMs) : QByteArray());
    return line + kLineEnd;
}

bool HistoryFile::fromLine(const QByteArray& line, SeriesRecord& record)
{
    QList<QByteArray> fields;
    if (!splitFields(line, fields) || (fields.size() != FieldCount && fields.size() != OldFieldCount))
        return false;
    SeriesRecord read;
    read.time = dateTime(fields[0]);
    read.name = QString::fromUtf8(fields[1]);
    if (!read.time.isValid() || read.name.isEmpty())
        return false;
    if (fields[2] == levelWord(1))
        read.level = 1;
    else if (fields[2] == levelWord(2))
        read.level = 2;
    else
        return false;
    for (int i = 0; i < 10; ++i) {
        SeriesRecord::Exercise& exercise = read.exercises[i];
        const qsizetype at = 3 + 4 * i;
        if (!number(fields[at], 1, 10, exercise.k) || !number(fields[at + 1], 1, 10, exercise.d)
            || !typedAnswer(fields[at + 2], exercise.answer) || !outcome(fields[at + 3], exercise.right))
            return false;
    }
    const qsizetype sumAt = 3 + 4 * 10;
    if (read.level == 2) {
        if (!number(fields[sumAt], 0, 999999, read.sum) || !typedAnswer(fields[sumAt + 1], read.sumAnswer)
            || !outcome(fields[sumAt + 2], read.sumRight))
            return false;
    } else if (!fields[sumAt].isEmpty() || !fields[sumAt + 1].isEmpty() || !fields[sumAt + 2].isEmpty()) {
        return false;
    }
    if (!number(fields[sumAt + 3], 0, 999999, read.score))
        return false;
    if (fields.size() == FieldCount) {
        const qsizetype timeAt = sumAt + 4;
        for (int i = 0; i < 10; ++i) {
            if (!answerTime(fields[timeAt + i], read.exercises[i].ms))
                return false;
        }
        if (!answerTime(fields[timeAt + 10], read.sumMs) || (read.level == 1 && read.sumMs >= 0))
            return false;
    }
    record = read;
    return true;
}

HistoryFile::Contents HistoryFile::readBytes(const QByteArray& bytes, const QString& name, int newest)
{
    // The name field as written: a line without it is another player's.
    const QByteArray nameField = name.isEmpty() ? QByteArray() : ',' + quoted(name) + ',';
    Contents contents;
    QList<std::pair<qsizetype, qsizetype>> lines; // start and end of every whole line
    qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        // Every record is written with its line end: without one the line was
        // cut off while it was being written.
        if (newline < 0) {
            ++contents.skipped;
            break;
        }
        lines << std::pair{start, newline};
        start = newline + 1;
    }
    const QByteArray headerLine = header().chopped(kLineEnd.size());
    const QByteArray oldHeader = oldHeaderLine();
    // The newest first when only the newest count; put back in order below.
    if (newest > 0)
        std::reverse(lines.begin(), lines.end());
    for (const auto& [from, to] : lines) {
        QByteArray line = bytes.sliced(from, to - from);
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line == headerLine || line == oldHeader)
            continue;
        if (!nameField.isEmpty() && !line.contains(nameField))
            continue;
        SeriesRecord record;
        if (fromLine(line, record) && (name.isEmpty() || record.name == name))
            contents.records << record;
        else
            ++contents.skipped;
        if (newest > 0 && contents.records.size() >= newest)
            break;
    }
    if (newest > 0)
        std::reverse(contents.records.begin(), contents.records.end());
    return contents;
}

HistoryFile::Contents HistoryFile::read(const QString& path, const QString& name, int newest)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes;
    if (file.size() > kMaxReadBytes) {
        file.seek(file.size() - kMaxReadBytes);
        bytes = file.read(kMaxReadBytes);
        // Start at the first whole line.
        bytes.remove(0, bytes.indexOf('\n') + 1);
    } else {
        bytes = file.readAll();
    }
    return readBytes(bytes, name, newest);
}

namespace {

// Writes the header, the newest records that fit in the limit and the new
// line as a new file, which replaces the old one in one step.
bool rewrite(const QString& path, const QByteArray& newLine, qint64 limit)
{
    const HistoryFile::Contents old = HistoryFile::read(path);
    QList<QByteArray> kept;
    qint64 size = HistoryFile::header().size() + newLine.size();
    for (qsizetype i = old.records.size() - 1; i >= 0; --i) {
        const QByteArray line = HistoryFile::toLine(old.records[i]);
        if (size + line.size() > limit)
            break;
        size += line.size();
        kept.prepend(line);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Tafix: cannot rewrite the history" << path << "-" << file.errorString();
        return false;
    }
    QByteArray bytes = HistoryFile::header();
    for (const QByteArray& line : kept)
        bytes += line;
    bytes += newLine;
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        qWarning().noquote() << "Tafix: cannot rewrite the history" << path << "-" << file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}

} // namespace

bool HistoryFile::append(const QString& path, const SeriesRecord& record, qint64 maxBytes, qint64 trimmedBytes)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        qWarning().noquote() << "Tafix: cannot make the folder for the history" << path;
        return false;
    }
    // Two games ending a series at once take turns, as with the scores.
    FileLock lock(path);
    const QByteArray line = toLine(record);
    QFile file(path);
    const qint64 oldSize = file.exists() ? file.size() : 0;
    if (oldSize > 0 && oldSize + line.size() > maxBytes)
        return rewrite(path, line, trimmedBytes);

    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) {
        qWarning().noquote() << "Tafix: cannot open the history" << path << "-" << file.errorString();
        return false;
    }
    QByteArray bytes;
    if (oldSize == 0) {
        bytes = header();
    } else {
        file.seek(oldSize - 1);
        if (file.read(1) != "\n")
            bytes = kLineEnd;
    }
    bytes += line;
    file.seek(oldSize);
    // One write of the whole line: a crash can only leave a torn last line.
    if (file.write(bytes) != bytes.size()) {
        qWarning().noquote() << "Tafix: cannot write the history" << path << "-" << file.errorString();
        file.resize(oldSize);
        return false;
    }
    return true;
}
