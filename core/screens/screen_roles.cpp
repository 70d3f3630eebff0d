#include "core/screens/screen_roles.hpp"

#include <algorithm>

#include "core/entry/keypad_keys.hpp"
#include "core/navigation/screen_names.hpp"

namespace Orvanti::screens {

namespace {

namespace names = navigation::screen_names;

// The key of the keypad's table that Enter types: the keypad's primary action.
std::string_view keypad_enter() {
    for (const entry::KeypadKey& k : entry::keypad_keys)
        if (k.keyboard == "Enter") return k.control;
    return {};
}

std::vector<ScreenRoles> make_table() {
    const KeyRoles back_only{.back = "indietro"};
    const auto primary = [](std::string_view control) {
        return KeyRoles{.primary = control, .back = "indietro"};
    };
    const Figure classic_solved{"classica", "a   :   b   =   c   :   x"};
    const Figure classic{"classica", "a   :   b   =   c   :   d"};
    const Figure continued{"continua", "a   :   x   =   x   :   d"};
    const std::vector<std::string_view> formulas = {"formula_1", "formula_2", "formula_3"};
    // The share control's confirmation, said each time it comes.
    const Live shared{.part = "Conferma_condivisione", .after = "condividi"};

    std::vector<ScreenRoles> t;
    t.push_back({.screen = names::Menu_Principale,
                 .keys = {.primary = "risolutore"},
                 .figures = {{"motto", "a   :   b   =   c   :   d"}}});
    t.push_back({.screen = names::Menu_risolutore,
                 .keys = primary("classica"),
                 .figures = {classic_solved, continued}});
    for (const std::string_view solver :
         {names::Risolutore_proporzioni_classiche, names::Risolutore_proporzioni_continue})
        t.push_back({.screen = solver, .keys = primary("calcola")});
    t.push_back({.screen = names::Verificatore_proporzioni,
                 .keys = primary("verifica"),
                 .maths = {"Prodotti"},
                 .verdict = "Risultato",
                 .live = {{"Risultato"}, shared}});
    // Escape goes back to the board as ← does, Delete clears as C does,
    // Backspace erases the last character as ⌫ does.
    t.push_back({.screen = names::Inserimento,
                 .keys = {.primary = keypad_enter(),
                          .back = "indietro",
                          .erase = "tasto_cancella_ultimo",
                          .clear = "cancella",
                          .keypad = true},
                 .focus = "Valore_schermo",
                 .display = "Valore_schermo",
                 .live = {{"Valore_schermo"}}});
    t.push_back({.screen = names::Risultato,
                 .keys = primary("passaggi"),
                 .focus = "x1_centrale",
                 .maths = {"Proporzione", "Altra_radice"},
                 .built_up = {{"x1_numeratore", "x1_centrale", "x1_denominatore"}},
                 .live = {{"x1_centrale"}, shared}});
    t.push_back({.screen = names::Passaggi,
                 .keys = primary("risultato"),
                 .maths = {"Proporzione"},
                 .built_up = {{"Numeratore_1", "Centrale_1", "Denominatore_1"},
                              {"Numeratore_2", "Centrale_2", "Denominatore_2"}},
                 .live = {shared}});
    for (const std::string_view message :
         {names::Non_posizionata_x, names::Proporzione_impossibile})
        t.push_back({.screen = message, .keys = primary("indietro"), .focus = "messaggio"});
    t.push_back(
        {.screen = names::Teoria, .keys = primary("classica"), .figures = {classic, continued}});
    for (const std::string_view theory :
         {names::Teoria_proporzione_classica, names::Teoria_proporzione_continua})
        t.push_back({.screen = theory, .keys = primary("indietro"), .maths = formulas});
    t.push_back({.screen = names::Impostazioni, .keys = back_only});
    // The question before clearing is said as it comes, and so is the
    // emptiness a clearing leaves (an empty history opened says it on
    // screen, where the reader finds it).
    t.push_back({.screen = names::Cronologia,
                 .keys = back_only,
                 .live = {{.part = "conferma_domanda", .shown_by = "Conferma"},
                          {.part = "vuota_testo", .shown_by = "Cronologia_vuota"}},
                 .history_rows = true});
    for (const std::string_view language : {names::Lingua, names::Seleziona_lingua})
        t.push_back(
            {.screen = language, .keys = {.primary = "fatto", .back = "fatto"}, .focus = "Titolo"});
    // Both answers weigh the same: neither is the one Enter gives.
    t.push_back({.screen = names::Consenso_annunci_personalizzati});
    // Enter starts a new line in the description; Ctrl+Enter sends it. The
    // status is said after each Send, so a second Send with nothing written
    // says again what is missing.
    t.push_back({.screen = names::Report,
                 .keys = {.back = "annulla", .send = "invia"},
                 .live = {{.part = "stato", .after = "invia"}}});
    return t;
}

}  // namespace

const ScreenRoles& roles_of(std::string_view name) {
    static const std::vector<ScreenRoles> table = make_table();
    static const ScreenRoles none{};
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const ScreenRoles& r) { return r.screen == name; });
    return it == table.end() ? none : *it;
}

}  // namespace Orvanti::screens
