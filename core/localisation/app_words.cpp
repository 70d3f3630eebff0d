#include "core/localisation/app_words.hpp"

#include <algorithm>
#include <iterator>

namespace Orvanti::localisation {

namespace {

using Traduttore::Lingue::Voce_dizionario;

constexpr Voce_dizionario words[] = {
    // Maths read aloud.
    {"è uguale a", "equals", "es igual a", "est égal à"},
    {"sta a", "is to", "es a", "est à"},
    {"come", "as", "como", "comme"},
    {"fratto", "over", "sobre", "sur"},
    {"tutto fratto", "all over", "todo sobre", "le tout sur"},
    {"per", "times", "por", "fois"},
    {"meno", "minus", "menos", "moins"},
    {"più", "plus", "más", "plus"},
    {"la radice quadrata di", "the square root of", "la raíz cuadrada de", "la racine carrée de"},
    {"la radice cubica di", "the cube root of", "la raíz cúbica de", "la racine cubique de"},
    {"la radice quarta di", "the fourth root of", "la raíz cuarta de", "la racine quatrième de"},
    {"alla", "to the", "elevado a", "puissance"},
    {"non è uguale a", "is not equal to", "no es igual a", "n'est pas égal à"},
    {"è circa uguale a", "is about", "es aproximadamente", "est environ"},
    {"quindi", "so", "entonces", "donc"},
    {"infinito", "infinity", "infinito", "l'infini"},
    {"non è un numero", "not a number", "no es un número", "pas un nombre"},
    // The decimal point as a number is read aloud: the point is shown in
    // every language, but Italian, Spanish and French speak a comma.
    {",", ".", ",", ","},
    // The board, named by its shape: the classic one, and the continued one
    // with its fixed pair of x.
    {"Proporzione: a sta a b come c sta a d", "Proportion: a is to b as c is to d",
     "Proporción: a es a b como c es a d", "Proportion : a est à b comme c est à d"},
    {"Proporzione: a sta a x come x sta a d", "Proportion: a is to x as x is to d",
     "Proporción: a es a x como x es a d", "Proportion : a est à x comme x est à d"},
    {"vuoto", "empty", "vacío", "vide"},
    // Regions that carry no text of their own: the ad banner and the
    // developer panel.
    {"Pubblicità", "Advertisement", "Publicidad", "Publicité"},
    {"Pannello sviluppatore", "Developer panel", "Panel de desarrollador", "Panneau développeur"},
    // The web app's notice that a newer version of the site is waiting, and
    // its control that loads it.
    {"È pronta una nuova versione", "A new version is ready", "Hay una nueva versión lista",
     "Une nouvelle version est prête"},
    {"Ricarica", "Reload", "Recargar", "Recharger"},
    // Controls captioned by a glyph.
    {"Impostazioni", "Settings", "Ajustes", "Réglages"},
    {"Indietro", "Back", "Atrás", "Retour"},
    {"Cancella", "Clear", "Borrar", "Effacer"},
    {"Radice quadrata", "Square root", "Raíz cuadrada", "Racine carrée"},
    {"Cambia segno", "Change sign", "Cambiar el signo", "Changer le signe"},
    {"Linea di frazione", "Fraction bar", "Barra de fracción", "Barre de fraction"},
    {"Invio", "Enter", "Intro", "Entrée"},
    {"Punto decimale", "Decimal point", "Punto decimal", "Point décimal"},
    {"Chiudi l'annuncio", "Close the ad", "Cerrar el anuncio", "Fermer l'annonce"},
    // The placement controls of the classic board ("x → a").
    {"Metti la x in a", "Put the x in a", "Pon la x en a", "Mets le x en a"},
    {"Metti la x in b", "Put the x in b", "Pon la x en b", "Mets le x en b"},
    {"Metti la x in c", "Put the x in c", "Pon la x en c", "Mets le x en c"},
    {"Metti la x in d", "Put the x in d", "Pon la x en d", "Mets le x en d"},
    // The history: its screen (and the menus' control that opens it), what
    // it says while empty, and the clearing it asks to confirm.
    {"Cronologia", "History", "Historial", "Historique"},
    {"Ancora nessun calcolo: le proporzioni che risolvi e verifichi compariranno qui.",
     "Nothing yet: the proportions you solve and check will appear here.",
     "Nada todavía: las proporciones que resuelvas y verifiques aparecerán aquí.",
     "Rien pour l'instant : les proportions que tu résous et vérifies apparaîtront ici."},
    {"Svuota la cronologia", "Clear the history", "Vaciar el historial", "Effacer l'historique"},
    {"Vuoi cancellare tutta la cronologia? Non si può annullare.",
     "Clear the whole history? This cannot be undone.",
     "¿Vaciar todo el historial? No se puede deshacer.",
     "Effacer tout l'historique ? Cela ne peut pas être annulé."},
    {"Svuota", "Clear", "Vaciar", "Effacer"},
    // The keypad's erase key (⌫).
    {"Cancella l'ultimo", "Erase", "Borrar el último", "Effacer le dernier"},
    // Sharing an answer, and what the screen says once it is done.
    {"Condividi", "Share", "Compartir", "Partager"},
    {"Copiato", "Copied", "Copiado", "Copié"},
    {"Impossibile copiare", "Could not copy", "No se pudo copiar", "Impossible de copier"},
    // The report's Send while the description is still empty: nothing is
    // sent, and the screen says what is missing.
    {"Scrivi prima che cosa non va: la descrizione è vuota.",
     "Describe the problem first: the description is empty.",
     "Describe primero el problema: la descripción está vacía.",
     "Décris d'abord le problème : la description est vide."},
    // The continued proportion's other root; %1 is the value.
    {"anche x = %1 la soddisfa", "also x = %1 satisfies it", "también x = %1 la satisface",
     "x = %1 la vérifie aussi"},
};

struct Glyph {
    std::string_view caption;
    std::string_view key;
};

constexpr Glyph glyphs[] = {
    {"⚙", "Impostazioni"},
    {"←", "Indietro"},
    {"C", "Cancella"},
    {"√", "Radice quadrata"},
    {"+/-", "Cambia segno"},
    {"/", "Linea di frazione"},
    {"→", "Invio"},
    {".", "Punto decimale"},
    {"✕", "Chiudi l'annuncio"},
    {"x → a", "Metti la x in a"},
    {"x → b", "Metti la x in b"},
    {"x → c", "Metti la x in c"},
    {"x → d", "Metti la x in d"},
    {"⌫", "Cancella l'ultimo"},
};

// Gives a pointer to a member, that is, which column to read, not a text. Italian needs no column
// of its own because the key is the Italian text. Accents count: "Espanol" would select Italian.
std::string_view Voce_dizionario::*column_of(std::string_view lingua) {
    if (lingua == "English") return &Voce_dizionario::english;
    if (lingua == "Español") return &Voce_dizionario::spanish;
    if (lingua == "Français") return &Voce_dizionario::french;
    return &Voce_dizionario::key;
}

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const Voce_dizionario> app_words() {
    return words;
}

std::string app_text(std::string_view key, std::string_view lingua) {
    const auto found = std::find_if(std::begin(words), std::end(words),
                                    [&](const Voce_dizionario& w) { return w.key == key; });
    return std::string(found == std::end(words) ? key : found->*column_of(lingua));
}

// "√" in "English" becomes "Radice quadrata" and then "Square root". The whole caption is
// compared, so "√2" matches no glyph and comes back as "√2".
std::string glyph_name(std::string_view caption, std::string_view lingua) {
    for (const Glyph& g : glyphs)
        if (g.caption == caption) return app_text(g.key, lingua);
    return std::string(caption);
}

}  // namespace Orvanti::localisation
