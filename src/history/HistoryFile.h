#pragma once

#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

class Folders;

// The history of play: a CSV file with a header line and one line per series,
//   datum,naam,niveau,k1,d1,antwoord1,uitslag1,...,k10,d10,antwoord10,uitslag10,
//   som,som_antwoord,som_uitslag,score,tijd1,...,tijd10,som_tijd
// (see README.md). Files from before the answer times (without the tijd
// columns) still read, with no times. Lines are only ever appended whole; a line that does not
// read as a record (torn by a crash, edited by hand) is skipped and the rest
// still counts. Nothing here ever stops the game: a failure is one line in the log.
class HistoryFile {
public:
    HistoryFile() = delete;

    static constexpr QLatin1StringView FileName{"geschiedenis.csv"};
    // Past this size the oldest records go, down to TrimmedBytes.
    static constexpr qint64 MaxBytes = 5 * 1024 * 1024;
    static constexpr qint64 TrimmedBytes = 4 * 1024 * 1024;
    static constexpr int OldFieldCount = 3 + 4 * 10 + 3 + 1;
    static constexpr int FieldCount = OldFieldCount + 10 + 1;

    // Beside the scores: the program's folder in a build folder, the user's
    // data folder ($XDG_DATA_HOME/tafix) for an installed copy.
    static QString path(const Folders& folders);

    // The name as the history keeps it (as the score file does).
    static QString storedName(const QString& name);

    static QByteArray header();
    // One record as a line, with its line end.
    static QByteArray toLine(const SeriesRecord& record);
    // One line (without its line end) as a record; false when it is not one.
    static bool fromLine(const QByteArray& line, SeriesRecord& record);

    struct Contents {
        QList<SeriesRecord> records; // oldest first
        int skipped = 0;             // lines that were not records
    };
    // With a name, only that player's records (as the file keeps the name);
    // the other lines are passed over without being read. With newest > 0,
    // only that many of the newest records are read.
    static Contents read(const QString& path, const QString& name = {}, int newest = 0);
    static Contents readBytes(const QByteArray& bytes, const QString& name = {}, int newest = 0);

    // Appends one record under the score file's lock. A file that ends in a
    // torn line first gets a line end, so the torn line stays alone. When the
    // file would grow past maxBytes, it is rewritten in one atomic step with
    // the newest records that fit in trimmedBytes. Returns false on failure,
    // leaving the file as it was.
    static bool append(const QString& path, const SeriesRecord& record, qint64 maxBytes = MaxBytes,
                       qint64 trimmedBytes = TrimmedBytes);
};
