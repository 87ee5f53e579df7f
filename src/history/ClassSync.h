#pragma once

#include "history/ClassChoice.h"
#include "history/ClassLine.h"
#include "history/ClassReader.h"
#include "history/DiplomaFile.h"
#include "history/SeriesRecord.h"

#include <QObject>
#include <QString>

#include <memory>

// The game's side of a class folder: sends every finished series there and
// keeps what the folder holds at hand, all on a thread of its own. The local
// history is the truth; the class folder is a copy that catches up. The game
// never waits on the share: a share that is gone, slow or hung only delays the
// copy, and what could not be sent goes with the next series, or at the next
// start, when catchUp() sends whatever the local history holds and the
// folder's own file lacks. The diplomas earned on this PC go along: the
// folder's copy of them is made the same as the local file every time.
class ClassSync : public QObject {
    Q_OBJECT
public:
    // What the folder held when it was last read.
    struct Snapshot {
        bool read = false; // false until the first read is done
        QList<ClassLine::Entry> entries;
        std::optional<ClassChoice> choice;
        // Every child's diplomas from every PC, each table once (see DiplomaFile::united).
        QList<Diploma> diplomas;
        ClassReader::Report report;
    };

    struct Place {
        QString folder;      // the class folder
        QString fileName;    // this PC and account's series file in it
        QString choiceName;  // this PC and account's class choice in it
        QString lockPath;    // a file on this PC whose lock the game's copies share
        QString historyPath; // the local history, for catchUp()
        QString diplomaName; // this PC and account's diplomas in the folder
        QString diplomaPath; // the local diplomas, copied there with every series
    };

    explicit ClassSync(Place place, QObject* parent = nullptr);
    // This PC and account's files in folder, the lock beside the local history.
    static Place placeFor(const QString& folder, const QString& historyPath);
    // Gives the work under way a moment to finish (a last try for what is
    // not sent yet), then leaves it: a hung share never holds the game's end.
    ~ClassSync() override;

    // Sends what the local history holds and the folder lacks, then reads the folder.
    void catchUp();
    // Sends a finished series (and everything not sent yet), then reads the folder.
    void send(const SeriesRecord& record);
    // Reads what is new in the folder.
    void refresh();
    // Puts a teacher's choice for the whole class into the folder.
    void choose(const ClassChoice& choice);

    // The latest read of the folder; never waits on the share.
    std::shared_ptr<const Snapshot> snapshot() const;
    // Waits until the work asked for so far is done, at most ms; false when it
    // is still under way. For tests and the end of a run.
    bool waitUntilIdle(int ms) const;

    static constexpr int LastTryMs = 2000;

signals:
    // A new snapshot is there.
    void updated();
    // Series could not be sent: the first time in this run only.
    void unreachable();
    // The outcome of choose().
    void chosen(bool written);

private:
    struct Shared;
    static void work(std::shared_ptr<Shared> shared);
    void ask(unsigned what);

    std::shared_ptr<Shared> m_shared;
};
