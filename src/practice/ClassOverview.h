#pragma once

#include "history/DiplomaFile.h"
#include "history/Progress.h"
#include "history/SeriesRecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <array>

// What a class folder says of a class, for the teacher's class view, its PDF
// and its CSV: per child how many facts of each table it knows (as Slim
// oefenen's learner model counts them), and the facts the class gets wrong or
// slow most often lately, and the tables each child earned a diploma for.
class ClassOverview {
public:
    // "Lately": the answers of this many days before now count for the facts
    // the class gets wrong.
    static constexpr int RecentDays = 28;

    struct Fact {
        int k = 0;
        int d = 0;
        int asked = 0;
        int wrong = 0;
        int slow = 0; // right, but slower than the fluent time
        bool known = false;
    };

    struct Child {
        QString name;
        int series = 0;
        QDateTime last;
        // Per table d (index d - 1): the facts k x d known, and those ever asked.
        std::array<int, 10> known{};
        std::array<int, 10> asked{};
        // Per table d (index d - 1): the day its diploma was earned, on any
        // PC; null when it was not. Kept even when a fact slipped since.
        std::array<QDate, 10> diplomas{};
        // Every fact k x d at index (k - 1) * 10 + (d - 1), over all the child's series.
        std::array<Fact, 100> facts{};
    };

    // records: every series of the class, each once, oldest first; now: the
    // moment the view is made; diplomas: what the class folder's diploma files
    // hold, each child's table once.
    ClassOverview(const QList<SeriesRecord>& records, const QDateTime& now, const QList<Diploma>& diplomas = {});

    // Sorted by name.
    const QList<Child>& children() const { return m_children; }
    // The facts with wrong or slow answers in the last RecentDays, most first
    // (wrong counts before slow), at most count of them.
    QList<Fact> mostWrong(int count = 10) const;
    int seriesCount() const { return m_series; }

    // A cell of the grid in the Voortgang grid's colours, by the share of the
    // table's ten facts the child knows: all (green), 7 to 9 (yellow), 4 to 6
    // (orange), fewer (red), and grey when none was ever asked.
    static Progress::Colour colour(int known, int asked);

    // One line per child and fact, for a spreadsheet:
    //   naam,tafel,oefening,gevraagd,goed,fout,traag,gekend
    // with the history's CSV rules (UTF-8, CR LF, names quoted and never read
    // as a formula).
    QByteArray toCsv() const;

private:
    QList<Child> m_children;
    std::array<Fact, 100> m_recent{};
    int m_series = 0;
};
