/*
 * Collects finished scores in m_kept and gives BackgroundSaver three callbacks: where the file is,
 * whether scores are waiting, and how to write them. Each write starts from a fresh read of the
 * file, so scores another copy has added meanwhile take part in the ranking.
 */
#include "scores/ScoreSaver.h"

#include "base/Dialogs.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreTable.h"

ScoreSaver::ScoreSaver(const Folders& folders, Dialogs& dialogs, QObject* parent)
    : QObject(parent), m_folders(folders), m_dialogs(dialogs),
      m_saver({[this] { return ScoreFile::path(m_folders); }, [this] { return !m_kept.isEmpty(); },
               [this](const QString& path) { return writeAt(path); }})
{
    connect(&m_saver, &BackgroundSaver::saved, this, &ScoreSaver::saved);
    connect(&m_saver, &BackgroundSaver::failed, this, &ScoreSaver::tellPlayer);
}

void ScoreSaver::add(const Entry& entry)
{
    m_kept << entry;
}

bool ScoreSaver::save()
{
    return m_saver.save();
}

void ScoreSaver::tellPlayer()
{
    m_dialogs.MsgBox(QStringLiteral("Je score kon niet bewaard worden."), Dialogs::Exclamation,
                     QStringLiteral("OEPS ! EEN FOUT !"));
}

bool ScoreSaver::writeAt(const QString& path)
{
    ScoreTable table;
    ScoreFile::read(path, table);
    for (const Entry& entry : std::as_const(m_kept))
        table.VoegScoreToe(entry.name, entry.score, entry.level);
    if (!ScoreFile::write(path, table))
        return false;
    // Cleared only after the write succeeded; a failed try leaves the list whole for the next one.
    m_kept.clear();
    return true;
}
