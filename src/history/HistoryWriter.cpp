#include "history/HistoryWriter.h"

#include "base/Dialogs.h"
#include "history/HistoryFile.h"

#include <QtDebug>

namespace {
// A trim runs off the game's thread; it may wait for the lock a while.
constexpr int kTrimLockWaitMs = 5000;
} // namespace

HistoryWriter::HistoryWriter(const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_folders(folders), m_dialogs(dialogs),
      m_saver({[this] { return HistoryFile::path(m_folders); }, [this] { return !m_kept.isEmpty(); },
               [this](const QString& path) { return writeAt(path); }})
{
    m_trimmer.setMaxThreadCount(1);
    connect(&m_saver, &BackgroundSaver::failed, this, &HistoryWriter::tellPlayer);
}

void HistoryWriter::tellPlayer()
{
    qWarning().noquote() << "Tafix: the history could not be saved; it is tried again after the next series";
    m_dialogs.MsgBox(tr("Deze reeks kon niet bewaard worden."), Dialogs::Exclamation, tr("OEPS ! EEN FOUT !"));
}

HistoryWriter::~HistoryWriter() = default;

void HistoryWriter::add(const SeriesRecord& record)
{
    m_kept << HistoryFile::toLine(record);
    m_saver.save();
}

bool HistoryWriter::writeAt(const QString& path)
{
    const std::optional<qint64> size = HistoryFile::appendLocked(path, m_kept.join());
    if (!size)
        return false;
    m_kept.clear();
    // One trim at a time; a series that finds one under way leaves it be.
    if (*size > HistoryFile::MaxBytes && m_trimmer.activeThreadCount() == 0) {
        m_trimmer.start([path] {
            HistoryFile::trim(path, HistoryFile::MaxBytes, HistoryFile::TrimmedBytes, kTrimLockWaitMs);
        });
    }
    return true;
}
