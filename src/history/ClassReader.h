#pragma once

#include "history/ClassChoice.h"
#include "history/ClassLine.h"
#include "history/DiplomaFile.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class SafeFolder;

// Reads every series file, every class choice and every PC's diplomas of a class folder (see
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
        Oversized,  // too big to be ours: not read at all
        TooMany,    // more files than ClassFolder::MaxFiles: the rest were passed over
    };
    struct Problem {
        QString name;
        Trouble trouble = Trouble::Unreadable;
    };
    struct Report {
        bool folderFound = false;
        int files = 0;        // series files read
        int diplomaFiles = 0; // diploma files read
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
    // Every child's diplomas, each table once with the day it was first
    // earned on any PC, by child and table.
    const QList<Diploma>& diplomas() const { return m_diplomas; }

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
    // A PC's diploma file, read again only when it changed.
    struct DiplomaState {
        QByteArray stamp; // its inode, size and time of change
        QList<Diploma> diplomas;
        bool ok = false;
        Trouble trouble = Trouble::Unreadable;
    };
    // Reads one diploma file; false with the trouble when it can't be.
    bool readDiplomas(const SafeFolder& folder, const QString& name, DiplomaState& state, Trouble& trouble);

    QString m_folder;
    QMap<QString, FileState> m_files;
    QList<ClassLine::Entry> m_entries;
    std::optional<ClassChoice> m_choice;
    QMap<QString, DiplomaState> m_diplomaFiles;
    QList<Diploma> m_diplomas;
    Report m_report;
};
