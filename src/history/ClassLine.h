#pragma once

#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// One line of a class folder's series file: the history's own line for the
// series (see HistoryFile), then one more column, id:
//
//   datum,naam,niveau,k1,...,som_tijd,id
//
// The id is the first 16 hex digits of the SHA-1 of the history line before
// it. So it is the same on every PC that ever sends that series, and a series
// sent twice (a write that reached the share but was not confirmed, a file
// copied or synced under another name) is counted once. It is also the line's
// check: a line torn by a cut share, a half-synced file or an edit by hand
// does not hash to its id and is not a series. Since the history passes over
// the columns after som_tijd, a class file also reads as a history.
class ClassLine {
public:
    ClassLine() = delete;

    static constexpr qsizetype IdLength = 16;

    struct Entry {
        QByteArray id;
        SeriesRecord record;
    };

    static QByteArray header();
    // The id of a series, from its history line.
    static QByteArray idOf(const SeriesRecord& record);
    // The line of a series, with its line end.
    static QByteArray toLine(const SeriesRecord& record);

    struct Contents {
        QList<Entry> entries; // in file order
        int skipped = 0;      // lines that were not series
    };
    // The series in whole lines (each ending in a line end; the caller holds
    // back a torn last line). Header lines are passed over.
    static Contents read(QByteArrayView lines);
    // Only the ids of the series in whole lines: what a writer needs to know
    // of its own file.
    static QList<QByteArray> ids(QByteArrayView lines);

    // Local and shared series together, each once (by id), oldest first.
    static QList<SeriesRecord> merged(const QList<SeriesRecord>& local, const QList<Entry>& shared);
};
