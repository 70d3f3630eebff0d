#include "core/solving/solve_steps.hpp"

#include <cmath>
#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/platform/platform.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/session/session.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::solving {

namespace {

using Operazioni::Operazioni_estetica;

// The "0" stands in both for display and for the tests: with b left empty, zeros_of reports b as
// zero and the solve is refused.
std::string copy_of(const std::string& slot) {
    return slot.empty() ? std::string("0") : slot;
}

// The unknown never reaches the conversion. Its 0.0 is only a filler, which is why the tests below
// look at the text before the number.
double decimal_of(const std::string& copy) {
    return copy == "x" ? 0.0 : Operazioni::Operazioni_matematiche::Creo_decimale_da_stringa(copy);
}

// "√" takes several bytes in UTF-8, so it is searched for as a string and not as a character. A
// root counts even when it comes out whole, as in "√4".
bool holds_decimal(const std::string& slot) {
    return text::contains(slot, ".") || text::contains(slot, ",") || text::contains(slot, "√");
}

}  // namespace

void copy_entry_slots(const entry::EntryRecord& entry, CopiedValues& v) {
    v.Esterno_sx_str = copy_of(entry.Esterno_sx_str);
    v.Esterno_dx_str = copy_of(entry.Esterno_dx_str);
    v.Interno_sx_str = copy_of(entry.Interno_sx_str);
    v.Interno_dx_str = copy_of(entry.Interno_dx_str);
    v.Esterno_sx = decimal_of(v.Esterno_sx_str);
    v.Esterno_dx = decimal_of(v.Esterno_dx_str);
    v.Interno_sx = decimal_of(v.Interno_sx_str);
    v.Interno_dx = decimal_of(v.Interno_dx_str);
}

bool entry_slots_hold_decimal(const entry::EntryRecord& entry) {
    return holds_decimal(entry.Esterno_sx_str) || holds_decimal(entry.Esterno_dx_str) ||
           holds_decimal(entry.Interno_sx_str) || holds_decimal(entry.Interno_dx_str);
}

// The order is a, b, c, d, which is not the order of the fields: both inner values stand between
// the outer ones.
std::string written_proportion(const CopiedValues& v) {
    return v.Esterno_sx_str + "   :   " + v.Interno_sx_str + "   =   " + v.Interno_dx_str +
           "   :   " + v.Esterno_dx_str;
}

// Only a text that is exactly "x" counts, so x : 5 = x : 10 gives 2.
int x_count(const CopiedValues& v) {
    int xs = 0;
    for (const std::string* s :
         {&v.Esterno_sx_str, &v.Esterno_dx_str, &v.Interno_sx_str, &v.Interno_dx_str})
        xs += *s == "x" ? 1 : 0;
    return xs;
}

bool holds_no_x(const CopiedValues& v) {
    return x_count(v) == 0;
}

namespace {
// Negative zero compares equal to 0.0 and so counts as zero; a not-a-number does not, and is left
// to not_finite.
bool reads_as_zero(const std::string& copy, double value) {
    return copy != "x" && value == 0.0;
}
bool not_finite(const std::string& copy, double value) {
    return copy != "x" && !std::isfinite(value);
}
}  // namespace

// The values are matched to the members of Zeros by position, so this order must stay a, b, c, d.
Zeros zeros_of(const CopiedValues& v) {
    return {reads_as_zero(v.Esterno_sx_str, v.Esterno_sx),
            reads_as_zero(v.Interno_sx_str, v.Interno_sx),
            reads_as_zero(v.Interno_dx_str, v.Interno_dx),
            reads_as_zero(v.Esterno_dx_str, v.Esterno_dx)};
}

bool holds_non_finite(const CopiedValues& v) {
    return not_finite(v.Esterno_sx_str, v.Esterno_sx) ||
           not_finite(v.Interno_sx_str, v.Interno_sx) ||
           not_finite(v.Interno_dx_str, v.Interno_dx) || not_finite(v.Esterno_dx_str, v.Esterno_dx);
}

// Only the texts go; the copies and decimale_totale stay as they are.
void clear_result_texts(ResultRecord& r) {
    r.x1_numeratore.clear();
    r.x1_centrale.clear();
    r.x1_denominatore.clear();
    r.Risultato_x1_decimale.clear();
}

// Without a decimal value the old decimal text is left alone, so the texts must have been cleared
// before, or the previous result would stay.
void write_solution(ResultRecord& r, const Solution& s) {
    r.x1_centrale = s.exact;
    if (s.decimal) r.Risultato_x1_decimale = Operazioni::FormatNumber(*s.decimal);
}

namespace {

// An answer written to six significant digits ("2.76699E-07") keeps its
// exponent's sign with its number, which the spacing of the value's own
// sign would part from it; every other line keeps the spacing as it is.
void glue_exponent_sign(std::string& line) {
    line = text::replace_all(line, "E- ", "E-");
}

}  // namespace

void lay_out_result(ResultRecord& r) {
    const bool heads = !r.decimale_totale;
    // One split gives all three lines; the bar replaces the exact value. The
    // lines are written into the record's own texts, whose room the last
    // solve left, rather than moved in and then lengthened by their heads.
    if (const Operazioni::FractionLines lines = Operazioni_estetica::split_fraction(r.x1_centrale);
        !lines.denominator.empty()) {
        // A bar has no sign to space. The lines above and below it are
        // indented only when both hold something.
        const std::string_view indent = heads && !lines.numerator.empty() ? result_indent : "";
        r.x1_numeratore.assign(indent).append(lines.numerator);
        r.x1_denominatore.assign(indent).append(lines.denominator);
        r.x1_centrale.assign(heads ? result_prefix : "").append(lines.bar);
    } else {
        Operazioni_estetica::space_signs(r.x1_centrale);
        if (heads) {
            if (!r.x1_numeratore.empty() && !r.x1_denominatore.empty()) {
                r.x1_numeratore.insert(0, result_indent);
                r.x1_denominatore.insert(0, result_indent);
            }
            r.x1_centrale.insert(0, result_prefix);
        }
    }
    bool significant = false;
    r.Risultato_x1_decimale =
        Operazioni_estetica::round_answer(r.Risultato_x1_decimale, &significant);
    Operazioni_estetica::space_signs(r.Risultato_x1_decimale);
    if (significant) glue_exponent_sign(r.Risultato_x1_decimale);
    r.Risultato_x1_decimale.insert(0, result_prefix);
}

void finish_solve(session::Session& session, std::string_view outcome) {
    session.entry.clear_entry_slots();
    session.scene.Scena_indietro_da_risultato = session.platform().active_screen_name();
    session.platform().load_screen(outcome);
}

}  // namespace Orvanti::solving
