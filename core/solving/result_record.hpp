#pragma once
// The values a solve or a verification copies from the entry slots, and the
// result record that a solve fills and the result and steps screens read.
#include <optional>
#include <string>
#include <string_view>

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

// Gives a solver class its own result record, one per process, whose fields
// are reached under their own names (Risolvi_proporzioni::x1_centrale).
template <class Solver>
class ResultRecordFields {
  public:
    static inline ResultRecord record;
    static inline std::string& Proporzione = record.Proporzione;
    static inline std::string& Esterno_sx_str = record.Esterno_sx_str;
    static inline std::string& Esterno_dx_str = record.Esterno_dx_str;
    static inline std::string& Interno_sx_str = record.Interno_sx_str;
    static inline std::string& Interno_dx_str = record.Interno_dx_str;
    static inline double& Esterno_sx = record.Esterno_sx;
    static inline double& Esterno_dx = record.Esterno_dx;
    static inline double& Interno_sx = record.Interno_sx;
    static inline double& Interno_dx = record.Interno_dx;
    static inline std::string& x1_numeratore = record.x1_numeratore;
    static inline std::string& x1_centrale = record.x1_centrale;
    static inline std::string& x1_denominatore = record.x1_denominatore;
    static inline std::string& Risultato_x1_decimale = record.Risultato_x1_decimale;
    static inline bool& decimale_totale = record.decimale_totale;
    // The last solve's x as values, kept beside the record so that a front
    // end reads it rather than solving again or reading the display texts;
    // empty unless the solve reached "Risultato".
    static inline Solution solved_x;
    static void reset_record() {
        record = {};
        solved_x = {};
    }
};

// "x", three spaces, "=", three spaces: the head of every result line.
inline constexpr std::string_view result_prefix = "x   =   ";
// Eleven spaces put the numerator and denominator lines under the bar.
inline constexpr std::string_view result_indent = "           ";

}  // namespace Orvanti::solving
