#include "core/history/cronologia.hpp"

#include "core/entry/board_opener.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/numbers/number_text.hpp"
#include "core/platform/registry.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/session/session.hpp"
#include "core/solving/verifica_proporzioni.hpp"

namespace Orvanti::history {

namespace {

namespace names = navigation::screen_names;
using Operazioni::Operazioni_estetica;

constexpr std::string_view prefix = "x   =   ";

std::string typed(const std::string& value) {
    return value.empty() ? std::string("0") : value;
}

// The decimal value as the result screen shows it: rounded to six places,
// its sign spaced.
std::string shown_decimal(double value) {
    return Operazioni_estetica::Sistema_il_segno(
        Operazioni_estetica::Arrotonda(Operazioni::FormatNumber(value)));
}

void show(platform::Element* e, bool shown) {
    if (e == nullptr) return;
    if (shown) {
        e->show();
    } else {
        e->hide();
    }
}

}  // namespace

std::string entry_proportion(const HistoryEntry& e) {
    return typed(e.values[0]) + "   :   " + typed(e.values[1]) + "   =   " + typed(e.values[2]) +
           "   :   " + typed(e.values[3]);
}

// The exact x where there is one, as the result screen first shows it,
// else the decimal one; a message outcome by its message, a check by its
// verdict.
std::string entry_result(const HistoryEntry& e, const platform::Platform& preferences) {
    using Traduttore::Traduttore_script;
    if (e.kind == entry::BoardKind::check)
        return Traduttore_script::Traduzione(solving::Verifica_proporzioni::key_of(e.verdict),
                                             preferences);
    if (e.outcome == names::Non_posizionata_x)
        return Traduttore_script::Traduzione("Non hai posizionato la x", preferences);
    if (e.outcome == names::Proporzione_impossibile)
        return Traduttore_script::Traduzione("La proporzione è impossibile", preferences);
    std::string out(prefix);
    if (e.x && e.x->exact) {
        out += *e.x->exact;
    } else if (e.x && e.x->decimal) {
        out += shown_decimal(*e.x->decimal);
    }
    return out;
}

std::string Cronologia::row_name(std::size_t number) {
    return "riga_" + std::to_string(number);
}
std::string Cronologia::control_name(std::size_t number) {
    return "voce_" + std::to_string(number);
}
std::string Cronologia::proportion_name(std::size_t number) {
    return control_name(number) + "_proporzione";
}
std::string Cronologia::result_name(std::size_t number) {
    return control_name(number) + "_risultato";
}
std::string Cronologia::operation_name(std::size_t number) {
    return "Apri_voce_" + std::to_string(number);
}

void Cronologia::Apertura() {
    show(Conferma, false);
    show_entries();
}

void Cronologia::show_entries() {
    const auto& entries = session().history.entries();
    for (std::size_t i = 0; i < Righe.size(); ++i) {
        const bool used = i < entries.size();
        platform::set_text(Proporzioni[i], used ? entry_proportion(entries[i]) : "");
        platform::set_text(Risultati[i], used ? entry_result(entries[i], platform()) : "");
        show(Righe[i], used);
    }
    show(Voci, !entries.empty());
    show(Vuota, entries.empty());
    show(Azioni, !entries.empty());
}

void Cronologia::Apri_voce(std::size_t index) {
    const auto& entries = session().history.entries();
    if (index >= entries.size()) return;
    const HistoryEntry e = entries[index];
    entry::open_board(session(), e.kind, e.values);
}

void Cronologia::Chiedi_svuota() {
    show(Azioni, false);
    show(Conferma, true);
}

void Cronologia::Svuota() {
    session().history.clear();
    show(Conferma, false);
    show_entries();
}

void Cronologia::Annulla_svuota() {
    show(Conferma, false);
    show(Azioni, true);
}

void Cronologia::registra(platform::Registry& registry) {
    auto kind = registry.add<Cronologia>("Cronologia");
    kind.element("Voci", &Cronologia::Voci)
        .element("Vuota", &Cronologia::Vuota)
        .element("Azioni", &Cronologia::Azioni)
        .element("Conferma", &Cronologia::Conferma)
        .opening(&Cronologia::Apertura)
        .operation("Chiedi_svuota", &Cronologia::Chiedi_svuota)
        .operation("Svuota", &Cronologia::Svuota)
        .operation("Annulla_svuota", &Cronologia::Annulla_svuota);
    for (std::size_t i = 0; i < History::capacity; ++i) {
        const std::string n = std::to_string(i + 1);
        kind.element_in("Riga_" + n, &Cronologia::Righe, i)
            .label_in("Proporzione_" + n, &Cronologia::Proporzioni, i)
            .label_in("Risultato_" + n, &Cronologia::Risultati, i)
            .operation(operation_name(i + 1), [i](Cronologia& c) { c.Apri_voce(i); });
    }
}

}  // namespace Orvanti::history
