#pragma once
// The values a solve or a verification copies from the entry slots, the
// result record that a solve fills and the result and steps screens read,
// and the verifier's record.
#include <optional>
#include <string>
#include <string_view>

#include "core/solving/verdict.hpp"

namespace Orvanti::solving {

struct CopiedValues {
    std::string Esterno_sx_str;
    std::string Esterno_dx_str;
    std::string Interno_sx_str;
    std::string Interno_dx_str;
    double Esterno_sx = 0.0;
    double Esterno_dx = 0.0;
    double Interno_sx = 0.0;
    double Interno_dx = 0.0;
};

struct ResultRecord : CopiedValues {
    std::string Proporzione;
    std::string x1_numeratore;
    std::string x1_centrale;
    std::string x1_denominatore;
    std::string Risultato_x1_decimale;
    bool decimale_totale = false;
};

// What a solve computes, before it is laid out: the exact term as the
// arithmetic writes it (empty when only the decimal result exists) and the
// decimal value (none when nothing was computed).
struct Solution {
    std::string exact;
    std::optional<double> decimal;
};

// A solver's result record as the session keeps it (one for the classic
// solver, one for the continued), with the last solve's x as values beside
// it, so that a front end reads it rather than solving again or reading the
// display texts; `solved_x` is empty unless the solve reached "Risultato".
struct SolveRecord : ResultRecord {
    Solution solved_x;
};

// The verifier record: the copies of the last verification and its verdict,
// which front ends read instead of the translated sentence.
struct VerifierRecord : CopiedValues {
    Verdict verdict = Verdict::none;
};

// "x", three spaces, "=", three spaces: the head of every result line.
inline constexpr std::string_view result_prefix = "x   =   ";
// Eleven spaces put the numerator and denominator lines under the bar.
inline constexpr std::string_view result_indent = "           ";

}  // namespace Orvanti::solving
