#include "game/SeriesFlow.h"

#include "base/Settings.h"
#include "game/TableChoice.h"
#include "history/ClassFolder.h"
#include "history/ClassLine.h"
#include "history/ClassSync.h"
#include "history/HistoryFile.h"
#include "history/HistoryWriter.h"
#include "practice/PracticeSession.h"
#include "scores/ScoreFile.h"
#include "scores/ScoreSaver.h"
#include "scores/ScoreTable.h"

#include <QDateTime>

namespace {
double now()
{
    return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}
} // namespace

SeriesFlow::SeriesFlow(const Services& services, std::function<void()> listScores, QObject* parent)
    : QObject(parent), m_folders(services.folders), m_settings(*services.settings),
      m_listScores(std::move(listScores)), m_scores(std::make_unique<ScoreTable>()),
      m_notices(*services.dialogs),
      m_saver(std::make_unique<ScoreSaver>(m_folders, m_notices)),
      m_history(std::make_unique<HistoryWriter>(m_folders, m_notices)), m_diplomaKeeper(m_folders)
{
    // A save that went on in the background lists what is on disk now.
    connect(m_saver.get(), &ScoreSaver::saved, this, [this] { m_listScores(); });
    const ClassFolder::Choice classFolder =
        ClassFolder::chosen(services.givenClassFolder, m_settings, services.systemSettings);
    if (!classFolder.folder.isEmpty()) {
        m_class = new ClassSync(ClassSync::placeFor(classFolder.folder, HistoryFile::path(m_folders)), this);
        connect(m_class, &ClassSync::unreachable, this, [this] {
            m_classNoticeDue = true;
            if (m_finishing)
                tellClassUnreachable();
        });
        // What this PC played while the share was gone, or before it was set.
        m_class->catchUp();
    }
}

SeriesFlow::~SeriesFlow() = default;

void SeriesFlow::begin()
{
    // The choice of this PC, else the class's, else the plain die.
    const std::optional<ClassChoice> forClass = m_class ? m_class->snapshot()->choice : std::nullopt;
    m_tables = TableChoice::isChosen(m_settings) || !forClass ? TableChoice::read(m_settings) : forClass->tables;
    m_record = {};
    m_diplomas = {};
}

void SeriesFlow::startPractice(const QString& name)
{
    m_practice.reset();
    const std::optional<bool> chosen = TableChoice::slimOefenenChosen(m_settings, name);
    const std::optional<ClassChoice> forClass = m_class ? m_class->snapshot()->choice : std::nullopt;
    if (!chosen.value_or(forClass && forClass->slimOefenen))
        return;
    m_practice = std::make_unique<PracticeSession>(m_tables, PracticeSession::seedFor(name));
    m_practice->addHistory(historyOf(name), name);
    m_practice->setEarned(DiplomaFile::tables(DiplomaFile::path(m_folders), name));
}

QList<SeriesRecord> SeriesFlow::historyOf(const QString& name) const
{
    const QList<SeriesRecord> local =
        HistoryFile::read(HistoryFile::path(m_folders), name, LearnerModel::NewestSeries).records;
    if (!m_class)
        return local;
    // The folder as last read: the child's series of every PC.
    const QString stored = HistoryFile::storedName(name);
    QList<ClassLine::Entry> shared;
    for (const ClassLine::Entry& entry : m_class->snapshot()->entries) {
        if (entry.record.name == stored || entry.record.name == name)
            shared << entry;
    }
    return ClassLine::merged(local, shared);
}

bool SeriesFlow::waitForClassFolder(int ms) const
{
    return !m_class || m_class->waitUntilIdle(ms);
}

void SeriesFlow::tellClassUnreachable()
{
    // Once a run (the sync says so only once); the series are kept and go along later.
    m_classNoticeDue = false;
    m_notices.MsgBox(tr("De klasmap is nu niet te bereiken. De reeksen blijven op deze computer bewaard "
                        "en gaan later mee."),
                     Dialogs::Information, tr("Klasmap"));
}

std::optional<Planner::Fact> SeriesFlow::nextFact()
{
    if (!m_practice)
        return std::nullopt;
    return m_practice->next(now());
}

void SeriesFlow::answered(int slot, const SeriesRecord::Exercise& exercise)
{
    m_record.exercises[slot] = exercise;
    if (m_practice)
        m_practice->answered(now(), exercise.k, exercise.d, exercise.right, exercise.ms);
}

void SeriesFlow::sumAnswered(const QString& answer, bool right, int ms)
{
    m_record.sumAnswer = answer;
    m_record.sumRight = right;
    m_record.sumMs = ms;
}

int SeriesFlow::elapsedMs(const QElapsedTimer& clock)
{
    return clock.isValid() ? int(std::min<qint64>(clock.elapsed(), 99999999)) : -1;
}

void SeriesFlow::finish(const QString& name, double score, int level, int sum)
{
    // The score-table update, then the history.
    m_notices.hold();
    m_listScores();
    VoegScoreToe(name, score, level);
    SchrijfScores();
    m_listScores();

    m_record.time = QDateTime::currentDateTime();
    m_record.name = name;
    m_record.level = level;
    m_record.sum = sum;
    m_record.score = int(score);
    // Judged on the history as it was before this series, and the series.
    m_diplomas = m_diplomaKeeper.afterSeries(m_record, historyOf(name),
                                             m_class ? m_class->snapshot()->diplomas : QList<Diploma>());
    m_history->add(m_record);
    // The history first: it is the truth, the class folder a copy.
    if (m_class) {
        m_finishing = true;
        if (m_classNoticeDue)
            tellClassUnreachable();
        m_class->send(m_record);
    }
}

void SeriesFlow::showHeldNotices()
{
    m_finishing = false;
    m_notices.release();
}

bool SeriesFlow::showsDiplomas() const
{
    return !m_diplomas.earned.isEmpty() && DiplomaKeeper::windowOn(m_settings);
}

void SeriesFlow::readScores()
{
    ScoreFile::readShown(m_folders, *m_scores);
}

void SeriesFlow::VoegScoreToe(const QString& name, double score, int level)
{
    m_scores->VoegScoreToe(name, score, level);
    m_saver->add({name, score, double(level)});
}

void SeriesFlow::SchrijfScores()
{
    // Under the lock, on the file as it is then; another copy of the game may
    // be finishing a series at this very moment. A score not saved is not
    // listed: the list shows only what is on disk.
    if (!m_saver->save())
        *m_scores = ScoreTable();
}
