/*
 * Works out after a series which table diplomas are new and stores them. The history and then the
 * series are replayed through Diplomas, the result is set against the diplomas on file, still
 * unsaved or passed in, and what is new goes through m_unsaved to the file.
 */
#include "practice/DiplomaKeeper.h"

#include "base/Settings.h"
#include "history/HistoryFile.h"
#include "history/SeriesRecord.h"

#include <algorithm>

namespace {
const QString kWindowKey = QStringLiteral("diploma/venster");
} // namespace

DiplomaKeeper::DiplomaKeeper(const Folders& folders)
    : m_folders(folders)
{
}

DiplomaKeeper::Outcome DiplomaKeeper::afterSeries(const SeriesRecord& record)
{
    return afterSeries(
        record, HistoryFile::read(HistoryFile::path(m_folders), record.name, LearnerModel::NewestSeries).records, {});
}

DiplomaKeeper::Outcome DiplomaKeeper::afterSeries(const SeriesRecord& record, const QList<SeriesRecord>& history,
                                                  const QList<Diploma>& elsewhere)
{
    Diplomas rules;
    rules.addHistory(history);
    rules.addSeries(record);

    const QString path = DiplomaFile::path(m_folders);
    QList<Diploma> had = DiplomaFile::read(path, record.name);
    // m_unsaved can hold diplomas of several children, so names are compared, both in stored form.
    for (const Diploma& diploma : m_unsaved + elsewhere) {
        if (HistoryFile::storedName(diploma.name) == HistoryFile::storedName(record.name))
            had << diploma;
    }
    auto hasTable = [&had](int table) {
        return std::any_of(had.cbegin(), had.cend(), [table](const Diploma& d) { return d.table == table; });
    };

    Outcome outcome;
    for (int table = 1; table <= 10; ++table) {
        const Diplomas::Standing standing = rules.standing(table);
        // A diploma already held outranks the rules: a slow first answer can restart a fact's
        // count, yet the table stays Earned and is not reported as new.
        if (hasTable(table)) {
            outcome.standings[table - 1] = Diplomas::Standing::Earned;
            continue;
        }
        outcome.standings[table - 1] = standing;
        if (standing == Diplomas::Standing::Earned) {
            outcome.earned << table;
            m_unsaved << Diploma{HistoryFile::storedName(record.name), table, record.time.date()};
        }
    }
    // Emptied only after a successful write; otherwise the next call finds these diplomas in
    // m_unsaved and does not report them again.
    if (!m_unsaved.isEmpty() && DiplomaFile::add(path, m_unsaved))
        m_unsaved.clear();
    return outcome;
}

bool DiplomaKeeper::windowOn(const Settings& settings)
{
    // Any value other than uit counts as on.
    return settings.value(kWindowKey) != QLatin1String("uit");
}

bool DiplomaKeeper::setWindowOn(Settings& settings, bool on)
{
    return settings.setValue(kWindowKey, on ? QString() : QStringLiteral("uit"));
}
