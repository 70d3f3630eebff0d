// A whole solve as the calculate control runs it: entry slots filled, the
// solver's operation run, the record laid out. The screen is opened once;
// the outcome screen's load is requested but not performed.
//
// Each solve has a twin done by PARI/GP (pari_twin.hpp), from the same four
// texts to the same four shown texts; the pair runs as CASE/ours and
// CASE/pari. Before either of a pair is timed the two results are compared,
// and a pair that disagrees fails with both results instead of timing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bench/pari_twin.hpp"
#include "core/entry/entry_record.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/numbers/number_text.hpp"
#include "core/session/session.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/text/utf8.hpp"
#include "headless/in_memory_platform.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::solving::Risolvi_proporzioni;
using Orvanti::solving::Risolvi_proporzioni_continue;
using Values = bench_pari::Board;
using Shown = bench_pari::ShownResult;

void fill(Orvanti::entry::EntryRecord& entry, const Values& v) {
    entry.Esterno_sx_str = v.a;
    entry.Interno_sx_str = v.b;
    entry.Interno_dx_str = v.c;
    entry.Esterno_dx_str = v.d;
}

struct SolveCase {
    const char* name;
    bool continued;
    Values values;
    // Whether the exact lines are the same texts. The solver reduces in
    // doubles: past 2^53 the factor it finds can take in the power of two
    // the doubles share, which leaves another pair of 15-digit terms for the
    // same value; then the lines need only be the same value to 15 digits.
    bool same_exact_lines = true;
};

const SolveCase kCases[] = {
    // 15-character values; every reduction works on numbers near the exact range.
    {.name = "ClassicSolve_Integers",
     .continued = false,
     .values = {"x", "-99999999999973", "999999999999947", "999999999999989"}},
    {.name = "ClassicSolve_Fractions",
     .continued = false,
     .values = {"9999991/9999973", "x", "6666661/5555551", "8888881/7777771"},
     .same_exact_lines = false},
    // A 15-digit prime under the root: no square factor to find.
    {.name = "ContinuedSolve_PrimeRoot",
     .continued = true,
     .values = {"x", "1", "999999999999989", "x"}},
    // The square of a prime above the trial divisors: taken whole as a square.
    {.name = "ContinuedSolve_LargeSquare",
     .continued = true,
     .values = {"999995977480369", "x", "x", "1"}},
};

template <class Solver>
void run_solves(benchmark::State& state, std::string_view screen, const Values& values) {
    Orvanti::headless::InMemoryPlatform platform;
    platform.prefs["lingua"] = "Italiano";
    platform.start(screen);
    auto* solver = platform.component<Solver>("risolvi");
    if (solver == nullptr) {
        state.SkipWithError("no solver on the screen");
        return;
    }
    for (auto _ : state) {
        fill(platform.session().entry, values);
        solver->Risolvi_proporzione();
        benchmark::DoNotOptimize(solver->record());
    }
}

template <class Solver>
std::optional<Shown> our_result(std::string_view screen, const Values& values) {
    Orvanti::headless::InMemoryPlatform platform;
    platform.prefs["lingua"] = "Italiano";
    platform.start(screen);
    auto* solver = platform.component<Solver>("risolvi");
    if (solver == nullptr) return std::nullopt;
    fill(platform.session().entry, values);
    solver->Risolvi_proporzione();
    const auto& r = solver->record();
    return Shown{r.x1_numeratore, r.x1_centrale, r.x1_denominatore, r.Risultato_x1_decimale};
}

Shown pari_result(const SolveCase& c) {
    return c.continued ? bench_pari::solve_continued(c.values)
                       : bench_pari::solve_classic(c.values);
}

double line_value(const std::string& line) {
    return Orvanti::Operazioni::ParseNumber(Orvanti::text::remove_all(line, " "));
}

// The same value to 15 significant digits: each line carries at most half a
// unit in its 15th digit.
bool same_quotient(const Shown& ours, const Shown& theirs) {
    const double q1 = line_value(ours.numerator) / line_value(ours.denominator);
    const double q2 = line_value(theirs.numerator) / line_value(theirs.denominator);
    return std::fabs(q1 - q2) <= 1e-14 * std::fabs(q2);
}

std::string described(const Shown& s) {
    return "[" + s.numerator + "] [" + s.bar + "] [" + s.denominator + "] [" + s.decimal + "]";
}

// Why the pair's results differ, or nothing when they agree; worked out once a case.
const std::optional<std::string>& disagreement(const SolveCase& c) {
    static std::map<const SolveCase*, std::optional<std::string>> found;
    if (const auto known = found.find(&c); known != found.end()) return known->second;
    const std::optional<Shown> ours =
        c.continued
            ? our_result<Risolvi_proporzioni_continue>(names::Risolutore_proporzioni_continue,
                                                       c.values)
            : our_result<Risolvi_proporzioni>(names::Risolutore_proporzioni_classiche, c.values);
    std::optional<std::string> why;
    if (!ours) {
        why = "no solver on the screen";
    } else {
        const Shown theirs = pari_result(c);
        const bool agree = c.same_exact_lines
                               ? *ours == theirs
                               : ours->bar == theirs.bar && ours->decimal == theirs.decimal &&
                                     same_quotient(*ours, theirs);
        if (!agree) why = "ours " + described(*ours) + " pari " + described(theirs);
    }
    return found.emplace(&c, why).first->second;
}

void ours(benchmark::State& state, const SolveCase* pair) {
    const SolveCase& c = *pair;
    if (const auto& why = disagreement(c)) {
        state.SkipWithError(why->c_str());
        return;
    }
    if (c.continued) {
        run_solves<Risolvi_proporzioni_continue>(state, names::Risolutore_proporzioni_continue,
                                                 c.values);
    } else {
        run_solves<Risolvi_proporzioni>(state, names::Risolutore_proporzioni_classiche, c.values);
    }
}

void pari(benchmark::State& state, const SolveCase* pair) {
    const SolveCase& c = *pair;
    if (const auto& why = disagreement(c)) {
        state.SkipWithError(why->c_str());
        return;
    }
    for (auto _ : state) {
        Shown shown = pari_result(c);
        benchmark::DoNotOptimize(shown);
    }
}

[[maybe_unused]] const bool registered = [] {
    for (const SolveCase& c : kCases) {
        benchmark::RegisterBenchmark((std::string(c.name) + "/ours").c_str(), ours, &c);
        benchmark::RegisterBenchmark((std::string(c.name) + "/pari").c_str(), pari, &c);
    }
    return true;
}();

}  // namespace
