#include "core/solving/verifica_proporzioni.hpp"

#include "core/entry/inserimento.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

using platform::set_text;
using platform::text_of;

namespace {

// Only the text "0" counts as zero here; another spelling of zero reaches the
// division and gives an infinite or not-a-number ratio.
const char* verdict_of(const CopiedValues& v) {
    const bool impossible = v.Interno_sx_str == "0" || v.Esterno_dx_str == "0" ||
                            (v.Esterno_sx_str == "0" && v.Interno_dx_str == "0");
    if (impossible) return Verifica_proporzioni::verdict_impossible;
    using Operazioni::Operazioni_estetica;
    const double r1 = Operazioni_estetica::round6(v.Esterno_sx / v.Interno_sx);
    const double r2 = Operazioni_estetica::round6(v.Interno_dx / v.Esterno_dx);
    // A not-a-number ratio compares unequal, so it never holds.
    return r1 == r2 ? Verifica_proporzioni::verdict_holds : Verifica_proporzioni::verdict_fails;
}

}  // namespace

void Verifica_proporzioni::Verifica_proporzione() {
    set_text(Risultato, "");
    Scrivi_valori();
    set_text(Risultato, written_proportion(record));
    const char* verdict = verdict_of(record);
    set_text(Risultato,
             text_of(Risultato) + "\n\n" + Traduttore::Traduttore_script::Traduzione(verdict));
    Cancella();
}

void Verifica_proporzioni::Cancella() {
    entry::Inserimento::clear_entry_slots();
    set_text(Esterno_sx_text, "");
    set_text(Esterno_dx_text, "");
    set_text(Interno_sx_text, "");
    set_text(Interno_dx_text, "");
}

void Verifica_proporzioni::Scrivi_valori() {
    copy_entry_slots(record);
}

void Verifica_proporzioni::registra(platform::Registry& registry) {
    registry.add<Verifica_proporzioni>("Verifica_proporzioni")
        .label("Esterno_sx_text", &Verifica_proporzioni::Esterno_sx_text)
        .label("Esterno_dx_text", &Verifica_proporzioni::Esterno_dx_text)
        .label("Interno_sx_text", &Verifica_proporzioni::Interno_sx_text)
        .label("Interno_dx_text", &Verifica_proporzioni::Interno_dx_text)
        .label("Risultato", &Verifica_proporzioni::Risultato)
        .operation("Verifica_proporzione", &Verifica_proporzioni::Verifica_proporzione)
        .operation("Cancella", &Verifica_proporzioni::Cancella);
}

}  // namespace Orvanti::solving
