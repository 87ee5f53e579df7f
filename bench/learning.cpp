// Simulated children practise the tables 1 to 10 for up to 60 school days,
// three series of ten exercises a day, five days a week, and the three ways of
// choosing exercises are compared: the plain die, Leitner boxes and "Slim
// oefenen" (the game's own planner and learner model). See bench/README.md.
//
// The children's memory follows a model of its own, not the planner's: the
// stability/retrievability model of FSRS (version 4) with its published
// default weights, a difficulty per child and fact, prior knowledge per child
// and fact, and children who forget faster. The planner only sees what the
// game sees: the answer typed and the time it took.
//
//   learning [children] [csv-file]

#include "practice/PracticeSession.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kFacts = 100; // k 1..10 x d 1..10
constexpr int kMaxDays = 60;
constexpr int kWeeks4 = 20; // school days in four weeks
constexpr int kSeriesPerDay = 3;
constexpr double kDay = 86400.0;
constexpr int kFluentMs = 5000;

int factIndex(int k, int d) { return (k - 1) * 10 + (d - 1); }

// ---- the simulated child -------------------------------------------------------

// FSRS-4 default weights (Ye, Su & Cao 2022; open-spaced-repetition, 2023).
constexpr double w0 = 0.4, w8 = 1.49, w9 = 0.14, w10 = 0.94, w11 = 2.18, w12 = 0.05, w13 = 0.34, w14 = 1.26;

struct FactTruth {
    double difficulty = 5; // 1..10
    double stability = 0;  // days; 0: never learned
    double last = -1;      // time of the last exposure (seconds), -1 none
};

struct Child {
    std::array<FactTruth, kFacts> facts;
    double forgetting = 1.0; // > 1: forgets faster (stability gains shrink)
    double motorMs = 1500;   // reading, typing, pressing the button
    std::mt19937_64 random;

    // Retrievability after `days` with stability s (FSRS-4 power curve).
    static double retrievability(double days, double s)
    {
        return s <= 0 ? 0.0 : 1.0 / (1.0 + days / (9.0 * s));
    }
    // The answer time the child would need on average with stability s.
    double expectedMs(double s) const { return motorMs + 1000.0 + 6000.0 * std::exp(-s / 3.0); }

    bool known(int f) const
    {
        const FactTruth& fact = facts[f];
        return retrievability(1.0, fact.stability) >= 0.9 && expectedMs(fact.stability) <= kFluentMs;
    }

    // Answers k x d at time t: whether right and how long it took. The right
    // result is shown afterwards either way (the game does).
    std::pair<bool, int> answer(int k, int d, double t)
    {
        FactTruth& fact = facts[factIndex(k, d)];
        const double days = fact.last < 0 ? 1e9 : (t - fact.last) / kDay;
        // Prior knowledge counts as learned long ago, at its stability.
        const double r = fact.last < 0 ? (fact.stability > 0 ? 0.9 : 0.0) : retrievability(days, fact.stability);
        std::uniform_real_distribution<double> uniform(0, 1);
        std::lognormal_distribution<double> spread(0.0, 0.25);
        const bool right = uniform(random) < r;
        int ms = 0;
        const double dd = fact.difficulty;
        if (right) {
            ms = int(expectedMs(fact.stability) * spread(random));
            if (fact.stability <= 0) {
                fact.stability = w0;
            } else {
                const double gain = std::exp(w8) * (11 - dd) * std::pow(fact.stability, -w9)
                    * (std::exp(w10 * (1 - r)) - 1);
                fact.stability *= 1 + gain / forgetting;
            }
        } else {
            ms = int((motorMs + 6000.0) * spread(random));
            if (fact.stability <= 0) {
                // Seen for the first time: the shown result is a first study.
                fact.stability = w0 / forgetting;
            } else {
                const double lapse = w11 * std::pow(dd, -w12) * (std::pow(fact.stability + 1, w13) - 1)
                    * std::exp(w14 * (1 - r));
                fact.stability = std::min(fact.stability, std::max(lapse / forgetting, w0 / forgetting));
            }
        }
        fact.last = t;
        return {right, ms};
    }
};

Child makeChild(unsigned seed)
{
    Child child;
    child.random.seed(seed);
    std::mt19937_64 draw(seed * 7919u + 17u);
    std::uniform_real_distribution<double> uniform(0, 1);
    std::normal_distribution<double> normal(0, 1);
    // One child in four forgets twice as fast.
    child.forgetting = uniform(draw) < 0.25 ? 2.0 : 1.0;
    child.motorMs = 1100 + 700 * uniform(draw);
    for (int k = 1; k <= 10; ++k) {
        for (int d = 1; d <= 10; ++d) {
            FactTruth& fact = child.facts[factIndex(k, d)];
            const bool easy = k == 1 || k == 2 || k == 5 || k == 10 || d == 1 || d == 2 || d == 5 || d == 10;
            const bool hard = k >= 6 && k <= 9 && d >= 6 && d <= 9 && k * d > 40;
            const double base = hard ? 8.0 : easy ? 2.5 : 5.5;
            fact.difficulty = std::clamp(base + normal(draw), 1.0, 10.0);
            // Most children know the easy facts already, some of the others.
            const double knownChance = easy ? 0.8 : hard ? 0.0 : 0.25;
            if (uniform(draw) < knownChance)
                fact.stability = (easy ? 5.0 : 2.0) * std::exp(0.5 * normal(draw));
        }
    }
    return child;
}

// ---- the three ways of choosing ---------------------------------------------------

struct Chooser {
    virtual ~Chooser() = default;
    virtual void startSeries() {}
    virtual std::pair<int, int> next(double now) = 0;
    virtual void answered(int k, int d, bool right, int ms, double now) = 0;
};

// The plain die: the multipliers 1..10 in order, the die among the tables.
struct DieChooser : Chooser {
    std::mt19937_64 random;
    int at = 0;
    explicit DieChooser(unsigned seed) : random(seed) {}
    void startSeries() override { at = 0; }
    std::pair<int, int> next(double) override
    {
        std::uniform_int_distribution<int> die(1, 10);
        return {++at, die(random)};
    }
    void answered(int, int, bool, int, double) override {}
};

// Leitner boxes 1..5, box n asked again after 0, 1, 2, 4, 8 school days (box
// 1: once every series); right moves a fact up a box, wrong back to box 1.
struct LeitnerChooser : Chooser {
    std::array<int, kFacts> box{};      // 0: never asked
    std::array<double, kFacts> last{};
    std::array<bool, kFacts> thisSeries{};
    std::array<int, 2> recent{-1, -1};
    int day = 0;
    double dayStart = 0;
    std::array<int, kFacts> lastDay{};

    void startSeries() override { thisSeries.fill(false); }
    std::pair<int, int> next(double now) override
    {
        static constexpr int interval[6] = {0, 0, 1, 2, 4, 8};
        const int today = int(now / kDay);
        int best = -1;
        double bestKey = 1e300;
        for (int f = 0; f < kFacts; ++f) {
            if (f == recent[0] || f == recent[1])
                continue;
            double key;
            if (box[f] == 0)
                key = 3e6 + f; // new facts after the due ones
            else if (box[f] == 1)
                key = thisSeries[f] ? 5e6 + last[f] / kDay : 1e6 + last[f] / kDay;
            else if (today - lastDay[f] >= interval[box[f]])
                key = 2e6 + box[f] * 1e4 + last[f] / kDay;
            else
                key = 4e6 + last[f] / kDay; // nothing due: the one asked longest ago
            if (key < bestKey) {
                bestKey = key;
                best = f;
            }
        }
        return {best / 10 + 1, best % 10 + 1};
    }
    void answered(int k, int d, bool right, int, double now) override
    {
        const int f = factIndex(k, d);
        box[f] = right ? std::min(5, box[f] + 1) : 1;
        last[f] = now;
        lastDay[f] = int(now / kDay);
        thisSeries[f] = true;
        recent = {recent[1], f};
    }
};

// The game's planner on the game's learner model.
struct SlimChooser : Chooser {
    PracticeSession session;
    explicit SlimChooser(unsigned seed) : session({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, seed) {}
    void startSeries() override { session.startSeries(); }
    std::pair<int, int> next(double now) override
    {
        const Planner::Fact fact = session.next(now);
        return {fact.k, fact.d};
    }
    void answered(int k, int d, bool right, int ms, double now) override { session.answered(now, k, d, right, ms); }
};

// ---- one run ------------------------------------------------------------------------

struct Outcome {
    int days = kMaxDays + 1; // kMaxDays + 1: not all known within the cap
    double knownAt4Weeks = 0;
};

Outcome run(Child child, Chooser& chooser)
{
    Outcome outcome;
    // Day 0 is a Monday; practice starts at 16:00, series four minutes apart,
    // exercises twelve seconds apart.
    const double start = 1798761600.0; // a Monday, 00:00 UTC
    for (int day = 0; day < kMaxDays; ++day) {
        const double calendar = day + 2 * (day / 5);
        for (int s = 0; s < kSeriesPerDay; ++s) {
            chooser.startSeries();
            for (int e = 0; e < 10; ++e) {
                const double now = start + calendar * kDay + 16 * 3600.0 + s * 240.0 + e * 12.0;
                const auto [k, d] = chooser.next(now);
                const auto [right, ms] = child.answer(k, d, now);
                chooser.answered(k, d, right, ms, now);
            }
        }
        int known = 0;
        for (int f = 0; f < kFacts; ++f)
            known += child.known(f) ? 1 : 0;
        if (day + 1 == kWeeks4)
            outcome.knownAt4Weeks = known / double(kFacts);
        if (known == kFacts) {
            outcome.days = day + 1;
            if (day + 1 < kWeeks4)
                outcome.knownAt4Weeks = 1.0;
            break;
        }
    }
    return outcome;
}

double percentile(std::vector<int> values, double p)
{
    std::sort(values.begin(), values.end());
    const double at = p * (values.size() - 1);
    const size_t low = size_t(std::floor(at));
    const size_t high = std::min(values.size() - 1, low + 1);
    return values[low] + (at - low) * (values[high] - values[low]);
}

QString days(double value)
{
    if (value > kMaxDays)
        return QStringLiteral("> %1").arg(kMaxDays);
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int children = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const QString csvPath = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();

    const char* names[3] = {"Dobbelsteen", "Leitner-dozen", "Slim oefenen"};
    std::vector<int> daysOf[3];
    double knownSum[3] = {};
    std::vector<std::array<double, kMaxDays>> curve(3);
    for (int c = 0; c < children; ++c) {
        const unsigned seed = 1000u + unsigned(c);
        const Child child = makeChild(seed);
        DieChooser die(seed);
        LeitnerChooser leitner;
        SlimChooser slim(seed);
        Chooser* choosers[3] = {&die, &leitner, &slim};
        for (int m = 0; m < 3; ++m) {
            const Outcome outcome = run(child, *choosers[m]);
            daysOf[m].push_back(outcome.days);
            knownSum[m] += outcome.knownAt4Weeks;
        }
    }

    QTextStream out(stdout);
    out << "Children: " << children << ", tables 1-10, 3 series a day, 5 days a week, cap " << kMaxDays
        << " school days\n\n";
    out << "| Way of choosing | Median days | Middle half (P25-P75) | P10-P90 | All known by day 60 | Known after 4 weeks |\n";
    out << "|---|---|---|---|---|---|\n";
    QFile csv(csvPath);
    const bool writeCsv = !csvPath.isEmpty() && csv.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream csvOut(&csv);
    if (writeCsv)
        csvOut << "way,p10,p25,median,p75,p90,known4weeks\n";
    for (int m = 0; m < 3; ++m) {
        const auto& v = daysOf[m];
        const int within = int(std::count_if(v.begin(), v.end(), [](int d) { return d <= kMaxDays; }));
        out << "| " << names[m] << " | " << days(percentile(v, 0.5)) << " | " << days(percentile(v, 0.25))
            << "-" << days(percentile(v, 0.75)) << " | " << days(percentile(v, 0.1)) << "-"
            << days(percentile(v, 0.9)) << " | " << QString::number(100.0 * within / v.size(), 'f', 0) << " % | "
            << QString::number(100.0 * knownSum[m] / children, 'f', 0) << " % |\n";
        if (writeCsv)
            csvOut << '"' << names[m] << "\"," << percentile(v, 0.1) << ',' << percentile(v, 0.25) << ','
                   << percentile(v, 0.5) << ',' << percentile(v, 0.75) << ',' << percentile(v, 0.9) << ','
                   << 100.0 * knownSum[m] / children << '\n';
    }
    const double die = percentile(daysOf[0], 0.5);
    const double leitner = percentile(daysOf[1], 0.5);
    const double slim = percentile(daysOf[2], 0.5);
    out << "\nGoal: Slim oefenen at most half the days of the die (" << days(slim) << " <= " << die / 2
        << "), and fewer than Leitner (" << days(slim) << " < " << days(leitner) << "): "
        << (slim <= die / 2 && slim < leitner ? "met" : "NOT met") << "\n";
    return 0;
}
