#pragma once

#include "base/Folders.h"
#include "history/DiplomaFile.h"
#include "practice/Diplomas.h"

#include <QList>
#include <QString>

#include <array>

class Settings;
struct SeriesRecord;

// At the end of every series: which tables the child earned with it. Reads
// the child's history and its diplomas, adds the series, and keeps every new
// diploma in the diploma file. A table earned on another PC of the class is
// earned here too, and never told again. A diploma that could not be written is kept
// here and goes along with the next series; it is never told twice.
class DiplomaKeeper {
public:
    explicit DiplomaKeeper(const Folders& folders);

    struct Outcome {
        // Tables earned with this series, in order.
        QList<int> earned;
        // Where the child stands on each table 1..10 now.
        std::array<Diplomas::Standing, 10> standings{};
    };

    // The series has ended but is not in the history yet.
    Outcome afterSeries(const SeriesRecord& record);
    // The same, with the child's series before it (from every PC of a class)
    // and the diplomas it earned on other PCs, which are kept there.
    Outcome afterSeries(const SeriesRecord& record, const QList<SeriesRecord>& history,
                        const QList<Diploma>& elsewhere);

    // Whether the child sees the window of a new diploma (on unless a parent
    // switched it off).
    static bool windowOn(const Settings& settings);
    static bool setWindowOn(Settings& settings, bool on);

private:
    Folders m_folders;
    QList<Diploma> m_unsaved;
};
