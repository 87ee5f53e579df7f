#pragma once

#include "history/ClassChoice.h"
#include "history/ClassLine.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// Reads every series file and every class choice of a class folder (see
// ClassFolder), and reads them again incrementally: a file already read is
// read again only from where it grew, unless it is no longer what was read
// (shorter, or other bytes where the part read ended), as when a sync tool put
// an older copy back. A torn last line is held back until it is whole.
//
// Blocking, like every access to a share: the game calls it off its own
// thread. What cannot be read (a link, a FIFO, a file that is no class file,
// one too big, too many files) is passed over and named in the report.
class ClassReader {
public:
    enum class Trouble {
        NotAFile,   // a link, a folder, a FIFO or a device at a name of ours
        Unreadable, // no right to read it, or the read failed
        NotOurs,    // it does not start as a class file does
        TooBig,     // only its last ClassFolder::MaxFileBytes were read
        TooMany,    // more files than ClassFolder::MaxFiles: the rest were passed over
    };
    struct Problem {
        QString name;
        Trouble trouble = Trouble::Unreadable;
    };
    struct Report {
        bool folderFound = false;
        int files = 0;        // series files read
        int skippedLines = 0; // lines that were not series
        QList<Problem> problems;
    };

    explicit ClassReader(QString folder);

    // Reads what is new since the last refresh. True when anything changed.
    bool refresh();
    const Report& report() const { return m_report; }
    // Every series in the folder once, oldest first.
    const QList<ClassLine::Entry>& entries() const { return m_entries; }
    // The newest class choice, if there is one.
    const std::optional<ClassChoice>& choice() const { return m_choice; }

private:
    struct FileState {
        qint64 read = 0;  // the bytes read up to the last whole line
        qint64 from = 0;  // where reading started (past 0 for a file too big)
        QByteArray tail;  // the last bytes read, to see that they are still there
        bool ours = true;
        QList<ClassLine::Entry> entries;
        int skipped = 0;
    };
    // Reads what is new in one open file; true when its state changed.
    bool readFile(int fd, FileState& state);

    QString m_folder;
    QMap<QString, FileState> m_files;
    QList<ClassLine::Entry> m_entries;
    std::optional<ClassChoice> m_choice;
    Report m_report;
};
