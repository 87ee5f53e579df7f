#include "history/HistoryFile.h"

#include "base/FileLock.h"
#include "base/Folders.h"
#include "base/PlayerName.h"
#include "base/SafeFolder.h"
#include "base/StoragePlace.h"

#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <list>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");
// What goes after a torn last line before the next record: the mark makes the
// torn field unreadable, whichever field it was cut in.
const QByteArray kTornMark = QByteArrayLiteral("#");
constexpr QByteArrayView kBom{"\xEF\xBB\xBF"};

QByteArray levelWord(int level)
{
    return level == 2 ? QByteArrayLiteral("moeilijk") : QByteArrayLiteral("gemakkelijk");
}

QByteArray outcomeWord(bool right)
{
    return right ? QByteArrayLiteral("goed") : QByteArrayLiteral("fout");
}

bool startsFormula(QChar c)
{
    return c == QLatin1Char('=') || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('@')
           || c == QLatin1Char('\t') || c == QLatin1Char('\r');
}

// Whether a name starts with a single quote that the writer put there.
bool hasAddedQuote(const QString& name)
{
    return name.size() >= 2 && name[0] == QLatin1Char('\'')
           && (startsFormula(name[1]) || name[1] == QLatin1Char('\''));
}

// The fields of one line: views into the line, or into unquoted copies of
// the few quoted fields that hold a quote.
struct Fields {
    QVarLengthArray<QByteArrayView, 64> views;
    std::list<QByteArray> unquoted;
};

char separatorOf(QByteArrayView line)
{
    for (const char c : line) {
        if (c == ',' || c == ';')
            return c;
    }
    return ',';
}

// Splits one CSV line, at most HistoryFile::MaxFields fields; a field may be
// quoted, with "" for a quote inside. False for a quote that is never closed,
// text after a closing quote, or too many fields. With only > 0, stops after
// that many fields, the rest of the line unread.
bool splitFields(QByteArrayView line, Fields& fields, int only = 0)
{
    // A spreadsheet set to Dutch or French saves with ';' between the fields.
    // The date comes first and holds neither, so the first of the two on the
    // line is its separator.
    const char separator = separatorOf(line);
    qsizetype pos = 0;
    while (true) {
        if (only > 0 && fields.views.size() >= only)
            return true;
        if (fields.views.size() >= HistoryFile::MaxFields)
            return false;
        if (pos < line.size() && line[pos] == '"') {
            const qsizetype start = ++pos;
            bool doubled = false;
            while (true) {
                if (pos >= line.size())
                    return false;
                if (line[pos] == '"') {
                    if (pos + 1 < line.size() && line[pos + 1] == '"') {
                        doubled = true;
                        pos += 2;
                        continue;
                    }
                    break;
                }
                ++pos;
            }
            QByteArrayView field = line.sliced(start, pos - start);
            if (doubled) {
                fields.unquoted.push_back(field.toByteArray().replace("\"\"", "\""));
                field = fields.unquoted.back();
            }
            fields.views << field;
            ++pos; // the closing quote
            if (pos < line.size() && line[pos] != separator)
                return false;
        } else {
            const qsizetype next = line.indexOf(separator, pos);
            const qsizetype end = next < 0 ? line.size() : next;
            fields.views << line.sliced(pos, end - pos);
            pos = end;
        }
        if (pos >= line.size())
            return true;
        ++pos; // the separator
    }
}

// A whole number within [low, high], digits only.
bool number(QByteArrayView field, int low, int high, int& value)
{
    if (field.isEmpty() || field.size() > 6)
        return false;
    int read = 0;
    for (char c : field) {
        if (c < '0' || c > '9')
            return false;
        read = read * 10 + (c - '0');
    }
    value = read;
    return value >= low && value <= high;
}

bool typedAnswer(QByteArrayView field, QString& answer)
{
    int ignored = 0;
    if (!field.isEmpty() && !number(field, 0, 999999, ignored))
        return false;
    answer = QString::fromLatin1(field);
    return true;
}

// An answer time in milliseconds: empty for not known.
bool answerTime(QByteArrayView field, int& ms)
{
    ms = -1;
    return field.isEmpty() || number(field, 0, 999999, ms);
}

QByteArray milliseconds(int ms)
{
    return ms >= 0 ? QByteArray::number(std::min(ms, 999999)) : QByteArray();
}

bool outcome(QByteArrayView field, bool& right)
{
    right = field == "goed";
    return right || field == "fout";
}

// "yyyy-MM-dd HH:mm:ss", read by hand: the date and time it names. By hand
// because QDateTime::fromString takes 320 ms for the 20,000 lines of a full
// history, this 0.4 ms.
bool wallClock(QByteArrayView field, QDate& date, QTime& time)
{
    if (field.size() != 19 || field[4] != '-' || field[7] != '-' || field[10] != ' ' || field[13] != ':'
        || field[16] != ':')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!number(field.sliced(0, 4), 0, 9999, year) || !number(field.sliced(5, 2), 1, 12, month)
        || !number(field.sliced(8, 2), 1, 31, day) || !number(field.sliced(11, 2), 0, 23, hour)
        || !number(field.sliced(14, 2), 0, 59, minute) || !number(field.sliced(17, 2), 0, 59, second))
        return false;
    date = QDate(year, month, day);
    time = QTime(hour, minute, second);
    return date.isValid() && time.isValid();
}

// The local time's distance from UTC, worked out once per hour of a day that
// occurs in the file: asking the time zone for every line is what made a long
// history slow to open.
class LocalOffsets {
public:
    int at(QDate date, QTime time)
    {
        const qint64 key = date.toJulianDay() * 24 + time.hour();
        const auto found = m_offsets.constFind(key);
        if (found != m_offsets.cend())
            return *found;
        const int offset = QDateTime(date, QTime(time.hour(), 0)).offsetFromUtc();
        m_offsets.insert(key, offset);
        return offset;
    }

private:
    QHash<qint64, int> m_offsets;
};

// The name in a record's name field. The game writes UTF-8; a spreadsheet
// that saved the file again in Latin-1 (Windows-1252) left a field that is no
// UTF-8, read as such.
QString nameFrom(QByteArrayView field)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString name = utf8(field);
    if (utf8.hasError())
        name = QStringDecoder("windows-1252").decode(field);
    return HistoryFile::restoredName(name);
}

bool recordFrom(QByteArrayView line, SeriesRecord& record, LocalOffsets& offsets)
{
    Fields split;
    if (line.size() > HistoryFile::MaxLineBytes || !splitFields(line, split)
        || split.views.size() < HistoryFile::FieldCount)
        return false;
    const auto& fields = split.views;
    SeriesRecord read;
    QDate date;
    QTime time;
    if (!wallClock(fields[0], date, time))
        return false;
    read.time = QDateTime(date, time, Qt::OffsetFromUTC, offsets.at(date, time));
    read.name = nameFrom(fields[1]);
    if (read.name.isEmpty())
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
    // The answer times, when the line has them: older files end at score. A
    // line that ends among the times was torn.
    if (fields.size() > HistoryFile::FieldCount && fields.size() < HistoryFile::TimedFieldCount)
        return false;
    if (fields.size() >= HistoryFile::TimedFieldCount) {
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

// A header line, of this or of a later version with more columns.
bool isHeader(QByteArrayView line)
{
    return line.startsWith("datum,naam,niveau,") || line.startsWith("datum;naam;niveau;");
}

// The lines of a file, each with its line end; the last one may have none.
// A BOM at the start goes with the first line.
QList<QByteArrayView> linesOf(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype newline = bytes.indexOf('\n', start);
        const qsizetype end = newline < 0 ? bytes.size() : newline + 1;
        lines << bytes.sliced(start, end - start);
        start = end;
    }
    return lines;
}

// A line without its line end and without a BOM.
QByteArrayView content(QByteArrayView line)
{
    if (line.startsWith(kBom))
        line = line.sliced(kBom.size());
    if (line.endsWith('\n'))
        line.chop(1);
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

// Whether a line's name field names the player (as stored, or as given).
bool isNamed(QByteArrayView text, const QString& stored, const QString& name)
{
    Fields split;
    if (!splitFields(text, split, 2) || split.views.size() < 2)
        return false;
    const QString read = nameFrom(split.views[1]);
    return read == stored || read == name;
}

// Whether a last line without its line end is whole all the same (a file an
// editor saved without a final line end): the header, or a record with every
// answer-time column. A line cut anywhere up to its last time either reads as
// no record or lacks the time columns (a cut inside the score leaves a record
// of the older format, with a wrong score); only a cut inside the closing
// sum's time, the last field, cannot be told from a whole line.
bool isWholeLine(QByteArrayView line)
{
    const QByteArrayView text = content(line);
    if (text == QByteArrayView(HistoryFile::header()).chopped(kLineEnd.size()))
        return true;
    Fields split;
    SeriesRecord record;
    LocalOffsets offsets;
    return splitFields(text, split) && split.views.size() >= HistoryFile::TimedFieldCount
           && recordFrom(text, record, offsets);
}

void warn(const char* what, const QString& path)
{
    qWarning().noquote() << "Tafix:" << what << path << "-" << qt_error_string(errno);
}

} // namespace

QString HistoryFile::path(const Folders& folders)
{
    const QString beside = StoragePlace::besideProgram(folders, FileName);
    return beside.isEmpty() ? StoragePlace::inUserFolder(FileName) : beside;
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

QString HistoryFile::storedName(const QString& name)
{
    return PlayerName::stored(name);
}

QByteArray HistoryFile::quotedField(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('"', QByteArrayLiteral("\"\""));
    return '"' + bytes + '"';
}

QString HistoryFile::neutralisedName(const QString& name)
{
    if ((!name.isEmpty() && startsFormula(name[0])) || hasAddedQuote(name))
        return QLatin1Char('\'') + name;
    return name;
}

QString HistoryFile::restoredName(const QString& stored)
{
    return hasAddedQuote(stored) ? stored.sliced(1) : stored;
}

QByteArray HistoryFile::toLine(const SeriesRecord& record)
{
    QByteArray line = record.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
    line += ',' + quotedField(neutralisedName(PlayerName::stored(record.name))) + ',' + levelWord(record.level);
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

HistoryFile::Contents HistoryFile::readBytes(QByteArrayView bytes, const QString& name, int newest)
{
    Contents contents;
    LocalOffsets offsets;
    const QString stored = storedName(name);
    QList<QByteArrayView> lines = linesOf(bytes);
    // Every record is written with its line end: without one the line was
    // cut off while it was being written, unless it reads as a whole record.
    if (!lines.isEmpty() && !lines.last().endsWith('\n') && !isWholeLine(lines.last())) {
        ++contents.skipped;
        lines.removeLast();
    }
    // The newest first when only the newest count; put back in order below.
    if (newest > 0)
        std::reverse(lines.begin(), lines.end());
    for (const QByteArrayView line : lines) {
        const QByteArrayView text = content(line);
        if (text.isEmpty() || isHeader(text))
            continue;
        // Another player's line is passed over on its name field alone, read
        // as the whole record would read it.
        if (!name.isEmpty() && !isNamed(text, stored, name))
            continue;
        SeriesRecord record;
        if (recordFrom(text, record, offsets) && (name.isEmpty() || record.name == stored || record.name == name))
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
    const QFileInfo info(path);
    const int fd = SafeFolder(info.path()).openFile(info.fileName(), O_RDONLY);
    if (fd < 0)
        return {};
    struct stat st {};
    QByteArray bytes;
    if (::fstat(fd, &st) == 0) {
        const qint64 from = std::max<qint64>(0, st.st_size - MaxReadBytes);
        bytes = SafeFolder::readAt(fd, from, std::min<qint64>(st.st_size, MaxReadBytes));
        // A file read from its middle starts at its first whole line.
        if (from > 0)
            bytes.remove(0, bytes.indexOf('\n') + 1);
    }
    ::close(fd);
    return readBytes(bytes, name, newest);
}

std::optional<qint64> HistoryFile::appendLocked(const QString& path, const QByteArray& lines)
{
    const QFileInfo info(path);
    const int fd = SafeFolder(info.path()).openFile(info.fileName(), O_RDWR | O_CREAT | O_APPEND);
    if (fd < 0) {
        warn("cannot open the history", path);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        warn("cannot open the history", path);
        ::close(fd);
        return std::nullopt;
    }
    const qint64 oldSize = st.st_size;
    QByteArray bytes;
    if (oldSize == 0) {
        bytes = header();
    } else {
        // The end of the last line, a record's length at most.
        const qint64 tailSize = std::min<qint64>(oldSize, MaxLineBytes + 1);
        const QByteArray tail = SafeFolder::readAt(fd, oldSize - tailSize, tailSize);
        if (tail.endsWith('\r'))
            bytes = "\n";
        else if (!tail.endsWith('\n'))
            bytes = isWholeLine(QByteArrayView(tail).sliced(tail.lastIndexOf('\n') + 1)) ? kLineEnd
                                                                                            : kTornMark + kLineEnd;
    }
    bytes += lines;
    // One write of the whole line: a crash can only leave a torn last line.
    if (!SafeFolder::writeAll(fd, bytes)) {
        warn("cannot write the history", path);
        if (::ftruncate(fd, oldSize) != 0)
            warn("cannot undo a part written to the history", path);
        ::close(fd);
        return std::nullopt;
    }
    // The child is told the series is saved: it must outlast a power cut.
    // The line is in the file already, so a failed sync is only told.
    if (::fdatasync(fd) != 0)
        warn("cannot bring the history to disk", path);
    ::close(fd);
    return oldSize + bytes.size();
}

std::optional<QByteArray> HistoryFile::trimmed(QByteArrayView bytes, qint64 maxBytes, qint64 trimmedBytes)
{
    if (bytes.size() <= maxBytes)
        return std::nullopt;
    const QList<QByteArrayView> lines = linesOf(bytes);
    std::vector<bool> isSeries(size_t(lines.size()), false);
    qint64 seriesBytes = 0;
    LocalOffsets offsets;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SeriesRecord record;
        // A torn last line is not a series.
        isSeries[i] = lines[i].endsWith('\n') && recordFrom(content(lines[i]), record, offsets);
        if (isSeries[i])
            seriesBytes += lines[i].size();
    }
    // Mostly not the game's lines: a parent's file, or one a spreadsheet
    // re-saved in its own way. It is left alone.
    if (2 * seriesBytes < bytes.size())
        return std::nullopt;
    qint64 size = bytes.size();
    std::vector<bool> dropped(size_t(lines.size()), false);
    for (qsizetype i = 0; i < lines.size() && size > trimmedBytes; ++i) {
        if (isSeries[i]) {
            dropped[i] = true;
            size -= lines[i].size();
        }
    }
    if (size > trimmedBytes)
        return std::nullopt;
    QByteArray kept;
    kept.reserve(size);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!dropped[i])
            kept += lines[i];
    }
    return kept;
}

bool HistoryFile::trim(const QString& path, qint64 maxBytes, qint64 trimmedBytes, int waitMs)
{
    const FileLock lock(path, waitMs);
    if (!lock.isLocked())
        return false;
    const QFileInfo info(path);
    SafeFolder folder(info.path());
    const int fd = folder.openFile(info.fileName(), O_RDONLY);
    if (fd < 0)
        return false;
    struct stat st {};
    struct statvfs disk {};
    const bool fits = ::fstat(fd, &st) == 0 && st.st_size > maxBytes && st.st_size <= MaxTrimBytes;
    // A trim writes a new file beside the old one first: on a disk without
    // room for it, the file waits until there is.
    const bool room = fits && ::fstatvfs(fd, &disk) == 0
                      && qint64(disk.f_bavail) * qint64(disk.f_frsize) > st.st_size + 1024 * 1024;
    const QByteArray bytes = room ? SafeFolder::readAt(fd, 0, st.st_size) : QByteArray();
    ::close(fd);
    if (!room)
        return false;
    const std::optional<QByteArray> kept = trimmed(bytes, maxBytes, trimmedBytes);
    if (!kept)
        return false;
    QString error;
    if (!folder.replace(info.fileName(), *kept, &error)) {
        qWarning().noquote() << "Tafix: cannot trim the history" << path << "-" << error;
        return false;
    }
    return true;
}

bool HistoryFile::append(const QString& path, const SeriesRecord& record, qint64 maxBytes, qint64 trimmedBytes,
                         int waitMs)
{
    std::optional<qint64> size;
    {
        const FileLock lock(path, waitMs);
        if (!lock.isLocked())
            return false;
        size = appendLocked(path, toLine(record));
    }
    if (!size)
        return false;
    if (*size > maxBytes)
        trim(path, maxBytes, trimmedBytes, waitMs);
    return true;
}
