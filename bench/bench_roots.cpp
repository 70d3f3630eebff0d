// Exact roots on their hardest radicands, beside the plain candidate loop they
// replace. The plain loop steps i = 2, 3, ... over number text and cannot
// finish on these inputs (up to 10^15 candidates, or never on an infinity), so
// it runs for a fixed number of candidates and its time is scaled to the
// number of candidates a full run would take; both counts are reported.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/arithmetic/power_factor.hpp"
#include "core/text/utf8.hpp"
#include "tests/arithmetic/accesso.hpp"

namespace {

using Orvanti::Operazioni::extract_power_factor;
using Orvanti::Operazioni::PowerFactor;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::FormatNumber;
using Orvanti::Operazioni::ParseNumber;
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

constexpr std::uint64_t kCandidateCap = 20'000;

// A radicand, or two keypad values whose product is the radicand. The product
// is formed when the benchmark runs: the library's scratch texts may not be
// constructed yet while benchmarks are being registered.
struct Input {
    const char* name;
    std::string text;
    std::string times = {};

    std::string radicand() const { return times.empty() ? text : M::Moltiplicazione(text, times); }
};

const std::vector<Input> kInputs = {
    {"prime_15_digits", "999999999999989"},
    {"prime_15_digits_low", "100000000000031"},
    {"primes_near_1e7", "100000099999829"},  // 9999991 * 10000019
    // The first product reads as a double whose odd part is a prime near
    // 2^53, the worst case of the trial division.
    {"keypad_product_1e29", "884099884277189", "308036687237439"},
    {"keypad_product_1e30", "999999999999999", "999999999999989"},
    // 94906171 * 94906319: no factor up to its cube root, so the square root
    // tries every prime of the table.
    {"semiprime_near_2_53", "9007195339994549"},
    {"1E+308", "1E+308"},
    {"Infinity", "Infinity"},
    {"NaN", "NaN"},
};

const char* operation_name(int indice) {
    return indice == 2 ? "Radice_quadrata" : indice == 3 ? "Radice_cubica" : "Radice_quarta";
}

std::string ours(const std::string& valore, int indice) {
    if (indice == 2) return M::Radice_quadrata(valore);
    if (indice == 3) return M::Radice_cubica(valore);
    return M::Radice_quarta(valore);
}

// ---- the plain candidate loop, kept here only for comparison ----

struct LoopRun {
    std::uint64_t candidates = 0;
    bool finished = true;
};

// Candidates i = 2, 3, ... while the field reads at least i; a dividing i-th
// power leaves the field and the same i is tried again. With stop_at_power the
// loop also ends once i^indice passes the field, which changes no outcome.
LoopRun plain_loop(std::string& campo, std::string& coefficiente, int indice, std::uint64_t cap,
                   bool stop_at_power) {
    LoopRun run;
    for (double i = 2; ParseNumber(campo) >= i;) {
        double potenza = i;
        for (int k = 1; k < indice; ++k) potenza *= i;
        if (stop_at_power && potenza > ParseNumber(campo)) break;
        if (run.candidates == cap) {
            run.finished = false;
            return run;
        }
        ++run.candidates;
        if (std::fmod(ParseNumber(campo), potenza) == 0) {
            campo = FormatNumber(ParseNumber(campo) / potenza);
            coefficiente = FormatNumber(ParseNumber(coefficiente) * i);
        } else {
            i += 1;
        }
    }
    return run;
}

// The whole root operation written out with the plain loop; empty text when
// the cap stopped it.
std::string plain_root(const std::string& valore, int indice, std::uint64_t cap, bool stop_at_power,
                       LoopRun& run) {
    A::Sistema_valori(valore, "");
    std::string cn = "1";
    std::string cd = "1";
    if (indice == 3 && ParseNumber(M::Numeratore1) < 0) {
        M::Numeratore1 = FormatNumber(std::fabs(ParseNumber(M::Numeratore1)));
        cn = "-1";
    }
    run = plain_loop(M::Numeratore1, cn, indice, cap, stop_at_power);
    if (!run.finished) return {};
    const LoopRun den =
        plain_loop(M::Denominatore1, cd, indice, cap - run.candidates, stop_at_power);
    run.candidates += den.candidates;
    run.finished = den.finished;
    if (!run.finished) return {};
    const bool uno = ParseNumber(M::Numeratore1) / ParseNumber(M::Denominatore1) == 1.0;
    if (uno && M::Radice_interna1.empty()) return A::RiduciMinimiTerminiFrazione(cn + "/" + cd);
    const double k = ParseNumber(cn) / ParseNumber(cd);
    std::string testo = indice == 3 ? "³√" : indice == 4 ? "⁴√" : "√";
    if (k == -1.0) {
        testo = "- " + testo;
    } else if (k != 1.0) {
        testo = "(" + A::RiduciMinimiTerminiFrazione(cn + "/" + cd) + ")" + testo;
    }
    if (!uno) {
        testo = Orvanti::text::replace_all(testo, "√", "√(") +
                A::RiduciMinimiTerminiFrazione(M::Numeratore1 + "/" + M::Denominatore1) + ")";
    }
    if (!M::Radice_interna1.empty()) {
        testo = Orvanti::text::replace_all(testo, "√", "√(") + M::Radice_interna1 + ")";
    }
    return testo;
}

std::uint64_t largest_prime_factor(double coefficient) {
    int exponent = 0;
    auto odd = static_cast<std::uint64_t>(std::ldexp(std::frexp(coefficient, &exponent), 53));
    while (odd > 1 && odd % 2 == 0) odd /= 2;
    std::uint64_t largest = coefficient >= 2 ? 2 : 1;
    for (std::uint64_t d = 3; d * d <= odd; d += 2) {
        for (; odd % d == 0; odd /= d) largest = d;
    }
    return odd > 1 ? odd : largest;
}

// Candidates a complete plain run takes on the numerator (the denominators
// here are 1): i climbs to the largest prime taken out and then, as written,
// to the value left, or with the early stop only to its indice-th root.
double full_candidate_count(const std::string& valore, int indice, bool stop_at_power) {
    A::Sistema_valori(valore, "");
    const double value = std::fabs(ParseNumber(M::Numeratore1));
    if (!(value >= 2)) return 0;
    if (std::isinf(value)) return std::numeric_limits<double>::infinity();
    const PowerFactor parts = extract_power_factor(value, indice);
    const double top = stop_at_power ? std::pow(parts.remaining, 1.0 / indice) : parts.remaining;
    return std::max(top, static_cast<double>(largest_prime_factor(parts.coefficient)));
}

void check_agreement();

void BM_Ours(benchmark::State& state, int indice, const Input& in) {
    static const bool agreed = (check_agreement(), true);
    benchmark::DoNotOptimize(agreed);
    const std::string valore = in.radicand();
    for (auto _ : state) benchmark::DoNotOptimize(ours(valore, indice));
    state.SetLabel(ours(valore, indice));
}

// Reports the time a complete plain run would take: the measured time of
// kCandidateCap candidates scaled to full_candidate_count.
void BM_Plain(benchmark::State& state, int indice, const Input& in, bool stop_at_power) {
    const std::string valore = in.radicand();
    const double total = full_candidate_count(valore, indice, stop_at_power);
    LoopRun run;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(plain_root(valore, indice, kCandidateCap, stop_at_power, run));
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        const double scale =
            run.finished || run.candidates == 0 ? 1.0 : total / static_cast<double>(run.candidates);
        state.SetIterationTime(std::isinf(scale) ? spent.count() : spent.count() * scale);
    }
    state.counters["candidates_run"] = static_cast<double>(run.candidates);
    state.counters["candidates_full"] = run.finished ? static_cast<double>(run.candidates) : total;
    if (std::isinf(total)) state.SetLabel("never ends: time of the capped run only");
}

// The plain loop and ours must agree wherever the plain loop finishes.
void check_agreement() {
    const char* small[] = {"12", "72/50", "-16", "8/-27", "16/81", "1000", "√5", "NaN", "131073"};
    for (const char* v : small) {
        for (int indice = 2; indice <= 4; ++indice) {
            LoopRun run;
            const std::string plain = plain_root(v, indice, 1'000'000, false, run);
            if (plain != ours(v, indice)) {
                std::cerr << operation_name(indice) << "(\"" << v << "\"): plain loop gives \""
                          << plain << "\", ours \"" << ours(v, indice) << "\"\n";
                std::abort();
            }
        }
    }
}

const bool registered = [] {
    for (int indice = 2; indice <= 4; ++indice) {
        for (const Input& in : kInputs) {
            const std::string base = std::string(operation_name(indice)) + "/" + in.name;
            benchmark::RegisterBenchmark((base + "/ours").c_str(), BM_Ours, indice, in)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true)
                ->MinTime(0.05);
            for (bool stop : {false, true}) {
                const std::string name =
                    base + (stop ? "/plain_stop_at_power" : "/plain_as_written");
                benchmark::RegisterBenchmark(name.c_str(), BM_Plain, indice, in, stop)
                    ->UseManualTime()
                    ->Iterations(3)
                    ->Repetitions(5)
                    ->ReportAggregatesOnly(true)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
