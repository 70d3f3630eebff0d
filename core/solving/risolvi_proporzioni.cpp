#include "core/solving/risolvi_proporzioni.hpp"

#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

namespace {

namespace names = navigation::screens;
using Operazioni::Operazioni_matematiche;

// A zero is refused wherever it would stand in the product's pair or be the
// divisor; b and d are refused as "0" even where they are neither.
bool zero_refused(const CopiedValues& v) {
    const bool x_outer = v.Esterno_sx_str == "x" || v.Esterno_dx_str == "x";
    const bool x_inner = v.Interno_sx_str == "x" || v.Interno_dx_str == "x";
    return (!x_outer && (v.Interno_sx_str == "0" || v.Interno_dx_str == "0")) ||
           (!x_inner && (v.Esterno_sx_str == "0" || v.Esterno_dx_str == "0")) ||
           v.Interno_sx_str == "0" || v.Esterno_dx_str == "0";
}

std::string_view outcome_of(const CopiedValues& v) {
    if (holds_no_x(v)) return names::Non_posizionata_x;
    if (zero_refused(v)) return names::Proporzione_impossibile;
    return names::Risultato;
}

struct Operand {
    const std::string& text;
    double value;
};

// x = f1 · f2 / divisor. The exact quotient comes first: a divisor that does
// not read as a number stops the solve before any result text is written.
void divide_product(ResultRecord& r, Operand f1, Operand f2, Operand divisor) {
    if (!r.decimale_totale) {
        r.x1_centrale = Operazioni_matematiche::Divisione(
            Operazioni_matematiche::Moltiplicazione(f1.text, f2.text), divisor.text);
    }
    r.Risultato_x1_decimale =
        Operazioni_matematiche::FormatNumber(f1.value * f2.value / divisor.value);
}

void compute(ResultRecord& r) {
    const Operand a{r.Esterno_sx_str, r.Esterno_sx};
    const Operand b{r.Interno_sx_str, r.Interno_sx};
    const Operand c{r.Interno_dx_str, r.Interno_dx};
    const Operand d{r.Esterno_dx_str, r.Esterno_dx};
    if (a.text == "x") {
        divide_product(r, b, c, d);
    } else if (d.text == "x") {
        divide_product(r, b, c, a);
    } else if (b.text == "x") {
        divide_product(r, a, d, c);
    } else {
        divide_product(r, a, d, b);
    }
}

}  // namespace

void Risolvi_proporzioni::Risolvi_proporzione() {
    clear_result_texts(record);
    Scrivi_valori();
    Verifica_bool();
    Proporzione = written_proportion(record);
    const std::string_view outcome = outcome_of(record);
    if (outcome == names::Risultato) {
        compute(record);
        lay_out_result(record);
    }
    finish_solve(outcome);
}

void Risolvi_proporzioni::Cancella() {
    clear_entry_slots();
}

void Risolvi_proporzioni::Scrivi_valori() {
    copy_entry_slots(record);
}

void Risolvi_proporzioni::Verifica_bool() {
    decimale_totale = entry_slots_hold_decimal();
}

void Risolvi_proporzioni::registra(platform::Registry& registry) {
    registry.add<Risolvi_proporzioni>("Risolvi_proporzioni")
        .operation("Risolvi_proporzione", &Risolvi_proporzioni::Risolvi_proporzione)
        .operation("Cancella", &Risolvi_proporzioni::Cancella);
}

}  // namespace Orvanti::solving
