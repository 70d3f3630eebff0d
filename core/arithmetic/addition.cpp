// Addition and subtraction of term strings over the least common multiple
// of the two denominators.
#include <cmath>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/numbers/float_gcd.hpp"

namespace Orvanti::Operazioni {

namespace {

using M = Operazioni_matematiche;

struct Terms {
    double first;   // N1 x (mcm / D1)
    double second;  // N2 x (mcm / D2)
};

// Both numerators over the common denominator; each quotient comes before
// its product, which keeps whole values whole.
Terms scaled_terms() {
    const double d1 = ParseNumber(M::Denominatore1);
    const double d2 = ParseNumber(M::Denominatore2);
    return {ParseNumber(M::Numeratore1) * (M::mcm / d1),
            ParseNumber(M::Numeratore2) * (M::mcm / d2)};
}

// "first  +  coefficient root|mcm"; `sign` is +1 when the root term is
// added, -1 when it is subtracted.
std::string root_sum_text(const Terms& t, int sign) {
    std::string text = t.first == 0 ? "" : FormatNumber(t.first);
    const double shown = sign * t.second;
    if (shown > 0 && !text.empty()) text += "  +  ";
    if (shown < 0) text += text.empty() ? "- " : "  -  ";
    const double magnitude = std::fabs(t.second);
    if ((shown > 0 || shown < 0) && magnitude != 1) text += FormatNumber(magnitude) + " ";
    text += M::Radice_interna2;
    return M::mcm == 1 ? text : text + "|" + FormatNumber(M::mcm);
}

}  // namespace

void Operazioni_matematiche::Trova_mcm() {
    const double d1 = ParseNumber(Denominatore1);
    const double d2 = ParseNumber(Denominatore2);
    // Only whole candidates 1..D1 are tried, so a first denominator below 1,
    // a fraction, an infinity or a NaN leaves the divisor at 1; a second
    // denominator 0 is divided by every candidate, which makes D1 the divisor.
    double g = 1;
    if (d1 >= 1 && is_whole(d1) && is_whole(d2)) g = float_gcd(d1, d2);
    mcm = d1 * d2 / g;
}

std::string Operazioni_matematiche::Somma(const std::string& Valore1, const std::string& Valore2) {
    return Somma_algebrica(Valore1, Valore2, 1);
}

std::string Operazioni_matematiche::Sottrazione(const std::string& Valore1,
                                                const std::string& Valore2) {
    return Somma_algebrica(Valore1, Valore2, -1);
}

std::string Operazioni_matematiche::Somma_algebrica(const std::string& Valore1,
                                                    const std::string& Valore2, int segno) {
    Sistema_valori(Valore1, Valore2);
    const bool cancels =
        segno > 0 ? ("-" + Valore1 == Valore2 || Valore1 == "-" + Valore2) : Valore1 == Valore2;
    if (cancels) return "0";
    if (Radice && (Radice1 || !Radice2)) return segno > 0 ? "Errore_somma" : "Errore_sottrazione";
    Trova_mcm();
    const Terms t = scaled_terms();
    if (!Radice) return Riduci_frazione_di(t.first + segno * t.second, mcm);
    // A zero common denominator fails here as it does in the reduction of
    // a rational sum, instead of writing "NaN" and "|0".
    if (!(mcm > 0 || mcm < 0))
        throw NumberFormatError("zero denominator in \"" + Valore1 + "\", \"" + Valore2 + "\"");
    // A root term with coefficient 0 adds nothing; writing its root part
    // would read back as a multiple of the root.
    if (t.second == 0) return Riduci_frazione_di(t.first, mcm);
    return root_sum_text(t, segno);
}

}  // namespace Orvanti::Operazioni
