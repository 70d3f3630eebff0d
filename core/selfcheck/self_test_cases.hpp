#pragma once
// The self-test's fixed cases, the system's own worked examples, in the
// order they run.
#include <cstddef>
#include <span>

namespace Orvanti::selfcheck {

// Texts for the entry slots of positions a, b, c and d.
struct EntryValues {
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

struct SolverCase {
    EntryValues values;
    const char* x1_numeratore;
    const char* x1_centrale;
    const char* x1_denominatore;
    const char* Risultato_x1_decimale;
};

std::span<const SolverCase> classic_cases();
std::span<const SolverCase> continued_cases();
// Every verifier case is a true proportion.
std::span<const EntryValues> verifier_cases();

// How many cases a whole self-test runs: each logs one verdict line.
std::size_t case_count();

}  // namespace Orvanti::selfcheck
