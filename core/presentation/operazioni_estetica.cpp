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

// Every `sign` followed by one space: a space already there is kept, not
// doubled, and any further spaces stay as they are.
std::string spaced_after(std::string_view s, char sign) {
    std::string out;
    out.reserve(s.size() + 4);
    for (std::size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (s[i] != sign) continue;
        out += ' ';
        if (i + 1 < s.size() && s[i + 1] == ' ') ++i;
    }
    return out;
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

FractionLines Operazioni_estetica::split_fraction(const std::string& Termine) {
    FractionLines lines;
    std::string& numerator = lines.numerator;
    std::string& denominator = lines.denominator;
    const std::size_t bar = Termine.find('|');
    const std::size_t root = Termine.find(kRadice);
    if (bar != std::string::npos) {
        numerator = before(Termine, bar);
        denominator = Termine.substr(bar + 1);
    } else if (root != std::string::npos && before(Termine, root).find('/') != std::string::npos) {
        // A fractional coefficient before a root: the root goes up with the
        // coefficient's numerator, a coefficient of one drops out.
        const std::string lavoro =
            text::remove_all(text::remove_all(before(Termine, root), "("), ")") +
            from(Termine, root);
        const std::size_t slash = lavoro.find('/');
        const std::size_t lavoro_root = lavoro.find(kRadice);
        const std::string coefficiente = before(lavoro, slash);
        const std::string radice = from(lavoro, lavoro_root);
        const std::string compatto = text::remove_all(coefficiente, " ");
        if (compatto == "1") {
            numerator = radice;
        } else if (compatto == "-1") {
            numerator = "- " + radice;
        } else {
            numerator = coefficiente + " " + radice;
        }
        denominator = lavoro.substr(slash + 1, lavoro_root - slash - 1);
    } else if (root != std::string::npos || Termine.find('/') == std::string::npos) {
        numerator = Termine;
    } else {
        const std::size_t slash = Termine.find('/');
        numerator = before(Termine, slash);
        denominator = Termine.substr(slash + 1);
    }

    if (denominator.empty()) return lines;

    if (text::contains(numerator, "- ")) numerator = text::replace_all(numerator, "- ", "-");
    const std::size_t den_len = text::code_point_count(denominator);
    std::size_t num_len = text::code_point_count(numerator);
    // A long numerator reads better with its minus spaced; a short one would
    // only widen the bar.
    if (num_len >= 5 && num_len > den_len && text::contains(numerator, "-")) {
        numerator = text::replace_all(numerator, "-", "- ");
        num_len = text::code_point_count(numerator);
    }

    const std::string& piu_lungo = num_len > den_len ? numerator : denominator;
    const std::size_t trattini = non_space_count(piu_lungo) + 1;
    lines.bar.reserve(trattini * kBarra.size());
    for (std::size_t i = 0; i < trattini; ++i) lines.bar.append(kBarra);
    return lines;
}

void Operazioni_estetica::Divido_in_numeratore_centrale_denominatore(const std::string& Termine) {
    FractionLines lines = split_fraction(Termine);
    numeratore_riduci = std::move(lines.numerator);
    centrale_riduci = std::move(lines.bar);
    denominatore_riduci = std::move(lines.denominator);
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
    if (text::contains(termine, "-")) return spaced_after(termine, '-');
    if (text::contains(termine, "+")) return spaced_after(termine, '+');
    return termine;
}

void Operazioni_estetica::space_signs(std::string& termine) {
    if (text::contains(termine, "-")) {
        termine = spaced_after(termine, '-');
    } else if (text::contains(termine, "+")) {
        termine = spaced_after(termine, '+');
    }
}

std::string Operazioni_estetica::Arrotonda(const std::string& termine) {
    // Empty text and these markers hold no number to parse, so they pass through unchanged.
    if (termine.empty() || text::contains(termine, "∄") || text::contains(termine, "Ɐ") ||
        termine == "Error") {
        return termine;
    }
    return FormatNumber(round6(ParseNumber(termine)));
}

std::string Operazioni_estetica::round_answer(const std::string& termine, bool* significant) {
    if (significant != nullptr) *significant = false;
    if (termine.empty() || text::contains(termine, "∄") || text::contains(termine, "Ɐ") ||
        termine == "Error") {
        return termine;
    }
    return round_answer(ParseNumber(termine), significant);
}

std::string Operazioni_estetica::round_answer(double v, bool* significant) {
    const double rounded = round6(v);
    // Six places of a value below half a millionth are all zeros: a "0" there
    // would read as an answer of zero, which the solvers call impossible.
    const bool tiny = rounded == 0.0 && v != 0.0 && std::isfinite(v);
    if (significant != nullptr) *significant = tiny;
    return FormatNumber(tiny ? RoundedToSignificant(v, 6) : rounded);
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
