/*
 * Prepares terms for display as text: splits fractions into numerator, bar and denominator, spaces
 * signs, rounds values and writes signed terms. The split leaves its results in three shared
 * fields; each Ottieni method runs it afresh and returns one of them, so their order does not
 * matter. Lengths are counted in code points because the root and bar signs take several bytes,
 * while search positions are byte offsets.
 */
#include "core/presentation/operazioni_estetica.hpp"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "core/numbers/number_text.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::Operazioni {

namespace {

constexpr std::string_view kRadice = "√";
constexpr std::string_view kBarra = "─";

std::string before(const std::string& s, std::size_t pos) {
    return s.substr(0, pos);
}

// substr would throw on npos, so a sign that was not found gives the empty text.
std::string from(const std::string& s, std::size_t pos) {
    return pos == std::string::npos ? std::string() : s.substr(pos);
}

std::size_t non_space_count(const std::string& s) {
    std::size_t spaces = 0;
    for (char c : s) {
        if (c == ' ') ++spaces;
    }
    // A space is one byte and one code point, so the bytewise count can be subtracted directly.
    return text::code_point_count(s) - spaces;
}

// Ties go to the even neighbour whatever the floating-point rounding mode is,
// so the verifier's comparison does not depend on the process environment.
double round_half_even(double x) {
    // std::round takes halves away from zero, so an odd result steps back by one: 2.5 gives 3,
    // then 2; -2.5 gives -3, then -2; 3.5 gives 4 and stays.
    double r = std::round(x);
    if (std::fabs(r - x) == 0.5 && std::fmod(r, 2.0) != 0.0) r -= std::copysign(1.0, x);
    return r;
}

}  // namespace

double Operazioni_estetica::round6(double v) {
    // From 1e16 up doubles are at least 2 apart and have no decimals to round; infinities also
    // leave here.
    if (std::isnan(v) || !(std::fabs(v) < 1e16)) return v;
    return round_half_even(v * 1e6) / 1e6;
}

void Operazioni_estetica::Divido_in_numeratore_centrale_denominatore(const std::string& Termine) {
    // The fields are cleared before the term is read, so Termine must not refer to one of them.
    numeratore_riduci.clear();
    centrale_riduci.clear();
    denominatore_riduci.clear();

    const std::size_t bar = Termine.find('|');
    const std::size_t root = Termine.find(kRadice);
    if (bar != std::string::npos) {
        numeratore_riduci = before(Termine, bar);
        denominatore_riduci = Termine.substr(bar + 1);
    } else if (root != std::string::npos && before(Termine, root).find('/') != std::string::npos) {
        // A fractional coefficient before a root: the root goes up with the
        // coefficient's numerator, a coefficient of one drops out.
        const std::string lavoro =
            text::remove_all(text::remove_all(before(Termine, root), "("), ")") +
            from(Termine, root);
        // Dropping the parentheses moved the offsets, so both signs are searched again. "(-2/5)√3"
        // has become "-2/5√3", which gives the numerator "-2 √3" and the denominator "5".
        const std::size_t slash = lavoro.find('/');
        const std::size_t lavoro_root = lavoro.find(kRadice);
        const std::string coefficiente = before(lavoro, slash);
        const std::string radice = from(lavoro, lavoro_root);
        const std::string compatto = text::remove_all(coefficiente, " ");
        if (compatto == "1") {
            numeratore_riduci = radice;
        } else if (compatto == "-1") {
            numeratore_riduci = "- " + radice;
        } else {
            numeratore_riduci = coefficiente + " " + radice;
        }
        denominatore_riduci = lavoro.substr(slash + 1, lavoro_root - slash - 1);
    } else if (root != std::string::npos || Termine.find('/') == std::string::npos) {
        // A slash found only after the root belongs to the radicand, so "√(3/4)" stays whole.
        numeratore_riduci = Termine;
    } else {
        const std::size_t slash = Termine.find('/');
        numeratore_riduci = before(Termine, slash);
        denominatore_riduci = Termine.substr(slash + 1);
    }

    // With no denominator the bar stays empty and the numerator keeps its spacing.
    if (denominatore_riduci.empty()) return;

    // Minus signs are joined first so that the input's spacing does not sway the lengths compared
    // below.
    numeratore_riduci = text::replace_all(numeratore_riduci, "- ", "-");
    const std::size_t num_len = text::code_point_count(numeratore_riduci);
    const std::size_t den_len = text::code_point_count(denominatore_riduci);
    // A long numerator reads better with its minus spaced; a short one would
    // only widen the bar.
    if (num_len >= 5 && num_len > den_len) {
        numeratore_riduci = text::replace_all(numeratore_riduci, "-", "- ");
    }

    // The numerator is counted again because its spacing may have changed. "- 2 √3" over "5" has
    // four characters besides spaces, so the bar gets five pieces.
    const std::string& piu_lungo = text::code_point_count(numeratore_riduci) > den_len
                                       ? numeratore_riduci
                                       : denominatore_riduci;
    const std::size_t trattini = non_space_count(piu_lungo) + 1;
    centrale_riduci.reserve(trattini * kBarra.size());
    for (std::size_t i = 0; i < trattini; ++i) centrale_riduci.append(kBarra);
}

std::string Operazioni_estetica::Ottieni_numeratore(const std::string& termine) {
    Divido_in_numeratore_centrale_denominatore(termine);
    return numeratore_riduci;
}

std::string Operazioni_estetica::Ottieni_centrale(const std::string& termine) {
    Divido_in_numeratore_centrale_denominatore(termine);
    return centrale_riduci;
}

std::string Operazioni_estetica::Ottieni_denominatore(const std::string& termine) {
    Divido_in_numeratore_centrale_denominatore(termine);
    return denominatore_riduci;
}

std::string Operazioni_estetica::Sistema_il_segno(const std::string& termine) {
    if (text::contains(termine, "-")) {
        // Joining before spacing keeps an already spaced sign from gaining a second space. A term
        // with a minus leaves its plus signs untouched.
        return text::replace_all(text::replace_all(termine, "- ", "-"), "-", "- ");
    }
    if (text::contains(termine, "+")) {
        return text::replace_all(text::replace_all(termine, "+ ", "+"), "+", "+ ");
    }
    return termine;
}

std::string Operazioni_estetica::Arrotonda(const std::string& termine) {
    // Empty text and these markers hold no number to parse, so they pass through unchanged.
    if (termine.empty() || text::contains(termine, "∄") || text::contains(termine, "Ɐ") ||
        termine == "Error") {
        return termine;
    }
    return FormatNumber(round6(ParseNumber(termine)));
}

std::string Operazioni_estetica::Sistema_valore_passaggi(const std::string& valore,
                                                         const std::string& grado,
                                                         bool primo_valore) {
    // With spaces gone, "- 1" and "-1" meet the same comparisons below.
    const std::string v = text::remove_all(valore, " ");
    const bool meno = text::contains(v, "-");
    const bool segno = meno || text::contains(v, "+");
    const std::string coda = grado.empty() ? "  " : " " + grado + "  ";

    // A zero term vanishes unless it opens the line, where something must stand.
    if (v.empty() || v == "0") return primo_valore ? "0 " + grado + "  " : std::string();
    // A coefficient of one is left unwritten before a degree part: "1" with "x" gives "+ x", or
    // "x" in first place.
    if (!grado.empty() && v == "1") return (primo_valore ? "" : "+ ") + grado + "  ";
    if (!grado.empty() && v == "-1") return "- " + grado + "  ";
    if (primo_valore) {
        // The opening term drops its plus but keeps a spaced minus.
        return (meno ? Sistema_il_segno(v) : text::remove_all(v, "+")) + coda;
    }
    // Later terms need a visible sign: "2" with "x" gives "+ 2 x" and "-3" gives "- 3 x", each
    // followed by two spaces.
    return (segno ? Sistema_il_segno(v) : "+ " + v) + coda;
}

}  // namespace Orvanti::Operazioni
