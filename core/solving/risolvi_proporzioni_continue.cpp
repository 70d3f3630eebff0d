#include "core/solving/risolvi_proporzioni_continue.hpp"

#include <cmath>
#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

namespace {

namespace names = navigation::screen_names;
using Operazioni::Operazioni_matematiche;

// A zero in the given pair makes x zero, and a zero x cannot pass the check
// a solved proportion must pass: one of the pair stands in b or d, where it
// is a divisor. Only a placed pair is solved, so only a pair comes out zero.
bool x_comes_out_zero(const CopiedValues& v) {
    const Zeros zero = zeros_of(v);
    if (v.Esterno_sx_str == "x" && v.Esterno_dx_str == "x") return zero.b || zero.c;
    if (v.Interno_sx_str == "x" && v.Interno_dx_str == "x") return zero.a || zero.d;
    return false;
}

// The x pair contributes 0 · 0 to its own product, so the product test in
// effect refuses a negative product of the two given values. An x beside
// the pair leaves nothing to multiply: the arithmetic would meet "x" and the
// tap would end on an error with nothing shown.
bool refused(const CopiedValues& v) {
    const Zeros zero = zeros_of(v);
    return x_count(v) > 2 || holds_non_finite(v) || zero.b || zero.d ||
           v.Interno_sx * v.Interno_dx < 0 || v.Esterno_sx * v.Esterno_dx < 0 ||
           x_comes_out_zero(v);
}

Solution root_of_product(const ResultRecord& r, const std::string& f1, const std::string& f2,
                         double v1, double v2) {
    Solution s;
    if (!r.decimale_totale) {
        s.exact = Operazioni_matematiche::Radice_quadrata(
            Operazioni_matematiche::Moltiplicazione(f1, f2));
    }
    s.decimal = std::sqrt(v1 * v2);
    return s;
}

}  // namespace

std::string_view Risolvi_proporzioni_continue::outcome_of(const CopiedValues& v) {
    if (holds_no_x(v)) return names::Non_posizionata_x;
    if (refused(v)) return names::Proporzione_impossibile;
    return names::Risultato;
}

// A single x, or any placement that is not a pair, is neither refused nor
// computed: the result lines carry only their heads.
Solution Risolvi_proporzioni_continue::solution_of(const ResultRecord& r) {
    if (r.Esterno_sx_str == "x" && r.Esterno_dx_str == "x")
        return root_of_product(r, r.Interno_sx_str, r.Interno_dx_str, r.Interno_sx, r.Interno_dx);
    if (r.Interno_sx_str == "x" && r.Interno_dx_str == "x")
        return root_of_product(r, r.Esterno_sx_str, r.Esterno_dx_str, r.Esterno_sx, r.Esterno_dx);
    return {};
}

void Risolvi_proporzioni_continue::registra(platform::Registry& registry) {
    ProportionSolver::registra(registry, "Risolvi_proporzioni_continue");
}

}  // namespace Orvanti::solving
