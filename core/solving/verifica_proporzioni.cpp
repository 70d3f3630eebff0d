#include "core/solving/verifica_proporzioni.hpp"

#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/session/session.hpp"
#include "core/solving/solve_steps.hpp"

namespace Orvanti::solving {

using platform::set_text;
using platform::text_of;

namespace {

// A zero counts however it is written; a value without a finite number
// (a zero denominator, the root of a negative number) makes no proportion.
Verdict verdict_of(const CopiedValues& v) {
    const Zeros zero = zeros_of(v);
    if (holds_non_finite(v) || zero.b || zero.d || (zero.a && zero.c)) return Verdict::impossible;
    using Operazioni::Operazioni_estetica;
    const double r1 = Operazioni_estetica::round6(v.Esterno_sx / v.Interno_sx);
    const double r2 = Operazioni_estetica::round6(v.Interno_dx / v.Esterno_dx);
    // A not-a-number ratio compares unequal, so it never holds.
    return r1 == r2 ? Verdict::correct : Verdict::wrong;
}

}  // namespace

std::string_view verdict_name(Verdict v) {
    switch (v) {
        case Verdict::correct:
            return "correct";
        case Verdict::wrong:
            return "wrong";
        case Verdict::impossible:
            return "impossible";
        case Verdict::none:
            break;
    }
    return "";
}

Verdict verdict_shown(std::string_view shown, Verdict last, const platform::Platform& preferences) {
    if (last == Verdict::none) return Verdict::none;
    const std::string sentence =
        Traduttore::Traduttore_script::Traduzione(Verifica_proporzioni::key_of(last), preferences);
    return shown.ends_with(sentence) ? last : Verdict::none;
}

const char* Verifica_proporzioni::key_of(Verdict v) {
    switch (v) {
        case Verdict::correct:
            return verdict_holds;
        case Verdict::wrong:
            return verdict_fails;
        case Verdict::impossible:
            return verdict_impossible;
        case Verdict::none:
            break;
    }
    return "";
}

void Verifica_proporzioni::Verifica_proporzione() {
    VerifierRecord& record = session().verifier;
    set_text(Risultato, "");
    record.verdict = Verdict::none;
    Scrivi_valori();
    set_text(Risultato, written_proportion(record));
    record.verdict = verdict_of(record);
    set_text(Risultato,
             text_of(Risultato) + "\n\n" +
                 Traduttore::Traduttore_script::Traduzione(key_of(record.verdict), platform()));
    Cancella();
}

void Verifica_proporzioni::Cancella() {
    session().entry.clear_entry_slots();
    set_text(Esterno_sx_text, "");
    set_text(Esterno_dx_text, "");
    set_text(Interno_sx_text, "");
    set_text(Interno_dx_text, "");
}

void Verifica_proporzioni::Scrivi_valori() {
    copy_entry_slots(session().entry, session().verifier);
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
