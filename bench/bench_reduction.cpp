// Reduction to lowest terms and the common denominator on their hardest
// inputs, beside the plain candidate loops they replace, and the number text
// conversions. The plain loops step c = 2, 3, ... (or 1, 2, ...) up to the
// operand and cannot finish near 10^30 or 10^15, so on those inputs they run a
// fixed number of candidates and their time is scaled to a full run
// (counter extrapolated_s); on inputs near 10^6 they run to the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/numbers/number_text.hpp"
#include "tests/arithmetic/accesso.hpp"

namespace {

using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::ParseNumber;
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

// Just above what primes_near_1e6 needs: its loop tries 2 to 999983, which is 999982 candidates,
// so it runs to its end and its time is not scaled. A lower cap would turn that measured time into
// an estimate.
constexpr double kCandidateCap = 1'000'000;

// Consecutive Fibonacci numbers make Euclid take the most steps.
std::pair<double, double> fibonacci_pair(int n) {
    // With n = 5 the pair (a, b) goes (1, 1), (1, 2), (2, 3), (3, 5) and {5, 3} is returned, the
    // larger first. Sums are exact up to n = 78; beyond that they pass 2^53 and are rounded, so
    // the pairs for 145 and 1476 are only close to Fibonacci numbers. 1476 is the last n whose
    // value is still finite.
    double a = 1;
    double b = 1;
    for (int i = 2; i < n; ++i) {
        const double next = a + b;
        a = b;
        b = next;
    }
    return {b, a};
}

struct Pair {
    const char* name;
    double numerator;
    double denominator;
};

const Pair kPairs[] = {
    {"product_1e30_over_prime_1e15", 999999999999999.0 * 999999999999989.0, 999999999999947.0},
    {"6e29_over_4e15", 6e29, 4e15},
    {"fibonacci_near_1e30", fibonacci_pair(145).first, fibonacci_pair(145).second},
    {"fibonacci_near_1e308", fibonacci_pair(1476).first, fibonacci_pair(1476).second},
    {"1E+308_over_3", 1e308, 3},
    {"primes_near_1e6", 999983, 999979},
    {"Infinity_over_4", std::numeric_limits<double>::infinity(), 4},
    {"NaN_over_4", std::numeric_limits<double>::quiet_NaN(), 4},
};

// The pair search as defined, stopped after `cap` candidates; returns how
// many it tried.
double candidate_pair_loop(double a, double b, double cap) {
    // A NaN numerator makes this NaN, because std::max keeps its first argument when the
    // comparison is false. The loop condition is then false at once and 0 candidates are reported.
    double limit = std::max(std::fabs(a), std::fabs(b));
    double tried = 0;
    for (double c = 2; c <= limit && tried < cap; ++tried) {
        // On a hit c stays where it is, so a repeated factor is divided out again, and the limit
        // shrinks with the operands. 12 and 8 become 6 and 4, then 3 and 2, all at c = 2; c = 3
        // fails and c = 4 is past the limit of 3, so tried is 4.
        if (std::fmod(a, c) == 0 && std::fmod(b, c) == 0) {
            a /= c;
            b /= c;
            limit /= c;
        } else {
            c += 1;
        }
    }
    // The quotients are not returned, so without these the compiler could drop the work being
    // timed.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    return tried;
}

// The common-denominator search as defined, stopped after `cap` candidates.
double candidate_mcm_loop(double d1, double d2, double cap) {
    double g = 1;
    double c = 1;
    // Candidates rise, so the last hit is the largest common divisor: for 4 and 6, g ends as 2
    // after 4 candidates. The loop leaves c one past the last candidate tried, hence c - 1 below.
    for (; c <= d1 && c <= cap; c += 1) {
        if (std::fmod(d1, c) == 0 && std::fmod(d2, c) == 0) g = c;
    }
    benchmark::DoNotOptimize(g);
    return c - 1;
}

void BM_Reduction_ours(benchmark::State& state, Pair p) {
    for (auto _ : state) {
        // The operands go in through the static Vettore, so they are set again in each iteration;
        // otherwise a later iteration could start from a pair already reduced. This assignment is
        // part of the time measured.
        M::Vettore = {p.numerator, p.denominator};
        A::RiduciMinimiTermini_2_valori();
        benchmark::DoNotOptimize(M::Vettore);
    }
}

// Candidates a full run tries at least: the larger magnitude, or the
// candidate count itself when it runs to the end.
void report_scaled(benchmark::State& state, double tried, double needed, double seconds) {
    // `seconds` covers all iterations, so it is divided by their number first. For example, 2 s
    // over 100 iterations of 1e6 candidates is 0.02 s a run and 2e-8 s a candidate; 1e30 needed
    // candidates then give 2e22 s. With nothing tried, as for NaN, the time of a run stands
    // unscaled, which avoids a division by zero.
    const double per_run = seconds / static_cast<double>(state.iterations());
    state.counters["candidates_run"] = tried;
    state.counters["candidates_full"] = needed;
    state.counters["extrapolated_s"] = tried > 0 ? per_run / tried * needed : per_run;
}

void BM_Reduction_candidate_loop(benchmark::State& state, Pair p) {
    const double limit = std::max(std::fabs(p.numerator), std::fabs(p.denominator));
    // The cap would still stop the loop, but the scaled time would come out infinite.
    if (std::isinf(limit)) {
        state.SkipWithError("the candidate loop never ends on an infinity");
        return;
    }
    double tried = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) tried = candidate_pair_loop(p.numerator, p.denominator, kCandidateCap);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double needed = tried < kCandidateCap ? tried : limit;
    report_scaled(state, tried, needed, elapsed.count());
}

struct TextCase {
    const char* name;
    std::string first;
    std::string second;
};

// `second` stays empty because this benchmark passes only `first`.
const TextCase kTextReductions[] = {
    {"1E+29/100000000000000", "1E+29/100000000000000", ""},
    {"9.99999999999998E+29/999999999999947", "9.99999999999998E+29/999999999999947", ""},
};

void BM_RiduciMinimiTerminiFrazione(benchmark::State& state, TextCase c) {
    for (auto _ : state) benchmark::DoNotOptimize(A::RiduciMinimiTerminiFrazione(c.first));
}

// Each pair is both multiplied and divided. The last one has a product of about 1, but its
// quotient, 1E+616, is beyond the range of a double.
const TextCase kProducts[] = {
    {"999999999999999_x_999999999999989", "999999999999999", "999999999999989"},
    {"884099884277189_x_308036687237439", "884099884277189", "308036687237439"},
    {"1E+308_x_1E-308", "1E+308", "1E-308"},
};

void BM_Moltiplicazione(benchmark::State& state, TextCase c) {
    for (auto _ : state) benchmark::DoNotOptimize(M::Moltiplicazione(c.first, c.second));
}

void BM_Divisione(benchmark::State& state, TextCase c) {
    for (auto _ : state) benchmark::DoNotOptimize(M::Divisione(c.first, c.second));
}

// The denominators of the second sum share the factor 5; those of the first and third share none.
const TextCase kSums[] = {
    {"1/999999999999989_+_1/999999999999947", "1/999999999999989", "1/999999999999947"},
    {"1/999999999999990_+_1/999999999999995", "1/999999999999990", "1/999999999999995"},
    {"1/999983_+_1/999979", "1/999983", "1/999979"},
    {"1/1E+308_+_1/1E+308", "1/1E+308", "1/1E+308"},
    {"1/Infinity_+_1/4", "1/Infinity", "1/4"},
};

void BM_Somma(benchmark::State& state, TextCase c) {
    for (auto _ : state) benchmark::DoNotOptimize(M::Somma(c.first, c.second));
}

void BM_Trova_mcm_candidate_loop(benchmark::State& state, TextCase c) {
    M::Somma(c.first, c.second);  // leaves the two denominators in the record
    // Parsed before the clock starts, so that only the search is timed.
    const double d1 = ParseNumber(M::Denominatore1);
    const double d2 = ParseNumber(M::Denominatore2);
    if (!std::isfinite(d1)) {
        state.SkipWithError("the candidate loop never ends on an infinity");
        return;
    }
    double tried = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) tried = candidate_mcm_loop(d1, d2, kCandidateCap);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    report_scaled(state, tried, tried < kCandidateCap ? tried : d1, elapsed.count());
}

// 1234567890123445 is a tie when rounded to 15 digits, and 999999999999999.9 is held as
// 999999999999999.875.
const double kFormatValues[] = {12.0,
                                1.0 / 3,
                                1234567890123445.0,
                                999999999999999.9,
                                1e-300,
                                std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::max()};

void BM_FormatNumber(benchmark::State& state) {
    const double v = kFormatValues[state.range(0)];
    state.SetLabel(Orvanti::Operazioni::FormatNumber(v));
    for (auto _ : state) benchmark::DoNotOptimize(Orvanti::Operazioni::FormatNumber(v));
}

// The long texts test more than length: the nines exceed the largest double, the 5000 zeros and
// e5001 cancel out to exactly 1, and the last text lies just above the midpoint between 2^53 and
// 2^53 + 2, which only its final digit shows.
const std::string kParseTexts[] = {
    "12",
    "0.333333333333333",
    "1.23456789012346E+15",
    " -4.94065645841247E-324 ",
    "1,000,000.5",
    std::string(5000, '9'),
    "0." + std::string(5000, '0') + "1e5001",
    "9007199254740993." + std::string(3000, '0') + "1",
};

void BM_ParseNumber(benchmark::State& state) {
    const std::string& text = kParseTexts[state.range(0)];
    // The denormal text, 24 characters with its spaces, is the longest one shown whole.
    state.SetLabel(text.size() > 24
                       ? text.substr(0, 20) + "... (" + std::to_string(text.size()) + " chars)"
                       : text);
    for (auto _ : state) benchmark::DoNotOptimize(Orvanti::Operazioni::ParseNumber(text));
}

int register_all() {
    for (const Pair& p : kPairs) {
        benchmark::RegisterBenchmark((std::string("Reduction_ours/") + p.name).c_str(),
                                     BM_Reduction_ours, p);
        benchmark::RegisterBenchmark((std::string("Reduction_candidate_loop/") + p.name).c_str(),
                                     BM_Reduction_candidate_loop, p)
            ->Unit(benchmark::kMillisecond);
    }
    for (const TextCase& c : kTextReductions) {
        benchmark::RegisterBenchmark((std::string("RiduciMinimiTerminiFrazione/") + c.name).c_str(),
                                     BM_RiduciMinimiTerminiFrazione, c);
    }
    for (const TextCase& c : kProducts) {
        benchmark::RegisterBenchmark((std::string("Moltiplicazione/") + c.name).c_str(),
                                     BM_Moltiplicazione, c);
        benchmark::RegisterBenchmark((std::string("Divisione/") + c.name).c_str(), BM_Divisione, c);
    }
    for (const TextCase& c : kSums) {
        benchmark::RegisterBenchmark((std::string("Somma/") + c.name).c_str(), BM_Somma, c);
        benchmark::RegisterBenchmark((std::string("Trova_mcm_candidate_loop/") + c.name).c_str(),
                                     BM_Trova_mcm_candidate_loop, c)
            ->Unit(benchmark::kMillisecond);
    }
    // DenseRange includes both ends, so the last index is the size less one. The argument is an
    // index into the table, and a value added there is picked up here.
    benchmark::RegisterBenchmark("FormatNumber", BM_FormatNumber)
        ->DenseRange(0, static_cast<int>(std::size(kFormatValues)) - 1);
    benchmark::RegisterBenchmark("ParseNumber", BM_ParseNumber)
        ->DenseRange(0, static_cast<int>(std::size(kParseTexts)) - 1);
    return 0;
}

// Registration runs during static initialization, before main. This has to stay below the tables:
// variables in one source file are initialized in order of definition, and the strings and
// Fibonacci pairs are also built at start-up.
const int kRegistered = register_all();

}  // namespace
