#pragma once

#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class SafeFolder;
struct ClassChoice;
struct Diploma;

// Brings series into this PC and account's own file of a class folder (see
// ClassFolder and ClassLine). Blocking: a share may take its time or hang, so
// it runs on a thread of its own, never on the game's.
//
// Only whole lines are appended, in one write. What the file already holds is
// never sent again: the writer knows the ids in its file and reads them again
// only when the file is not as it left it (another copy of the game under the
// same account on the same PC, or a file put back from a copy). Two such
// copies take turns under a lock on the PC itself, since the share's own locks
// cannot be trusted.
class ClassWriter {
public:
    enum class Outcome {
        Sent,       // everything is in the file
        NoFolder,   // the class folder is not there (or is no folder)
        Unwritable, // the folder or the file cannot be written
        Failed,     // a write failed on the way (a share cut off, a full disk)
        Busy,       // another copy of the game is writing the file right now
    };

    // folder: the class folder; fileName: this PC and account's file in it;
    // lockPath: a file on this PC whose lock the copies of the game share.
    ClassWriter(QString folder, QString fileName, QString lockPath);

    // Appends every series of records that the file does not hold yet.
    Outcome send(const QList<SeriesRecord>& records);
    // The ids known to be in the file after the last send.
    const QSet<QByteArray>& ids() const { return m_ids; }

    // Puts a class choice into the file fileName of folder, in one step.
    static Outcome writeChoice(const QString& folder, const QString& fileName, const ClassChoice& choice);
    // Makes the file fileName of folder hold this PC's diplomas as well as
    // those it held, in one step, and leaves it alone when it holds them already.
    static Outcome writeDiplomas(const QString& folder, const QString& fileName, const QList<Diploma>& diplomas);

private:
    // Replaces the file fileName of folder, in one step, with what bytesFor
    // gives for the open folder (nothing: the file is as it should be).
    static Outcome replaceFile(const QString& folder, const QString& fileName,
                               const std::function<std::optional<QByteArray>(const SafeFolder&)>& bytesFor);
    Outcome sendLocked(const QList<SeriesRecord>& records);
    // Reads the ids of the open file again when it is not as last seen.
    bool catchUpWith(int fd, qint64 size);

    QString m_folder;
    QString m_fileName;
    QString m_lockPath;
    QSet<QByteArray> m_ids;
    // The file as last seen: its size and its last bytes; -1 for not yet read.
    qint64 m_knownSize = -1;
    QByteArray m_knownTail;
};
