#pragma once

#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class Folders;

// The history of play: a CSV file with a header line and one line per series,
//   datum,naam,niveau,k1,d1,antwoord1,uitslag1,...,k10,d10,antwoord10,uitslag10,
//   som,som_antwoord,som_uitslag,score,tijd1,...,tijd10,som_tijd
// (see README.md). Files from before the answer times (without the tijd
// columns) still read, with no times. Columns after som_tijd are allowed and
// ignored; a line that ends among the times is not a record. Lines are only
// ever appended whole; a line that does not read as a record (torn by a crash, edited by hand, re-saved by a
// spreadsheet) is skipped and the rest still counts, and it is never dropped
// when the file is trimmed.
class HistoryFile {
public:
    HistoryFile() = delete;

    static constexpr QLatin1StringView FileName{"geschiedenis.csv"};
    // Past this size the oldest series go, down to TrimmedBytes.
    static constexpr qint64 MaxBytes = 5 * 1024 * 1024;
    static constexpr qint64 TrimmedBytes = 4 * 1024 * 1024;
    // What is read of a file: its last MaxReadBytes. A line longer than
    // MaxLineBytes or with more than MaxFields fields is not a record.
    static constexpr qint64 MaxReadBytes = 2 * MaxBytes;
    static constexpr qsizetype MaxLineBytes = 4096;
    static constexpr int MaxFields = 128;
    // A file bigger than this is never trimmed: it is not the game's own.
    static constexpr qint64 MaxTrimBytes = 8 * MaxBytes;
    // The fields of a record up to score, and with the answer times.
    static constexpr int FieldCount = 3 + 4 * 10 + 3 + 1;
    static constexpr int TimedFieldCount = FieldCount + 10 + 1;

    // Beside the program when it may be written there, else in the user's own
    // folder ($XDG_DATA_HOME/tafix), as with the score file (see StoragePlace).
    static QString path(const Folders& folders);

    static QByteArray header();
    // One record as a line, with its line end.
    static QByteArray toLine(const SeriesRecord& record);

    // A name as a spreadsheet shows it as text, never as a formula: one that
    // starts with = + - @, a tab or a CR gets a single quote in front, and so
    // does one that starts with a single quote followed by one of those or by
    // another single quote. restoredName() takes the quote off again.
    static QString neutralisedName(const QString& name);
    // A text as one field of a line: UTF-8 in double quotes, quotes doubled.
    static QByteArray quotedField(const QString& text);
    static QString restoredName(const QString& stored);
    // The name as a record read back holds it (as the score file keeps names).
    static QString storedName(const QString& name);

    struct Contents {
        QList<SeriesRecord> records; // oldest first
        int skipped = 0;             // lines that were not records
    };
    // Reads a regular file only, never through a link, without blocking, and
    // at most its last MaxReadBytes. With a name, only that player's records,
    // exactly those the whole read gives that name (quoted or not, UTF-8 or
    // Latin-1); the other lines are passed over on their name field. With newest > 0,
    // only that many of the newest records are read.
    static Contents read(const QString& path, const QString& name = {}, int newest = 0);
    static Contents readBytes(QByteArrayView bytes, const QString& name = {}, int newest = 0);

    // Adds lines (each with its line end) at the end of the file at path,
    // under its lock, which the caller holds; the header first when the file
    // is new or empty. A file that ends in a torn line first gets a mark and a
    // line end, so that the torn line can never read as a record; a last line
    // that is whole but for its line end (with every answer time) gets only
    // the line end. Never
    // through a link, never anything but a regular file. Returns the size of
    // the file afterwards, or nothing on failure, the file left as it was.
    static std::optional<qint64> appendLocked(const QString& path, const QByteArray& lines);

    // The bytes of a file past maxBytes with its oldest series dropped, down
    // to trimmedBytes; every line that is not a series stays where it is.
    // Nothing when the file is not past maxBytes, when most of it does not read
    // as series, or when dropping every series would not be enough.
    static std::optional<QByteArray> trimmed(QByteArrayView bytes, qint64 maxBytes, qint64 trimmedBytes);
    // Takes the lock, waiting up to waitMs, and replaces the file with
    // trimmed() in one step when there is room on the disk for it. False when
    // the file was left as it was.
    static bool trim(const QString& path, qint64 maxBytes, qint64 trimmedBytes, int waitMs);

    // Appends one record under the lock, waiting up to waitMs for it, then
    // trims when the file has grown past maxBytes. False when the record was
    // not written; a failed trim leaves the file whole.
    static bool append(const QString& path, const SeriesRecord& record, qint64 maxBytes = MaxBytes,
                       qint64 trimmedBytes = TrimmedBytes, int waitMs = 5000);
};
