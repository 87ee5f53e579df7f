#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QLatin1StringView>
#include <QList>
#include <QString>

class Folders;

// One table diploma: who earned which table, and when.
struct Diploma {
    QString name;
    int table = 0;
    QDate date;

    bool operator==(const Diploma&) const = default;
};

// The diplomas the children earned: "tafeldiplomas.csv" in the history's
// folder, a CSV text with a header line and one line per diploma,
//   tafel,datum,naam        7,2027-01-02,"Anna"
// names kept as the history keeps them. A diploma once in the file stays
// there. The file is read only as a regular file, never through a link, at
// most MaxBytes; it is changed only under its lock, and replaced in one step,
// so that it is never half written. A line that does not read as a diploma
// is kept as it is.
class DiplomaFile {
public:
    DiplomaFile() = delete;

    static constexpr QLatin1StringView FileName{"tafeldiplomas.csv"};
    // Room for tens of thousands of diplomas; a larger file is not ours and
    // is never replaced.
    static constexpr qsizetype MaxBytes = 1024 * 1024;
    static constexpr int LockWaitMs = 500;

    // Beside the history (see HistoryFile::path).
    static QString path(const Folders& folders);
    // Beside the history file at historyPath.
    static QString besideHistory(const QString& historyPath);

    static QByteArray header();
    static QByteArray toLine(const Diploma& diploma);
    // A whole file of diplomas: the header, then one line each, by child and table.
    static QByteArray toText(QList<Diploma> diplomas);
    // Whether bytes start as a diploma file does (a byte order mark allowed).
    static bool startsAsOne(QByteArrayView bytes);
    // Every child's diplomas once: of the same child and table, the first date.
    static QList<Diploma> united(const QList<Diploma>& diplomas);
    // The diplomas in the bytes of a file; with a name, that child's only.
    static QList<Diploma> parse(QByteArrayView bytes, const QString& name = {});
    static QList<Diploma> read(const QString& path, const QString& name = {});
    // The tables of that child's diplomas.
    static QList<int> tables(const QString& path, const QString& name);

    // Adds the diplomas not in the file yet, under the file's lock (waiting
    // at most waitMs). False when the file could not be written; it is then
    // as it was.
    static bool add(const QString& path, const QList<Diploma>& diplomas, int waitMs = LockWaitMs);
};
