/*
 * Builds a flat JSON object from a fixed table, pairing the key of each row with one of its four
 * words. The language name is turned into a column number once and that number serves all the
 * rows, so the column order of the table and the numbers from language_index must agree.
 */
#include "web/host/accessible_names.hpp"

#include <array>
#include <string_view>

#include "web/host/web_screen.hpp"

namespace Orvanti::web {

namespace {

struct Names {
    std::string_view key;
    // Italian, English, Spanish, French.
    std::array<std::string_view, 4> words;
};

// A row with fewer than four words still compiles and leaves an empty word for the languages at
// its end, so fill in all four when adding one. Keys must stay unique, since each row becomes a
// member of the same JSON object.
constexpr Names names[] = {
    {"←", {"Indietro", "Back", "Atrás", "Retour"}},
    {"⚙", {"Impostazioni", "Settings", "Ajustes", "Paramètres"}},
    {"C", {"Cancella", "Clear", "Borrar", "Effacer"}},
    {"√", {"Radice quadrata", "Square root", "Raíz cuadrada", "Racine carrée"}},
    {"+/-", {"Cambia segno", "Change sign", "Cambiar signo", "Changer de signe"}},
    {"/", {"Linea di frazione", "Fraction bar", "Barra de fracción", "Barre de fraction"}},
    {"→", {"Inserisci", "Enter", "Introducir", "Valider"}},
    {".", {"Punto decimale", "Decimal point", "Punto decimal", "Point décimal"}},
    {"✕", {"Chiudi l'annuncio", "Close the ad", "Cerrar el anuncio", "Fermer l'annonce"}},
    {"empty", {"vuoto", "empty", "vacío", "vide"}},
    {"board", {"Proporzione", "Proportion", "Proporción", "Proportion"}},
    {"ad", {"Pubblicità", "Advertisement", "Publicidad", "Publicité"}},
    {"correct", {"Giusta", "Correct", "Correcta", "Correcte"}},
    {"wrong", {"Sbagliata", "Wrong", "Incorrecta", "Incorrecte"}},
    {"impossible", {"Impossibile", "Impossible", "Imposible", "Impossible"}},
    {"lang", {"it", "en", "es", "fr"}},
    {"developer",
     {"Pannello sviluppatore", "Developer panel", "Panel de desarrollador", "Panneau développeur"}},
};

// The match is exact, bytes and capitals included: "English" gives 1, but "english" falls through
// to 0, the Italian column.
std::size_t language_index(const std::string& language) {
    if (language == "English") return 1;
    if (language == "Español") return 2;
    if (language == "Français") return 3;
    return 0;
}

}  // namespace

std::string accessible_names_json(const std::string& language) {
    const std::size_t i = language_index(language);
    std::string out = "{";
    // Empty before the first pair and a comma from then on, so no trailing comma appears, which
    // JSON forbids.
    const char* sep = "";
    for (const Names& n : names) {
        out.append(sep).append(json_quoted(n.key)).append(":").append(json_quoted(n.words[i]));
        sep = ",";
    }
    return out + "}";
}

}  // namespace Orvanti::web
