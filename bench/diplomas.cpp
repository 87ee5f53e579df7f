// How honest the table diplomas are: the simulated children of bench/learning
// (LearnerFamilies.h) practise for up to 60 school days, three series a day,
// with the plain die, Leitner boxes or Slim oefenen; after every series the
// game's own rules (practice/Diplomas) decide which tables are earned, seeing
// only the typed answers and their times, as the game does. A diploma is
// honest when the simulator counts all ten facts of its table as known at
// that moment. See bench/README.md.
//
//   diplomas [--children N] [--days N] [--span N] [--ms MS] [--any]
//            [--confirm N] [--confirm-free N]
//
// --days, --span and --ms change the rules for this run: the days a fact must
// be right and fluent at its first answer, the days from the first of them to
// the last, and the time that counts as fluent; --any counts a day on which
// any answer was right and fluent (and nothing starts the count again).
// --confirm and --confirm-free change how many exercises a series Slim
// oefenen gives to confirming known tables (PlannerParameters).

#include "Choosers.h"
#include "LearnerFamilies.h"
#include "practice/Diplomas.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTextStream>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace learning;

namespace {

constexpr int kDays = 60;
enum Way { Die, Leitner, Slim, Ways };
const char* const kWayNames[Ways] = {"Dobbelsteen", "Leitner-dozen", "Slim oefenen"};

struct Count {
    long given = 0;
    long honest = 0;
    long children = 0;
    long childrenWithOne = 0;
    // Children with a diploma of an easy table (1, 2, 5 or 10) after three
    // school weeks, and the school days on which those diplomas came.
    long easyEarly = 0;
    std::vector<int> easyDays;
};

constexpr int kEarlyDays = 15;
bool isEasy(int table)
{
    return table == 1 || table == 2 || table == 5 || table == 10;
}

std::unique_ptr<Chooser> chooser(Way way, unsigned seed, const DiplomaParameters& parameters,
                                 const PlannerParameters& planner)
{
    if (way == Die)
        return std::make_unique<DieChooser>(seed);
    if (way == Leitner)
        return std::make_unique<LeitnerChooser>();
    return std::make_unique<SlimChooser>(seed, LearnerParameters{}, planner, parameters);
}

Count run(Child child, Way way, unsigned seed, const DiplomaParameters& parameters, const PlannerParameters& planner)
{
    const std::unique_ptr<Chooser> choose = chooser(way, seed, parameters, planner);
    Diplomas rules(parameters);
    std::array<bool, 11> given{};
    Count count;
    count.children = 1;
    // From 1 January 2027, five school days a week, at 16:00, series four
    // minutes apart, exercises twelve seconds apart.
    const double start = 1798761600.0;
    for (int day = 0; day < kDays; ++day) {
        const double calendar = day + 2 * (day / 5);
        int previous = -1;
        for (int s = 0; s < 3; ++s) {
            choose->startSeries();
            for (int e = 0; e < 10; ++e) {
                const double now = start + calendar * kDay + 16 * 3600.0 + s * 240.0 + e * 12.0;
                const int f = choose->next(now, child);
                const auto [right, ms] = child.answer(f, now, previous);
                choose->answered(f, right, ms, now);
                rules.add(now, QDateTime::fromSecsSinceEpoch(qint64(now)).date(), factK(f), factD(f), right, ms);
                previous = f;
            }
            for (int table : rules.earnedTables()) {
                if (given[table])
                    continue;
                given[table] = true;
                ++count.given;
                bool known = true;
                for (int k = 1; k <= 10; ++k)
                    known = known && child.known(factIndex(k, table));
                count.honest += known ? 1 : 0;
                if (isEasy(table)) {
                    count.easyDays.push_back(day + 1);
                    count.easyEarly = count.easyEarly || day < kEarlyDays;
                }
            }
        }
    }
    count.childrenWithOne = count.given > 0 ? 1 : 0;
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int children = 200;
    DiplomaParameters parameters;
    const QStringList arguments = app.arguments();
    auto option = [&arguments](const char* name, int fallback) {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < arguments.size() ? arguments[at + 1].toInt() : fallback;
    };
    children = std::max(1, option("--children", children));
    parameters.daysNeeded = option("--days", parameters.daysNeeded);
    parameters.fluentMs = option("--ms", parameters.fluentMs);
    parameters.spanDays = option("--span", parameters.spanDays);
    parameters.firstTry = !arguments.contains(QLatin1String("--any"));
    PlannerParameters planner;
    planner.confirmPerSeries = option("--confirm", int(planner.confirmPerSeries));
    planner.confirmFree = option("--confirm-free", int(planner.confirmFree));

    QTextStream out(stdout);
    out << "Children: " << children << " per family, tables 1-10, 3 series of 10 a day, 5 days a week, "
        << kDays << " school days\n\n";
    out << "| Family | Way of choosing | Diplomas given | Per child | Children with one | Honest "
           "| Easy table by day " << kEarlyDays << " | Easy tables: median day |\n"
           "|---|---|---|---|---|---|---|---|\n";
    Count all;
    for (Family family : kFamilies) {
        for (int way = 0; way < Ways; ++way) {
            std::vector<Count> counts{size_t(children)};
            std::atomic<int> next{0};
            auto work = [&] {
                for (int c = next++; c < children; c = next++) {
                    const unsigned seed = 1000u + unsigned(c);
                    counts[size_t(c)] = run(Child(family, seed), Way(way), seed, parameters, planner);
                }
            };
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t)
                threads.emplace_back(work);
            for (std::thread& thread : threads)
                thread.join();
            Count sum;
            for (const Count& c : counts) {
                sum.given += c.given;
                sum.honest += c.honest;
                sum.children += c.children;
                sum.childrenWithOne += c.childrenWithOne;
                sum.easyEarly += c.easyEarly;
                sum.easyDays.insert(sum.easyDays.end(), c.easyDays.begin(), c.easyDays.end());
            }
            std::sort(sum.easyDays.begin(), sum.easyDays.end());
            all.given += sum.given;
            all.honest += sum.honest;
            out << "| " << QString::fromStdString(familyName(family)) << " | " << kWayNames[way] << " | "
                << sum.given << " | " << QString::number(double(sum.given) / sum.children, 'f', 1) << " | "
                << QString::number(100.0 * sum.childrenWithOne / sum.children, 'f', 0) << " % | "
                << (sum.given ? QString::number(100.0 * sum.honest / sum.given, 'f', 1) + " %" : QStringLiteral("-"))
                << " | " << QString::number(100.0 * sum.easyEarly / sum.children, 'f', 0) << " % | "
                << (sum.easyDays.empty() ? QStringLiteral("-") : QString::number(sum.easyDays[sum.easyDays.size() / 2]))
                << " |\n";
            out.flush();
        }
    }
    const double honest = all.given ? 100.0 * all.honest / all.given : 100.0;
    out << "\nOf " << all.given << " diplomas, " << QString::number(honest, 'f', 1)
        << " % for a table whose ten facts the simulator counts as known at that moment (goal >= 95 %): "
        << (honest >= 95.0 ? "met" : "NOT met") << '\n';
    return honest >= 95.0 ? 0 : 1;
}
