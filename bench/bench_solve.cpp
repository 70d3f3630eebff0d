// A whole solve as the calculate control runs it: entry slots filled, the
// solver's operation run, the record laid out. The screen is opened once;
// the outcome screen's load is requested but not performed.
#include <benchmark/benchmark.h>

#include <string_view>

#include "core/entry/entry_record.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/session/session.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "headless/in_memory_platform.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;

struct Values {
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

void fill(Orvanti::entry::EntryRecord& entry, const Values& v) {
    entry.Esterno_sx_str = v.a;
    entry.Interno_sx_str = v.b;
    entry.Interno_dx_str = v.c;
    entry.Esterno_dx_str = v.d;
}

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

// 15-character values; every reduction works on numbers near the exact range.
void BM_ClassicSolve_Integers(benchmark::State& state) {
    run_solves<Orvanti::solving::Risolvi_proporzioni>(
        state, names::Risolutore_proporzioni_classiche,
        {"x", "-99999999999973", "999999999999947", "999999999999989"});
}

void BM_ClassicSolve_Fractions(benchmark::State& state) {
    run_solves<Orvanti::solving::Risolvi_proporzioni>(
        state, names::Risolutore_proporzioni_classiche,
        {"9999991/9999973", "x", "6666661/5555551", "8888881/7777771"});
}

// A 15-digit prime under the root: no square factor to find.
void BM_ContinuedSolve_PrimeRoot(benchmark::State& state) {
    run_solves<Orvanti::solving::Risolvi_proporzioni_continue>(
        state, names::Risolutore_proporzioni_continue, {"x", "1", "999999999999989", "x"});
}

// The square of a prime above the trial divisors: found only by the cofactor test.
void BM_ContinuedSolve_LargeSquare(benchmark::State& state) {
    run_solves<Orvanti::solving::Risolvi_proporzioni_continue>(
        state, names::Risolutore_proporzioni_continue, {"999995977480369", "x", "x", "1"});
}

}  // namespace

BENCHMARK(BM_ClassicSolve_Integers);
BENCHMARK(BM_ClassicSolve_Fractions);
BENCHMARK(BM_ContinuedSolve_PrimeRoot);
BENCHMARK(BM_ContinuedSolve_LargeSquare);
