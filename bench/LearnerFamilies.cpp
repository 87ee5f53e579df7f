/*
 * Simulates children who forget: four memory models share one interface for recall, and Child
 * turns a recall chance into a typed answer with a time. One Draw supplies the model's parameters
 * and then the child's own traits, after which the constructor replays some school practice. From
 * then on answer reads the recall, decides the outcome by chance and records it with practise,
 * while dayAfterPractice tries an outcome without storing it. Times are seconds and should move
 * forward for each fact, as forgetting is measured from earlier practices.
 */
#include "LearnerFamilies.h"

#include <algorithm>
#include <cmath>

namespace learning {

namespace {

// The values index the three-element base, decay and chance tables below, so their order has to
// match those tables.
enum Kind { Easy, Middle, Hard };

Kind kindOf(int f)
{
    const int k = factK(f);
    const int d = factD(f);
    auto easy = [](int x) { return x == 1 || x == 2 || x == 5 || x == 10; };
    if (easy(k) || easy(d))
        return Easy;
    // 6 x 6 = 36 stays Middle, 6 x 7 = 42 is Hard, and 3 x 9 is Middle because 3 lies outside 6 to
    // 9.
    return k >= 6 && k <= 9 && d >= 6 && d <= 9 && k * d > 40 ? Hard : Middle;
}

// What is drawn for every child, whatever its family: how fast it learns,
// per fact around the kind of the fact.
struct Draw {
    // One generator feeds every draw, so adding or reordering a draw changes all later parameters
    // of that child.
    std::mt19937_64 random;
    std::normal_distribution<double> normal{0, 1};
    std::uniform_real_distribution<double> uniform{0, 1};
    explicit Draw(unsigned seed) : random(seed) {}
    double n() { return normal(random); }
    double u() { return uniform(random); }
    double logNormal(double sigma) { return std::exp(sigma * n()); }
};

// ---- exponential forgetting with a spacing effect (half-life models:
// Pimsleur 1967, Settles & Meeder 2016) -----------------------------------------

class Exponential : public Memory {
public:
    explicit Exponential(Draw& draw)
    {
        const double child = draw.logNormal(0.3);
        for (int f = 0; f < kFacts; ++f) {
            static constexpr double base[3] = {5.0, 3.5, 2.5};
            m_gain[f] = base[kindOf(f)] * child * draw.logNormal(0.3);
            m_first[f] = 0.3 * draw.logNormal(0.3);
        }
    }
    std::unique_ptr<Memory> clone() const override { return std::make_unique<Exponential>(*this); }
    double recall(int f, double t) const override
    {
        // A half-life of 2 days gives 0.71 after one day. A time before the last practice counts
        // as no time passed.
        return m_half[f] <= 0 ? 0.0 : std::exp2(-std::max(0.0, t - m_last[f]) / kDay / m_half[f]);
    }
    // after reads m_last through recall, so the half-life has to be updated before the time.
    void practise(int f, double t, bool retrieved) override { m_half[f] = after(f, t, retrieved); m_last[f] = t; }
    double dayAfter(int f) const override { return m_half[f] <= 0 ? 0.0 : std::exp2(-1.0 / m_half[f]); }
    double dayAfterPractice(int f, double t, bool retrieved) const override { return std::exp2(-1.0 / after(f, t, retrieved)); }

private:
    // A retrieval gains by how far the fact was forgotten: a repeat within a
    // sitting gains nothing. A failure halves it; the shown result then
    // gains a little.
    double after(int f, double t, bool retrieved) const
    {
        const double p = recall(f, t);
        // With half-life 2, gain 3.5 and recall 0.5, a retrieval gives 2 * (1 + 3.5 * 0.5) = 5.5
        // days and a miss 1.2 * (1 + 0.4 * 3.5 * 0.5) = 2.04. A retrieval would leave a fact never
        // met at 0, so its first practice has to be a miss, which starts from m_first.
        if (retrieved)
            return m_half[f] * (1 + m_gain[f] * (1 - p));
        return std::max(m_first[f], 0.6 * m_half[f]) * (1 + 0.4 * m_gain[f] * (1 - p));
    }
    std::array<double, kFacts> m_half{}; // days; 0: never met
    std::array<double, kFacts> m_last{};
    std::array<double, kFacts> m_gain{};
    std::array<double, kFacts> m_first{};
};

// ---- the multiscale context model (Mozer, Pashler, Cepeda, Lindsey & Vul
// 2009): leaky integrators at five time scales, each study adding what the
// shorter scales do not hold yet ------------------------------------------------

class Multiscale : public Memory {
public:
    static constexpr int Scales = 5;
    explicit Multiscale(Draw& draw)
    {
        const double child = draw.logNormal(0.25);
        m_threshold = 0.22 + 0.02 * draw.n();
        for (int f = 0; f < kFacts; ++f) {
            static constexpr double base[3] = {0.4, 0.3, 0.22};
            m_rate[f] = std::min(0.9, base[kindOf(f)] * child * draw.logNormal(0.2));
        }
    }
    std::unique_ptr<Memory> clone() const override { return std::make_unique<Multiscale>(*this); }
    double recall(int f, double t) const override
    {
        return m_last[f] < 0 ? 0.0 : chance(m_x[f], t - m_last[f]);
    }
    void practise(int f, double t, bool retrieved) override
    {
        m_x[f] = studied(f, t, retrieved);
        m_last[f] = t;
    }
    double dayAfter(int f) const override { return recall(f, m_last[f] + kDay); }
    double dayAfterPractice(int f, double t, bool retrieved) const override
    {
        return chance(studied(f, t, retrieved), kDay);
    }

private:
    static constexpr std::array<double, Scales> Tau{0.003 * kDay, 0.03 * kDay, 0.3 * kDay, 3 * kDay, 30 * kDay};
    static std::array<double, Scales> decayed(std::array<double, Scales> x, double seconds)
    {
        // Tau is in seconds, from about 4 minutes to 30 days: after one day the first two scales
        // are practically empty, while the last keeps 97 percent.
        for (int i = 0; i < Scales; ++i)
            x[i] *= std::exp(-std::max(0.0, seconds) / Tau[i]);
        return x;
    }
    // Recall from the mean of the scales, seconds after they were x.
    double chance(const std::array<double, Scales>& x, double seconds) const
    {
        double sum = 0;
        for (double v : decayed(x, seconds))
            sum += v;
        return 1.0 / (1.0 + std::exp(-(sum / Scales - m_threshold) / 0.03));
    }
    std::array<double, Scales> studied(int f, double t, bool retrieved) const
    {
        std::array<double, Scales> x = m_last[f] < 0 ? std::array<double, Scales>{} : decayed(m_x[f], t - m_last[f]);
        const double rate = m_rate[f] * (retrieved ? 1.2 : 1.0);
        double cumulative = 0;
        std::array<double, Scales> next = x;
        for (int i = 0; i < Scales; ++i) {
            cumulative += x[i];
            // Each scale grows by what the mean of itself and the shorter ones lacks to 1, read
            // from x as it was before this practice. At rate 0.3 a first practice sets every scale
            // to 0.3; an immediate repeat adds only 0.3 * 0.7 = 0.21.
            next[i] = std::min(1.0, x[i] + rate * (1 - cumulative / (i + 1)));
        }
        return next;
    }
    std::array<std::array<double, Scales>, kFacts> m_x{};
    // Minus one marks a fact never practised; recall and studied test the sign, so real times have
    // to be zero or later.
    std::array<double, kFacts> m_last = [] {
        std::array<double, kFacts> last{};
        last.fill(-1);
        return last;
    }();
    std::array<double, kFacts> m_rate{};
    double m_threshold = 0.22;
};

// ---- ACT-R declarative memory with a decay per trace (Pavlik & Anderson 2005,
// 2008), with its own parameters per child and fact -----------------------------

class ActR : public Memory {
public:
    explicit ActR(Draw& draw)
    {
        const double childDecay = 0.03 * draw.n();
        const double childBase = 0.2 * draw.n();
        for (int f = 0; f < kFacts; ++f) {
            static constexpr double decay[3] = {-0.04, 0.0, 0.05};
            static constexpr double base[3] = {0.9, 0.6, 0.3};
            m_alpha[f] = std::max(0.05, 0.177 + decay[kindOf(f)] + childDecay + 0.02 * draw.n());
            m_beta[f] = base[kindOf(f)] + childBase + 0.15 * draw.n();
        }
    }
    std::unique_ptr<Memory> clone() const override { return std::make_unique<ActR>(*this); }
    double recall(int f, double t) const override
    {
        if (m_traces[f].empty())
            return 0;
        return 1.0 / (1.0 + std::exp((Tau - activation(f, t)) / S));
    }
    void practise(int f, double t, bool retrieved) override
    {
        // exp(-1e9) is zero, so a first trace decays at m_alpha alone, and activation is not asked
        // for the logarithm of an empty sum.
        const double m = m_traces[f].empty() ? -1e9 : activation(f, t);
        // The decay is fixed when the trace is laid, and high activation makes it fade faster,
        // which rewards spacing: with m_alpha 0.177, activation 0 gives 0.394 and activation -1
        // gives 0.257.
        m_traces[f].push_back({t, C * std::exp(m) + m_alpha[f], retrieved ? 1.0 : 0.8});
    }
    double dayAfter(int f) const override { return m_traces[f].empty() ? 0.0 : recall(f, m_traces[f].back().time + kDay); }
    double dayAfterPractice(int f, double t, bool retrieved) const override
    {
        // Repeats the formula of practise for a trace that is not stored; the two have to change
        // together.
        const double m = m_traces[f].empty() ? -1e9 : activation(f, t);
        const Trace added{t, C * std::exp(m) + m_alpha[f], retrieved ? 1.0 : 0.8};
        const double later = t + kDay;
        const double sum = traceSum(f, later) + added.weight * std::pow(age(later - t), -added.decay);
        return 1.0 / (1.0 + std::exp((Tau - m_beta[f] - std::log(sum)) / S));
    }

private:
    static constexpr double C = 0.217, Tau = -0.704, S = 0.255, H = 0.015;
    struct Trace {
        double time;
        double decay;
        double weight;
    };
    // Time within a sitting counts in full, the time between sittings for H.
    static double age(double seconds)
    {
        // One day counts as 3600 + 0.015 * 82800 = 4842 seconds. The floor of 1 keeps a negative
        // power of zero from becoming infinite when a trace is read at the moment it was made.
        return seconds <= 3600 ? std::max(1.0, seconds) : 3600 + H * (seconds - 3600);
    }
    double traceSum(int f, double t) const
    {
        double sum = 0;
        for (const Trace& trace : m_traces[f])
            sum += trace.weight * std::pow(age(t - trace.time), -trace.decay);
        return sum;
    }
    double activation(int f, double t) const { return m_beta[f] + std::log(traceSum(f, t)); }
    std::array<std::vector<Trace>, kFacts> m_traces;
    std::array<double, kFacts> m_alpha{};
    std::array<double, kFacts> m_beta{};
};

// ---- FSRS 4 (Ye, Su & Cao 2022; open-spaced-repetition 2023) with its
// published default weights -----------------------------------------------------

class Fsrs : public Memory {
public:
    explicit Fsrs(Draw& draw)
    {
        // Every child forgets faster than FSRS's average learner, one in four twice as fast.
        m_forgetting = 1.5 * draw.logNormal(0.3) * (draw.u() < 0.25 ? 2.0 : 1.0);
        for (int f = 0; f < kFacts; ++f) {
            static constexpr double base[3] = {2.5, 5.5, 8.0};
            m_difficulty[f] = std::clamp(base[kindOf(f)] + draw.n(), 1.0, 10.0);
        }
    }
    std::unique_ptr<Memory> clone() const override { return std::make_unique<Fsrs>(*this); }
    double recall(int f, double t) const override
    {
        // Stability is the number of days until recall falls to 0.9: after that many days this is
        // 1 / (1 + 1 / 9).
        return m_stability[f] <= 0 ? 0.0 : 1.0 / (1.0 + std::max(0.0, t - m_last[f]) / kDay / (9.0 * m_stability[f]));
    }
    void practise(int f, double t, bool retrieved) override
    {
        m_stability[f] = after(f, t, retrieved);
        m_last[f] = t;
    }
    double dayAfter(int f) const override { return m_stability[f] <= 0 ? 0.0 : 1.0 / (1.0 + 1.0 / (9.0 * m_stability[f])); }
    double dayAfterPractice(int f, double t, bool retrieved) const override
    {
        return 1.0 / (1.0 + 1.0 / (9.0 * after(f, t, retrieved)));
    }

private:
    static constexpr double w0 = 0.4, w8 = 1.49, w9 = 0.14, w10 = 0.94, w11 = 2.18, w12 = 0.05, w13 = 0.34,
                            w14 = 1.26;
    double after(int f, double t, bool retrieved) const
    {
        const double s = m_stability[f];
        const double r = recall(f, t);
        const double dd = m_difficulty[f];
        // A first meeting gives 0.4 days when retrieved, and on a miss 0.27 with m_forgetting 1.5.
        // Returning here also keeps zero out of the negative power below.
        if (s <= 0)
            return w0 / (retrieved ? 1.0 : m_forgetting);
        // At recall 1 the last factor is zero, so an immediate repeat gains nothing. The clamp of
        // the difficulty to at most 10 keeps 11 - dd positive.
        if (retrieved)
            return s * (1 + std::exp(w8) * (11 - dd) * std::pow(s, -w9) * (std::exp(w10 * (1 - r)) - 1) / m_forgetting);
        const double lapse = w11 * std::pow(dd, -w12) * (std::pow(s + 1, w13) - 1) * std::exp(w14 * (1 - r));
        // A lapse never raises stability: with a floor of 0.27, a fact at 0.2 stays at 0.2.
        return std::min(s, std::max(lapse / m_forgetting, w0 / m_forgetting));
    }
    std::array<double, kFacts> m_stability{};
    std::array<double, kFacts> m_last{};
    std::array<double, kFacts> m_difficulty{};
    double m_forgetting = 1;
};

std::unique_ptr<Memory> makeMemory(Family family, Draw& draw)
{
    switch (family) {
    case Family::Exponential:
        return std::make_unique<Exponential>(draw);
    case Family::Multiscale:
        return std::make_unique<Multiscale>(draw);
    case Family::ActR:
        return std::make_unique<ActR>(draw);
    case Family::Fsrs:
        break;
    }
    return std::make_unique<Fsrs>(draw);
}

} // namespace

std::string familyName(Family family)
{
    switch (family) {
    case Family::Exponential:
        return "A exponential + spacing";
    case Family::Multiscale:
        return "B multiscale context";
    case Family::ActR:
        return "C ACT-R";
    case Family::Fsrs:
        break;
    }
    return "D FSRS";
}

bool intrudes(int f, int g)
{
    if (f < 0 || g < 0 || f == g)
        return false;
    const int a = factK(f), b = factD(f), c = factK(g), d = factD(g);
    if (a == d && b == c)
        return false; // the same answer
    if ((a == c && std::abs(b - d) == 1) || (b == d && std::abs(a - c) == 1))
        return true;
    return a * b >= 20 && c * d >= 20 && std::abs(a * b - c * d) <= 4;
}

Child::Child(Family family, unsigned seed)
    : m_random(seed * 2654435761u + 7u)
{
    // The family is part of this seed but not of m_random's, so one seed draws different traits in
    // each family yet starts the same random stream for the answers.
    Draw draw(seed * 7919u + unsigned(family) * 104729u + 17u);
    m_memory = makeMemory(family, draw);
    m_motorMs = 1100 + 1000 * draw.u();
    m_speed = draw.logNormal(0.25);
    m_slip = 0.01 + 0.03 * draw.u();
    m_intrusion = 0.1 + 0.2 * draw.u();
    // What was met at school before the first game: most facts of 1, 2, 5
    // and 10, some others, few of the hard ones; a fact and its mirror mostly
    // alike. A fact met at school was practised on several days; one not
    // learned then was seen once or twice.
    const double start = 1798761600.0; // the Monday the simulation starts
    static constexpr double chance[3] = {0.6, 0.25, 0.05};
    static constexpr int days[7] = {120, 80, 50, 30, 18, 10, 5};
    std::array<int, kFacts> learned{};
    for (int f = 0; f < kFacts; ++f) {
        const int mirror = factIndex(factD(f), factK(f));
        if (mirror < f)
            learned[f] = draw.u() < 0.85 ? learned[mirror] : 1 - learned[mirror];
        else
            learned[f] = draw.u() < chance[kindOf(f)] ? 1 : 0;
    }
    for (int f = 0; f < kFacts; ++f) {
        const int times = learned[f] ? 3 + int(draw.u() * 4) : int(draw.u() * 3);
        // Three practices fall 18, 10 and 5 days before the start, oldest first; zero skips the
        // loop. The first is recorded as a miss and each later one as a retrieval, whatever recall
        // the model would give.
        for (int i = 7 - times; i < 7; ++i)
            m_memory->practise(f, start - days[i] * kDay + 36000 + f * 30, i > 7 - times);
    }
}

// The copy gets its own memory but the same generator state, so both answer the same questions
// identically, and practising one leaves the other untouched.
Child::Child(const Child& other)
    : m_memory(other.m_memory->clone())
    , m_motorMs(other.m_motorMs)
    , m_speed(other.m_speed)
    , m_slip(other.m_slip)
    , m_intrusion(other.m_intrusion)
    , m_random(other.m_random)
{
}

double Child::expectedMs(double recall) const
{
    // With m_motorMs 1500 and m_speed 1, certain recall takes 1900 ms, recall 0.9 about 2090 and
    // recall 0 takes 7900.
    return m_motorMs + m_speed * (400 + 6000 * std::pow(1 - recall, 1.5));
}

std::pair<bool, int> Child::answer(int f, double t, int previous)
{
    std::uniform_real_distribution<double> uniform(0, 1);
    std::lognormal_distribution<double> spread(0.0, 0.3);
    const double p = m_memory->recall(f, t);
    bool retrieved = uniform(m_random) < p;
    // A neighbour's answer can come out instead, more so when the fact is weak.
    const bool intrusion = intrudes(f, previous) && uniform(m_random) < m_intrusion * 2 * (1 - p);
    // An intrusion overrides even a successful retrieval and counts as a miss for the memory, yet
    // is timed below like a recalled answer.
    if (intrusion)
        retrieved = false;
    const bool slip = retrieved && uniform(m_random) < m_slip;
    double ms = 0;
    if (retrieved || intrusion)
        ms = expectedMs(p) * spread(m_random);
    else
        ms = (m_motorMs + m_speed * (2500 + 5000 * uniform(m_random))) * spread(m_random);
    // Now and then the child looks away.
    if (uniform(m_random) < 0.04)
        ms += 2000 + 6000 * uniform(m_random);
    // Stored only after p was read, as practise changes the recall. A slip is passed on as a
    // retrieval: the typed answer is wrong, but the memory gains as from a right one.
    m_memory->practise(f, t, retrieved);
    return {retrieved && !slip, int(ms)};
}

bool Child::known(int f) const
{
    // No current time is involved, so a fact becomes known or stops being known only through
    // practice; one never practised has chance 0 and fails.
    const double q = m_memory->dayAfter(f);
    return q >= kKnownChance && expectedMs(q) <= kFluentMs;
}

int Child::knownCount() const
{
    int count = 0;
    for (int f = 0; f < kFacts; ++f)
        count += known(f) ? 1 : 0;
    return count;
}

} // namespace learning
