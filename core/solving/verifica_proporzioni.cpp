#include "core/solving/verifica_proporzioni.hpp"

#include "core/history/keeping.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/numbers/number_text.hpp"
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
    // A zero a alone is not impossible: 0 : 5 = 2 : 3 goes on to compare 0 with about 0.667 and is
    // wrong. With c zero too, as in 0 : 5 = 0 : 3, the ratios would agree, so that case has to be
    // caught here.
    if (holds_non_finite(v) || zero.b || zero.d || (zero.a && zero.c)) return Verdict::impossible;
    using Operazioni::Operazioni_estetica;
    // Rounding absorbs floating-point noise: 0.3 / 0.1 falls just short of 3 in doubles, yet 0.3 :
    // 0.1 = 3 : 1 must hold.
    const double r1 = Operazioni_estetica::round6(v.Esterno_sx / v.Interno_sx);
    const double r2 = Operazioni_estetica::round6(v.Interno_dx / v.Esterno_dx);
    // A not-a-number ratio compares unequal, so it never holds.
    return r1 == r2 ? Verdict::correct : Verdict::wrong;
}

// a · b = value; a factor after the first is bracketed when it is negative: 3 · (-20).
std::string product(const std::string& first, const std::string& second, const std::string& value) {
    const std::string factor = second.starts_with('-') ? "(" + second + ")" : second;
    return first + " · " + factor + " = " + value;
}

}  // namespace

std::string Verifica_proporzioni::products_of(const VerifierRecord& r) {
    if (r.verdict != Verdict::correct && r.verdict != Verdict::wrong) return {};
    using Operazioni::Operazioni_estetica;
    const double outer = r.Esterno_sx * r.Esterno_dx;
    const double inner = r.Interno_sx * r.Interno_dx;
    std::string outer_text = Operazioni_estetica::round_answer(outer);
    std::string inner_text = Operazioni_estetica::round_answer(inner);
    // Products that differ only past the sixth place would read as equal
    // beside a "≠": then they are written whole.
    if (r.verdict == Verdict::wrong && outer_text == inner_text) {
        outer_text = Operazioni::FormatNumber(outer);
        inner_text = Operazioni::FormatNumber(inner);
    }
    return product(r.Esterno_sx_str, r.Esterno_dx_str, outer_text) +
           (r.verdict == Verdict::correct ? "   " : " ≠ ") +
           product(r.Interno_sx_str, r.Interno_dx_str, inner_text);
}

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
    set_text(Prodotti, "");
    record.verdict = Verdict::none;
    Scrivi_valori();
    set_text(Risultato, written_proportion(record));
    record.verdict = verdict_of(record);
    set_text(Risultato,
             text_of(Risultato) + "\n\n" +
                 Traduttore::Traduttore_script::Traduzione(key_of(record.verdict), platform()));
    set_text(Prodotti, products_of(record));
    // Kept while the entry slots still hold what was typed.
    history::keep_check(session(), record.verdict);
    if (Condivisione != nullptr) Condivisione->show();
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
        .label("Prodotti", &Verifica_proporzioni::Prodotti)
        .element("Condivisione", &Verifica_proporzioni::Condivisione)
        .operation("Verifica_proporzione", &Verifica_proporzioni::Verifica_proporzione)
        .operation("Cancella", &Verifica_proporzioni::Cancella);
}

}  // namespace Orvanti::solving
