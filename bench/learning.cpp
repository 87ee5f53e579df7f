// Simulated children practise the tables 1 to 10 for up to 60 school days,
// three series of ten exercises a day, five days a week. Five ways of choosing
// the exercises are compared on children of four families of memory models
// (LearnerFamilies.h), none of them the planner's: the plain die, Leitner
// boxes, "Slim oefenen" (the game's own planner and learner model, seeing only
// the typed answer and its time), an oracle that sees the true memory, and
// that oracle bound by the game's rules of a series as well.
// See bench/README.md.
//
//   learning [--children N] [--csv FILE] [--family A|B|C|D] [--tune]
//            [--set name=value ...] [--profile] [--evidence FILE]
//
// --tune runs only the families that parameters may be chosen on: the one
// kept aside (B) is left out. --set changes a parameter of the learner model
// or the planner for this run (the names are those of LearnerParameters and
// PlannerParameters). --profile also prints where each way's exercises went.
// --evidence writes, for Slim oefenen, every fact asked at the end of every
// other school day: its kind, whether it is truly known, whether the model
// counts it known, the day, and the features of LearnerModel::knownFeatures.

#include "Choosers.h"
#include "LearnerFamilies.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <atomic>
#include <mutex>
#include <cstdio>
#include <cmath>
#include <map>
#include <thread>
#include <vector>

using namespace learning;

namespace {

constexpr int kMaxDays = 60;
constexpr int kWeeks4 = 20; // school days in four weeks
constexpr int kSeriesPerDay = 3;
// One past the last day, so a goal that was not reached sorts after the real days in percentile()
// and days() can print it as "> 60".
constexpr int kNever = kMaxDays + 1;

// main() loops from 0 up to Ways and casts back to Way, so kWayNames must keep this order. Ways is
// the count, which also sizes the arrays of outcomes and medians.
enum Way { Die, Leitner, Slim, Oracle, RuledOracle, Ways };
const char* const kWayNames[Ways] = {"Dobbelsteen", "Leitner-dozen", "Slim oefenen", "Orakel", "Orakel met de regels"};

// What one child did under one way of choosing. run() fills it and main() takes medians and sums
// over the children of a family.
struct Outcome {
    int days90 = kNever;  // school days until 90 of 100 facts are known
    int days100 = kNever; // until all 100
    int knownAt4Weeks = 0;
    int right = 0;
    int answers = 0;
    int onKnown = 0; // exercises of a fact that was truly known already
    // Slim oefenen: facts the model counts as known, and how many of them
    // truly are, summed over the ends of all school days.
    long bekend = 0;
    long bekendTrue = 0;
    // Where the exercises went: a fact asked for the first time (truly known
    // or not); one asked before and truly known, then in the same sitting or
    // not; one asked before and not truly known, the same sitting or not.
    std::array<int, 6> where{};
};

// The order must match kWhereNames, and the number of kinds must match the size of Outcome::where,
// which is written there as a plain 6.
enum Where { FirstKnown, FirstNot, AgainKnownSitting, AgainKnownLater, LearningSitting, LearningLater, Wheres };
const char* const kWhereNames[Wheres] = {"first ask, known", "first ask, not known", "again, known, same sitting",
                                         "again, known, later day", "again, learning, same sitting",
                                         "again, learning, later day"};

// The parameters that --set may change. main() changes them before the threads start; after that
// run() only reads them, so the threads share one copy without a lock.
struct Settings {
    LearnerParameters model;
    PlannerParameters planner;
};

// Slim gets both sets of parameters and the oracle with the rules only the planner's, so a --set
// of a planner parameter reaches both of them. The die, Leitner and the plain oracle are built
// without settings and stay a fixed yardstick.
std::unique_ptr<Chooser> makeChooser(Way way, unsigned seed, const Settings& settings)
{
    switch (way) {
    case Die:
        return std::make_unique<DieChooser>(seed);
    case Leitner:
        return std::make_unique<LeitnerChooser>();
    case Slim:
        return std::make_unique<SlimChooser>(seed, settings.model, settings.planner);
    case Oracle:
        return std::make_unique<OracleChooser>();
    default:
        return std::make_unique<RuledOracleChooser>(settings.planner);
    }
}

// --evidence: what the learner model knows of each fact asked, and the truth,
// at the end of every other school day (for tools/fit-known).
std::FILE* evidenceFile = nullptr;
// Held while a child's lines are written, because the worker threads of main() share evidenceFile.
std::mutex evidenceMutex;

// Plays one child through the school days with one way of choosing. The child is taken by value:
// its memory changes as it answers, and the caller hands the same child to the next way, which
// must find it as it was at the start.
Outcome run(Child child, Way way, unsigned seed, const Settings& settings)
{
    const std::unique_ptr<Chooser> chooser = makeChooser(way, seed, settings);
    Outcome outcome;
    // Day 0 is a Monday; practice starts at 16:00, series four minutes apart,
    // exercises twelve seconds apart.
    const double start = 1798761600.0;
    int known = child.knownCount();
    // The last school day on which a fact was asked, -1 when it has not been asked yet.
    std::array<int, kFacts> lastDay;
    lastDay.fill(-1);
    // Practice stops at the end of the day on which all facts are known, so a quick child gives
    // fewer answers than the 60 * 3 * 10 = 1800 of a full run.
    for (int day = 0; day < kMaxDays && known < kFacts; ++day) {
        // Adds a weekend after five school days: day 4 stays 4, day 5 becomes 7 and day 10 becomes
        // 14. The days without practice thus count in the times that the child and the chooser
        // see.
        const double calendar = day + 2 * (day / 5);
        // Reset once a day and not per series: the first exercise of the second series still has
        // the last one of the first series as its predecessor.
        int previous = -1;
        for (int s = 0; s < kSeriesPerDay; ++s) {
            chooser->startSeries();
            for (int e = 0; e < 10; ++e) {
                // Time must keep rising within a day. A series spans 9 * 12 = 108 seconds, well
                // inside the 240 between two starts; the last exercise of a day falls at 16:09:48.
                const double now = start + calendar * kDay + 16 * 3600.0 + s * 240.0 + e * 12.0;
                const int f = chooser->next(now, child);
                // Read before the child answers, so that it tells the state in which the exercise
                // was asked and not what the answer did to it.
                const bool truly = child.known(f);
                outcome.onKnown += truly ? 1 : 0;
                // The three series of a day count as one sitting. This must be worked out before
                // lastDay is updated below, or it would be true for each exercise.
                const bool sameSitting = lastDay[f] == day;
                // Exactly one kind is counted per exercise, so the six add up to the answers. A
                // fact first asked on day 3 while not known counts as FirstNot; asked again that
                // day, still not known, as LearningSitting; on day 4, once known, as
                // AgainKnownLater.
                ++outcome.where[lastDay[f] < 0 ? (truly ? FirstKnown : FirstNot)
                                    : truly ? (sameSitting ? AgainKnownSitting : AgainKnownLater)
                                            : (sameSitting ? LearningSitting : LearningLater)];
                lastDay[f] = day;
                // The child answers from its true memory; the chooser is then told only the fact,
                // whether it was right, the time taken and the moment.
                const auto [right, ms] = child.answer(f, now, previous);
                chooser->answered(f, right, ms, now);
                previous = f;
                outcome.right += right ? 1 : 0;
                ++outcome.answers;
            }
        }
        // Counted once a day, after the third series, so the goals below are reached at the end of
        // a day and not halfway.
        known = child.knownCount();
        if (evidenceFile && way == Slim && day % 2 == 0) {
            // The cast relies on makeChooser() returning a SlimChooser for Slim, which the test of
            // way above makes sure of.
            const auto* slim = static_cast<SlimChooser*>(chooser.get());
            const LearnerModel& model = slim->session().model();
            // Locked for the whole loop over the facts, so that the lines of one child and day
            // stay together. The order of the children in the file still depends on the threads.
            std::lock_guard lock(evidenceMutex);
            for (int f = 0; f < kFacts; ++f) {
                if (!model.fact(factK(f), factD(f)).seen())
                    continue;
                // The columns are the kind, the truth, the model's verdict and the day counted
                // from 0; the features follow on the same line.
                std::fprintf(evidenceFile, "%d,%d,%d,%d", int(LearnerModel::kindOf(factK(f), factD(f))), int(child.known(f)), int(model.known(factK(f), factD(f))), day);
                for (double x : model.knownFeatures(factK(f), factD(f)))
                    std::fprintf(evidenceFile, ",%.4f", x);
                std::fprintf(evidenceFile, "\n");
            }
        }
        if (way == Slim) {
            // Counted again each day: a fact the model calls known on ten evenings adds ten to
            // bekend, and to bekendTrue only for the evenings on which the child truly knew it.
            const std::array<bool, kFacts> said = static_cast<SlimChooser*>(chooser.get())->known();
            for (int f = 0; f < kFacts; ++f) {
                outcome.bekend += said[f] ? 1 : 0;
                outcome.bekendTrue += said[f] && child.known(f) ? 1 : 0;
            }
        }
        // Only the first time counts. A child with 92 facts on day 14 and 89 on day 15 keeps 14.
        if (known >= 90 && outcome.days90 == kNever)
            outcome.days90 = day + 1;
        // Needs no test for an earlier day, since the loop ends after this one.
        if (known == kFacts)
            outcome.days100 = day + 1;
        if (day + 1 == kWeeks4)
            outcome.knownAt4Weeks = known;
    }
    // A child done on day 12 leaves the loop before day 20 and would otherwise keep 0 here. kNever
    // is above kWeeks4, so a child that never got there is not touched.
    if (outcome.days100 <= kWeeks4)
        outcome.knownAt4Weeks = kFacts;
    return outcome;
}

// Sorts its own copy and interpolates between the two nearest values. The list must not be empty,
// because size() - 1 is unsigned; main() keeps at least one child.
double percentile(std::vector<int> values, double p)
{
    std::sort(values.begin(), values.end());
    // For 200 children and p = 0.5 this is 99.5, so the result lies halfway between the values at
    // 99 and 100.
    const double at = p * double(values.size() - 1);
    const size_t low = size_t(std::floor(at));
    // Without the limit, p = 1 or a list of one value would read past the end.
    const size_t high = std::min(values.size() - 1, low + 1);
    return values[low] + (at - low) * (values[high] - values[low]);
}

// Interpolation can give a half day, shown as "23.5", while whole days get no decimal. A value
// between 60 and 61 mixes in a child that did not finish, and prints as "> 60".
QString days(double value)
{
    if (value > kMaxDays)
        return QStringLiteral("> %1").arg(kMaxDays);
    return QString::number(value, 'f', value == std::floor(value) ? 0 : 1);
}

// Every parameter --set may change, by name.
std::map<QString, double*> parameterNames(Settings& s)
{
    // The map points into s, so it is valid only as long as s lives, and writing through it
    // changes the settings that run() reads.
    std::map<QString, double*> names{
        {"firstScale", &s.model.firstScale}, {"gain", &s.model.gain}, {"gainDecay", &s.model.gainDecay},
        {"spacing", &s.model.spacing}, {"slow", &s.model.slow}, {"fast", &s.model.fast}, {"lapse", &s.model.lapse},
        {"lapseRecall", &s.model.lapseRecall}, {"forgettingStep", &s.model.forgettingStep},
        {"fastMs", &s.model.fastMs}, {"mirrorShare", &s.model.mirrorShare}, {"priorStep", &s.model.priorStep}, {"shortTermMost", &s.model.shortTermMost},
        {"targetDays", &s.planner.targetDays}, {"studyValue", &s.planner.studyValue},
        {"fluencyValue", &s.planner.fluencyValue}, {"confirmValue", &s.planner.confirmValue},
        {"successAim", &s.planner.successAim}, {"successSlack", &s.planner.successSlack},
        {"spread", &s.planner.spread}, {"jitter", &s.planner.jitter},
        {"sureChance", &s.planner.sureChance}, {"sureGain", &s.planner.sureGain}, {"sureWeight", &s.planner.sureWeight}, {"sureJitter", &s.planner.sureJitter}, {"finishValue", &s.planner.finishValue}, {"keepValue", &s.planner.keepValue},
        {"sittingValue", &s.planner.sittingValue}, {"gainWeight", &s.planner.gainWeight}, {"confirmPerSeries", &s.planner.confirmPerSeries}, {"confirmFree", &s.planner.confirmFree}, {"knownEvidence", &s.model.knownEvidence}, {"dayGap", &s.model.dayGap}};
    for (int i = 0; i < 4; ++i) {
        names[QStringLiteral("first%1").arg(i)] = &s.model.first[i];
        names[QStringLiteral("shortTerm%1").arg(i)] = &s.model.shortTerm[i];
    }
    for (int i = 0; i < LearnerParameters::KnownFeatures; ++i)
        names[QStringLiteral("knownWeight%1").arg(i)] = &s.model.knownWeights[i];
    // One value for each kind of fact, with the index as part of the name: priorChance0 to
    // priorChance2. The counts in these loops must follow the sizes of the arrays.
    for (int i = 0; i < 3; ++i) {
        names[QStringLiteral("priorChance%1").arg(i)] = &s.model.priorChance[i];
        names[QStringLiteral("difficulty%1").arg(i)] = &s.model.difficulty[i];
    }
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int children = 200;
    QString csvPath;
    bool profile = false;
    std::vector<Family> families(kFamilies.begin(), kFamilies.end());
    Settings settings;
    std::map<QString, double*> names = parameterNames(settings);
    const QStringList arguments = app.arguments().mid(1);
    QTextStream err(stderr);
    // Arguments act in the order given. One that takes a value steps i once more, so that the
    // value is not read as an argument itself.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (a == QLatin1String("--children")) {
            // Text that is not a number reads as 0 and becomes 1. The averages and percentiles
            // below need at least one child.
            children = std::max(1, value.toInt());
            ++i;
        } else if (a == QLatin1String("--csv")) {
            csvPath = value;
            ++i;
        } else if (a == QLatin1String("--family")) {
            families.clear();
            for (Family family : kFamilies) {
                if (familyName(family).front() == value.toStdString().front())
                    families.push_back(family);
            }
            ++i;
        } else if (a == QLatin1String("--evidence")) {
            evidenceFile = std::fopen(value.toLocal8Bit().constData(), "w");
            if (!evidenceFile) {
                err << "learning: cannot write " << value << '\n';
                return 2;
            }
            ++i;
        } else if (a == QLatin1String("--profile")) {
            profile = true;
        } else if (a == QLatin1String("--tune")) {
            families.erase(std::remove(families.begin(), families.end(), kKeptAside), families.end());
        } else if (a == QLatin1String("--set")) {
            // Exactly one "=" and a known name are required, so a misspelt parameter stops the run
            // instead of quietly testing the defaults.
            const QStringList pair = value.split(QLatin1Char('='));
            if (pair.size() != 2 || !names.count(pair[0])) {
                err << "learning: no parameter " << value << '\n';
                return 2;
            }
            *names[pair[0]] = pair[1].toDouble();
            ++i;
        } else {
            err << "learning: unknown argument " << a << '\n';
            return 2;
        }
    }

    QTextStream out(stdout);
    out << "Children: " << children << " per family, tables 1-10, 3 series of 10 a day, 5 days a week, cap "
        << kMaxDays << " school days\n";
    QFile csv(csvPath);
    const bool writeCsv = !csvPath.isEmpty() && csv.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTextStream csvOut(&csv);
    if (writeCsv)
        csvOut << "family,way,p25_90,median_90,p75_90,p25_100,median_100,p75_100,known4weeks,right\n";
    bool allMet = true;
    for (Family family : families) {
        // Sized before the threads start and not resized after. A thread writes only to the
        // elements of the child it drew, so no lock is needed.
        std::vector<std::array<Outcome, Ways>> outcomes{size_t(children)};
        std::atomic<int> nextChild{0};
        auto work = [&] {
            // The atomic counter gives each child to one thread, and a thread stops at the first
            // number that is out of range. Slow children therefore do not hold up a fixed share of
            // the others.
            for (int c = nextChild++; c < children; c = nextChild++) {
                // The seed depends only on the child's number, so the ways are compared on the
                // same children and the outcomes do not depend on which thread ran them.
                const unsigned seed = 1000u + unsigned(c);
                const Child child(family, seed);
                for (int way = 0; way < Ways; ++way)
                    outcomes[size_t(c)][way] = run(child, Way(way), seed, settings);
            }
        };
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back(work);
        for (std::thread& thread : threads)
            thread.join();

        double knownAtStart = 0;
        // The outcomes do not keep the start, so the same children are made again from their
        // seeds.
        for (int c = 0; c < children; ++c)
            knownAtStart += Child(family, 1000u + unsigned(c)).knownCount();
        out << "\n### " << QString::fromStdString(familyName(family))
            << (family == kKeptAside ? " (kept aside: no parameter was chosen on it)" : "") << "\n\n"
            << "Truly known before the first game: " << QString::number(knownAtStart / children, 'f', 1)
            << " of 100 facts on average.\n\n";
        out << "| Way of choosing | Days to 90 known: median (P25-P75) | Days to 100 known: median (P25-P75) "
               "| Known after 4 weeks | Answers right | Asked while known | Said known and truly known |\n";
        out << "|---|---|---|---|---|---|---|\n";
        double median90[Ways] = {};
        double median100[Ways] = {};
        double rightShare[Ways] = {};
        double rightLow[Ways] = {};
        double precision = 0;
        for (int way = 0; way < Ways; ++way) {
            std::vector<int> d90, d100, perMille;
            double known = 0, right = 0, answers = 0, bekend = 0, bekendTrue = 0, onKnown = 0;
            for (const auto& o : outcomes) {
                d90.push_back(o[way].days90);
                // percentile() takes whole numbers, so shares are kept per thousand: 26 right of
                // 30 gives 866, which the division by 10 below turns back into 86.6 %.
                perMille.push_back(1000 * o[way].right / std::max(1, o[way].answers));
                d100.push_back(o[way].days100);
                known += o[way].knownAt4Weeks;
                right += o[way].right;
                answers += o[way].answers;
                onKnown += o[way].onKnown;
                bekend += double(o[way].bekend);
                bekendTrue += double(o[way].bekendTrue);
            }
            median90[way] = percentile(d90, 0.5);
            median100[way] = percentile(d100, 0.5);
            // Taken over all answers together, so a child that needs more days weighs more. The
            // P10 below counts each child once.
            rightShare[way] = right / answers;
            rightLow[way] = percentile(perMille, 0.1) / 10.0;
            // Only Slim has a model that calls facts known. If it never did so, it made no false
            // claim and the precision counts as 1.
            if (way == Slim)
                precision = bekend > 0 ? bekendTrue / bekend : 1.0;
            out << "| " << kWayNames[way] << " | " << days(median90[way]) << " (" << days(percentile(d90, 0.25)) << "-"
                << days(percentile(d90, 0.75)) << ") | " << days(median100[way]) << " ("
                << days(percentile(d100, 0.25)) << "-" << days(percentile(d100, 0.75)) << ") | "
                << QString::number(known / children, 'f', 1) << " | "
                << QString::number(100.0 * rightShare[way], 'f', 0) << " % | "
                << QString::number(100.0 * onKnown / answers, 'f', 0) << " % | "
                << (way == Slim ? QString::number(100.0 * precision, 'f', 1) + QStringLiteral(" %") : QStringLiteral("-"))
                << " |\n";
            // The days are written as plain numbers here: a goal that was not reached is 61, where
            // the table prints "> 60".
            if (writeCsv)
                csvOut << '"' << QString::fromStdString(familyName(family)) << "\",\"" << kWayNames[way] << "\","
                       << percentile(d90, 0.25) << ',' << median90[way] << ',' << percentile(d90, 0.75) << ','
                       << percentile(d100, 0.25) << ',' << median100[way] << ',' << percentile(d100, 0.75) << ','
                       << known / children << ',' << 100.0 * rightShare[way] << '\n';
        }
        if (profile) {
            out << "\nWhere the exercises went (share of all exercises):\n\n| Way of choosing |";
            for (const char* name : kWhereNames)
                out << ' ' << name << " |";
            out << "\n|---|---|---|---|---|---|---|\n";
            for (int way = 0; way < Ways; ++way) {
                std::array<double, Wheres> sum{};
                double all = 0;
                for (const auto& o : outcomes) {
                    for (int w = 0; w < Wheres; ++w)
                        sum[w] += o[way].where[w];
                    all += o[way].answers;
                }
                out << "| " << kWayNames[way] << " |";
                for (double v : sum)
                    out << ' ' << QString::number(100.0 * v / all, 'f', 0) << " % |";
                out << '\n';
            }
        }
        // When neither median reaches 90 facts this is 61 / 61 = 1.00, but Slim's days to 100 are
        // then beyond the cap as well and the goal still fails.
        const double vsOracle = median90[Slim] / median90[Oracle];
        const double vsRuled = median90[Slim] / median90[RuledOracle];
        // If the die is not done by day 60 it counts as 61, so the ratio is an upper bound: 24 /
        // 61 gives 0.39, and the true one can only be lower.
        const double vsDie = median100[Slim] / median100[Die];
        // The oracle with the rules and the P10 shares are printed for comparison and do not
        // decide the goal.
        const bool met = vsOracle <= 1.25 && median100[Slim] <= kMaxDays && vsDie <= 0.4 && rightShare[Slim] >= 0.7
            && precision >= 0.9;
        allMet = allMet && met;
        out << "\nSlim / oracle, days to 90 known: " << QString::number(vsOracle, 'f', 2) << " (goal <= 1.25)"
            << " (against the oracle with the rules of a series: " << QString::number(vsRuled, 'f', 2) << ")"
            << "; Slim / die, days to 100 known: "
            << (median100[Slim] > kMaxDays ? QStringLiteral("not known (Slim is not done by day 60)")
                    : median100[Die] > kMaxDays ? QStringLiteral("%1 or less (the die is not done by day 60)").arg(vsDie, 0, 'f', 2)
                                                : QString::number(vsDie, 'f', 2))
            << " (goal <= 0.4)"
            << "; answers right " << QString::number(100.0 * rightShare[Slim], 'f', 0) << " % (goal >= 70 %; the child at P10: "
            << QString::number(rightLow[Slim], 'f', 0) << " %, with the oracle " << QString::number(rightLow[Oracle], 'f', 0)
            << " %, with the rules " << QString::number(rightLow[RuledOracle], 'f', 0) << " %)"
            << "; said known and truly known " << QString::number(100.0 * precision, 'f', 1) << " % (goal >= 90 %): "
            << (met ? "met" : "NOT met") << '\n';
        // Shows a finished family at once, while the next one is still being simulated.
        out.flush();
    }

    out << "\nEvery goal on every family: " << (allMet ? "met" : "NOT met") << '\n';
    if (evidenceFile)
        std::fclose(evidenceFile);
    // The exit code does not tell whether the goals were met; that is only in the text.
    return 0;
}
