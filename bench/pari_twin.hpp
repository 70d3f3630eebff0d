#pragma once
// The solves of bench_solve.cpp done by PARI/GP's library instead: the four
// values read from their text by PARI's own reader, x computed exactly, and
// the result written as the four texts the result screen shows, so that both
// sides do the same work from text to text.
#include <string>

namespace bench_pari {

// a : b = c : d as the board holds it, "x" for an unknown.
struct Board {
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

// The result screen's four lines, as the result record holds them.
struct ShownResult {
    std::string numerator;
    std::string bar;  // the whole value when it is not a fraction
    std::string denominator;
    std::string decimal;
    friend bool operator==(const ShownResult&, const ShownResult&) = default;
};

// One x: the product of the pair x is not in, over the value opposite it.
// Every value is an integer or a fraction (what PARI reads as one).
ShownResult solve_classic(const Board& board);

// x in a and d, or in b and c: the root of the other pair's product, which
// must be an integer.
ShownResult solve_continued(const Board& board);

}  // namespace bench_pari
