#include "core/solving/risolvi_proporzioni.hpp"

#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

namespace {

namespace names = navigation::screen_names;
using Operazioni::Operazioni_matematiche;

// A zero is refused wherever it would stand in the product's pair or be the
// divisor; b and d are refused as zero even where they are neither.
bool zero_refused(const CopiedValues& v) {
    const bool x_outer = v.Esterno_sx_str == "x" || v.Esterno_dx_str == "x";
    const bool x_inner = v.Interno_sx_str == "x" || v.Interno_dx_str == "x";
    const Zeros zero = zeros_of(v);
    return (!x_outer && (zero.b || zero.c)) || (!x_inner && (zero.a || zero.d)) || zero.b || zero.d;
}

// x is the product of the pair it does not belong to over the value opposite
// it, so a zero in that pair makes x zero. A zero x cannot pass the check a
// solved proportion must pass: in b or d it is a divisor, and in a or c it
// joins the zero that made it (a zero c for an x in a, a zero a for an x in
// c), and a and c both zero is impossible. So such a board is impossible too.
bool x_comes_out_zero(const CopiedValues& v) {
    const bool x_outer = v.Esterno_sx_str == "x" || v.Esterno_dx_str == "x";
    const Zeros zero = zeros_of(v);
    return x_outer ? zero.b || zero.c : zero.a || zero.d;
}

struct Operand {
    const std::string& text;
    double value;
};

// x = f1 · f2 / divisor; the routing has refused a divisor or a factor that
// reads as zero.
Solution divide_product(const ResultRecord& r, Operand f1, Operand f2, Operand divisor) {
    Solution s;
    if (!r.decimale_totale) {
        s.exact = Operazioni_matematiche::Prodotto_diviso(f1.text, f2.text, divisor.text);
    }
    s.decimal = f1.value * f2.value / divisor.value;
    return s;
}

}  // namespace

std::string_view Risolvi_proporzioni::outcome_of(const CopiedValues& v) {
    if (holds_no_x(v)) return names::Non_posizionata_x;
    // A classic proportion has one unknown. Two, left over from the continued
    // board, cannot be solved: the arithmetic would meet "x" and the tap
    // would end on an error with nothing shown.
    if (x_count(v) > 1 || holds_non_finite(v) || zero_refused(v) || x_comes_out_zero(v))
        return names::Proporzione_impossibile;
    return names::Risultato;
}

Solution Risolvi_proporzioni::solution_of(const ResultRecord& r) {
    const Operand a{r.Esterno_sx_str, r.Esterno_sx};
    const Operand b{r.Interno_sx_str, r.Interno_sx};
    const Operand c{r.Interno_dx_str, r.Interno_dx};
    const Operand d{r.Esterno_dx_str, r.Esterno_dx};
    if (a.text == "x") return divide_product(r, b, c, d);
    if (d.text == "x") return divide_product(r, b, c, a);
    if (b.text == "x") return divide_product(r, a, d, c);
    return divide_product(r, a, d, b);
}

void Risolvi_proporzioni::registra(platform::Registry& registry) {
    ProportionSolver::registra(registry, "Risolvi_proporzioni");
}

}  // namespace Orvanti::solving
