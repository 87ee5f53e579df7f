/*
 * Turns diplomas into CSV lines and back, and adds new ones to the local file. Adding parses what
 * the file holds, skips tables a child already has and puts the new lines behind the old bytes,
 * all while the file's lock is held. The class folder's copy is built another way: ClassWriter
 * parses it, merges it with the local list through united() and writes the result afresh with
 * toText().
 */
#include "history/DiplomaFile.h"

#include "base/FileLock.h"
#include "base/SafeFolder.h"
#include "history/HistoryFile.h"

#include <QDir>
#include <QFileInfo>

#include <QMap>

#include <algorithm>
#include <tuple>
#include <utility>

namespace {
constexpr QLatin1StringView kDateFormat{"yyyy-MM-dd"};

// An empty name matches every child; any other is brought to its stored form first, the form the
// file's names have.
bool sameChild(const Diploma& diploma, const QString& name)
{
    return name.isEmpty() || diploma.name == HistoryFile::storedName(name);
}
} // namespace

QString DiplomaFile::path(const Folders& folders)
{
    return besideHistory(HistoryFile::path(folders));
}

QString DiplomaFile::besideHistory(const QString& historyPath)
{
    return QFileInfo(historyPath).dir().filePath(FileName);
}

QByteArray DiplomaFile::header()
{
    return QByteArrayLiteral("tafel,datum,naam\r\n");
}

// parse() undoes these steps in reverse: the name =Jan is written as "'=Jan", then loses its
// quotes and the added apostrophe.
QByteArray DiplomaFile::toLine(const Diploma& diploma)
{
    return QByteArray::number(diploma.table) + ',' + diploma.date.toString(kDateFormat).toLatin1() + ','
        + HistoryFile::quotedField(HistoryFile::neutralisedName(HistoryFile::storedName(diploma.name))) + "\r\n";
}

QByteArray DiplomaFile::toText(QList<Diploma> diplomas)
{
    // A fixed order makes equal lists give equal bytes, which is how ClassWriter sees that the
    // folder's copy needs no rewrite.
    std::sort(diplomas.begin(), diplomas.end(), [](const Diploma& a, const Diploma& b) {
        return std::tie(a.name, a.table, a.date) < std::tie(b.name, b.table, b.date);
    });
    QByteArray text = header();
    for (const Diploma& diploma : std::as_const(diplomas))
        text += toLine(diploma);
    return text;
}

bool DiplomaFile::startsAsOne(QByteArrayView bytes)
{
    const QByteArrayView start = bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
    // The header includes its CR LF, so a first line with more columns or a bare LF does not
    // match.
    return start.startsWith(header());
}

QList<Diploma> DiplomaFile::united(const QList<Diploma>& diplomas)
{
    QMap<std::pair<QString, int>, QDate> first;
    for (const Diploma& diploma : diplomas) {
        const std::pair key(HistoryFile::storedName(diploma.name), diploma.table);
        const auto it = first.constFind(key);
        // The earliest date wins whatever the input order: 2027-03-05 and 2027-01-02 for one child
        // and table leave 2027-01-02.
        if (it == first.cend() || diploma.date < *it)
            first.insert(key, diploma.date);
    }
    QList<Diploma> all;
    all.reserve(first.size());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        all << Diploma{it.key().first, it.key().second, it.value()};
    return all;
}

QList<Diploma> DiplomaFile::parse(QByteArrayView bytes, const QString& name)
{
    QList<Diploma> diplomas;
    for (QByteArrayView line : QByteArray::fromRawData(bytes.data(), bytes.size()).split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Only the first two commas separate fields; later ones belong to the quoted name.
        const qsizetype first = line.indexOf(',');
        const qsizetype second = first < 0 ? -1 : line.indexOf(',', first + 1);
        if (second < 0)
            continue;
        bool ok = false;
        const int table = line.first(first).toInt(&ok);
        const QDate date = QDate::fromString(QString::fromLatin1(line.sliced(first + 1, second - first - 1)), kDateFormat);
        QByteArrayView quoted = line.sliced(second + 1);
        // The header needs no case of its own: "tafel" is no number. Size 3 means at least one
        // byte between the quotes.
        if (!ok || table < 1 || table > 10 || !date.isValid() || quoted.size() < 3 || !quoted.startsWith('"')
            || !quoted.endsWith('"'))
            continue;
        const QByteArray inner = quoted.sliced(1, quoted.size() - 2).toByteArray().replace("\"\"", "\"");
        const Diploma diploma{HistoryFile::restoredName(QString::fromUtf8(inner)), table, date};
        if (sameChild(diploma, name))
            diplomas << diploma;
    }
    return diplomas;
}

QList<Diploma> DiplomaFile::read(const QString& path, const QString& name)
{
    const QFileInfo info(path);
    const std::optional<QByteArray> bytes = SafeFolder(info.path()).read(info.fileName(), MaxBytes);
    // An unreadable file looks the same to the caller as one without diplomas.
    return bytes ? parse(*bytes, name) : QList<Diploma>();
}

QList<int> DiplomaFile::tables(const QString& path, const QString& name)
{
    QList<int> tables;
    for (const Diploma& diploma : read(path, name))
        tables << diploma.table;
    return tables;
}

bool DiplomaFile::add(const QString& path, const QList<Diploma>& diplomas, int waitMs)
{
    const QFileInfo info(path);
    const FileLock lock(path, waitMs);
    if (!lock.isLocked())
        return false;
    SafeFolder folder(info.path(), true);
    if (!folder.isOpen())
        return false;
    QByteArray bytes;
    if (folder.kind(info.fileName()) != SafeFolder::Kind::Missing) {
        // One byte past the limit tells a file too large to be ours.
        const std::optional<QByteArray> old = folder.read(info.fileName(), MaxBytes + 1);
        // A failed read must not pass for an empty file, or the replace below would wipe the
        // diplomas in it.
        if (!old || old->size() > MaxBytes)
            return false;
        bytes = *old;
    }
    QList<Diploma> kept = parse(bytes);
    QByteArray added;
    for (const Diploma& diploma : diplomas) {
        const Diploma stored{HistoryFile::storedName(diploma.name), diploma.table, diploma.date};
        // A table is earned once; the first date stays.
        const bool there = std::any_of(kept.cbegin(), kept.cend(), [&](const Diploma& old) {
            return old.name == stored.name && old.table == stored.table;
        });
        if (!there) {
            added += toLine(stored);
            // Also catches the same table given twice in one call.
            kept << stored;
        }
    }
    if (added.isEmpty())
        return true;
    // Without a line end, the old last line and the first new one would run together and parse as
    // one diploma with a garbled name.
    if (bytes.isEmpty())
        bytes = header();
    else if (!bytes.endsWith('\n'))
        bytes += "\r\n";
    return folder.replace(info.fileName(), bytes + added);
}
