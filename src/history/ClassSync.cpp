/*
 * Does all work on the class folder in a thread of its own, so that a slow share does not hold up
 * the game. The public methods put their data in Shared and set bits in asked; work takes
 * everything asked at once, writes series, diplomas and choice, then reads the folder and puts a
 * new snapshot in place. Results go back as queued signals through tell. The mutex guards the
 * first half of Shared, while the writer, the reader and unsent belong to the worker alone.
 */
#include "history/ClassSync.h"

#include "history/ClassFolder.h"
#include "history/ClassWriter.h"
#include "history/HistoryFile.h"

#include <QMetaObject>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {
// Bits, so that requests made while the worker is busy melt into one round: catchUp and then send
// leave 1 | 2 | 4 = 7, with a single refresh.
enum Work : unsigned {
    CatchUp = 1,
    Send = 2,
    Refresh = 4,
    Choose = 8,
};
} // namespace

struct ClassSync::Shared {
    explicit Shared(const Place& place)
        : place(place), writer(place.folder, place.fileName, place.lockPath), reader(place.folder)
    {
    }

    // Guarded by mutex: what the game asked for, and what it is told.
    mutable std::mutex mutex;
    std::condition_variable wake;
    mutable std::condition_variable idle;
    unsigned asked = 0;
    bool busy = false;
    bool stop = false;
    QList<SeriesRecord> toSend;
    std::optional<ClassChoice> toChoose;
    // Never altered once it is here, only replaced, so the game can go on using one it holds while
    // the worker puts the next in place.
    std::shared_ptr<const Snapshot> snapshot = std::make_shared<Snapshot>();
    ClassSync* owner = nullptr;

    // The worker's own.
    const Place place;
    ClassWriter writer;
    ClassReader reader;
    QList<SeriesRecord> unsent;
    bool toldUnreachable = false;

    // Tells the game, on its own thread, while it is still there.
    template<typename F>
    void tell(F f)
    {
        // The destructor clears owner under the same mutex, so the object can't go away between
        // the test and the posting; Qt drops calls still queued for an object that is destroyed.
        // Never call this with the mutex held, as it is not recursive.
        const std::lock_guard guard(mutex);
        if (owner)
            QMetaObject::invokeMethod(owner, [o = owner, f] { f(o); }, Qt::QueuedConnection);
    }
};

ClassSync::Place ClassSync::placeFor(const QString& folder, const QString& historyPath)
{
    const QString host = ClassFolder::thisHost();
    const QString account = ClassFolder::thisAccount();
    // The lock lives on this PC, beside the local history: a home folder on
    // the school's server is shared by the PCs, but each writes its own file.
    return {folder,
            ClassFolder::seriesFileName(host, account),
            ClassFolder::choiceFileName(host, account),
            historyPath + QLatin1Char('-') + ClassFolder::ownTag(host, account),
            historyPath,
            ClassFolder::diplomaFileName(host, account),
            DiplomaFile::besideHistory(historyPath)};
}

ClassSync::ClassSync(Place place, QObject* parent) : QObject(parent), m_shared(std::make_shared<Shared>(place))
{
    m_shared->owner = this;
    // The thread has its own share in Shared and never touches this object directly, so it may
    // outlive it.
    std::thread(&ClassSync::work, m_shared).detach();
}

ClassSync::~ClassSync()
{
    std::unique_lock guard(m_shared->mutex);
    m_shared->owner = nullptr;
    m_shared->stop = true;
    m_shared->wake.notify_all();
    // The wait lets go of the mutex, so the worker can finish what was asked, but no longer than
    // LastTryMs: a share that hangs must not keep the game from closing.
    m_shared->idle.wait_for(guard, std::chrono::milliseconds(LastTryMs),
                            [this] { return !m_shared->busy && m_shared->asked == 0; });
}

void ClassSync::ask(unsigned what)
{
    const std::lock_guard guard(m_shared->mutex);
    m_shared->asked |= what;
    m_shared->wake.notify_all();
}

void ClassSync::catchUp()
{
    ask(CatchUp | Refresh);
}

void ClassSync::send(const SeriesRecord& record)
{
    {
        // Released before ask, which locks the same mutex. If the worker takes the series in
        // between, during another round, nothing is lost: it sends whatever is in unsent, whether
        // or not the Send bit is set.
        const std::lock_guard guard(m_shared->mutex);
        m_shared->toSend << record;
    }
    ask(Send | Refresh);
}

void ClassSync::refresh()
{
    ask(Refresh);
}

void ClassSync::choose(const ClassChoice& choice)
{
    {
        const std::lock_guard guard(m_shared->mutex);
        // A second choice made before the worker takes the first replaces it, and chosen is then
        // emitted once, for the last.
        m_shared->toChoose = choice;
    }
    ask(Choose | Refresh);
}

std::shared_ptr<const ClassSync::Snapshot> ClassSync::snapshot() const
{
    const std::lock_guard guard(m_shared->mutex);
    return m_shared->snapshot;
}

bool ClassSync::waitUntilIdle(int ms) const
{
    // Idle means nothing asked and nothing running, not that all was sent: series that failed stay
    // in unsent until a next round.
    std::unique_lock guard(m_shared->mutex);
    return m_shared->idle.wait_for(guard, std::chrono::milliseconds(ms),
                                   [this] { return !m_shared->busy && m_shared->asked == 0; });
}

void ClassSync::work(std::shared_ptr<Shared> shared)
{
    while (true) {
        unsigned what = 0;
        std::optional<ClassChoice> choice;
        {
            std::unique_lock guard(shared->mutex);
            shared->busy = false;
            shared->idle.notify_all();
            shared->wake.wait(guard, [&] { return shared->asked != 0 || shared->stop; });
            // Tested on asked and not on stop, so work asked for just before the end is still
            // done.
            if (shared->asked == 0)
                return; // stopped, with nothing left to do
            what = shared->asked;
            shared->asked = 0;
            shared->busy = true;
            shared->unsent += shared->toSend;
            shared->toSend.clear();
            choice = shared->toChoose;
            shared->toChoose.reset();
        }
        // The history goes in front of what was waiting, oldest first. A series that is in both
        // has the same id, so readers count it once.
        if (what & CatchUp)
            shared->unsent = HistoryFile::read(shared->place.historyPath).records + shared->unsent;
        bool sent = true;
        // Any round tries again what failed before, even one that only refreshes.
        if (!shared->unsent.isEmpty()) {
            sent = shared->writer.send(shared->unsent) == ClassWriter::Outcome::Sent;
            if (sent)
                shared->unsent.clear();
        }
        // A diploma that could not go along goes with the next series or start.
        if (sent && (what & (CatchUp | Send)) && !shared->place.diplomaName.isEmpty())
            sent = ClassWriter::writeDiplomas(shared->place.folder, shared->place.diplomaName,
                                              DiplomaFile::read(shared->place.diplomaPath))
                   == ClassWriter::Outcome::Sent;
        // Told once in the life of this object; the flag is not set back after a later success.
        if (!sent && !shared->toldUnreachable) {
            shared->toldUnreachable = true;
            shared->tell([](ClassSync* owner) { emit owner->unreachable(); });
        }
        if (choice) {
            const bool written = ClassWriter::writeChoice(shared->place.folder, shared->place.choiceName, *choice)
                                 == ClassWriter::Outcome::Sent;
            shared->tell([written](ClassSync* owner) { emit owner->chosen(written); });
        }
        // Comes after the writing, so that the snapshot can already show what this PC just sent.
        // It is put in place before updated is posted, so a slot that calls snapshot finds the new
        // one.
        if (what & Refresh) {
            shared->reader.refresh();
            auto snapshot = std::make_shared<Snapshot>();
            snapshot->read = true;
            snapshot->entries = shared->reader.entries();
            snapshot->choice = shared->reader.choice();
            snapshot->diplomas = shared->reader.diplomas();
            snapshot->report = shared->reader.report();
            {
                const std::lock_guard guard(shared->mutex);
                shared->snapshot = std::move(snapshot);
            }
            shared->tell([](ClassSync* owner) { emit owner->updated(); });
        }
    }
}
