#pragma once
// The fixed names by which screens are loaded and compared (exactly,
// case-sensitively). Every load names one of these or a remembered name.
#include <array>
#include <string_view>

namespace Orvanti::navigation::screen_names {

inline constexpr std::string_view Menu_Principale = "Menu_Principale";
inline constexpr std::string_view Menu_risolutore = "Menu_risolutore";
inline constexpr std::string_view Risolutore_proporzioni_classiche =
    "Risolutore_proporzioni_classiche";
inline constexpr std::string_view Risolutore_proporzioni_continue =
    "Risolutore_proporzioni_continue";
inline constexpr std::string_view Verificatore_proporzioni = "Verificatore_proporzioni";
inline constexpr std::string_view Inserimento = "Inserimento";
inline constexpr std::string_view Risultato = "Risultato";
inline constexpr std::string_view Passaggi = "Passaggi";
inline constexpr std::string_view Non_posizionata_x = "Non_posizionata_x";
inline constexpr std::string_view Proporzione_impossibile = "Proporzione_impossibile";
inline constexpr std::string_view Teoria = "Teoria";
inline constexpr std::string_view Teoria_proporzione_classica = "Teoria_proporzione_classica";
inline constexpr std::string_view Teoria_proporzione_continua = "Teoria_proporzione_continua";
inline constexpr std::string_view Impostazioni = "Impostazioni";
inline constexpr std::string_view Lingua = "Lingua";
inline constexpr std::string_view Seleziona_lingua = "Seleziona_lingua";
inline constexpr std::string_view Consenso_annunci_personalizzati =
    "Consenso_annunci_personalizzati";
inline constexpr std::string_view Report = "Report";
// The student's history of solves and checks, beside the eighteen screens
// the app started with.
inline constexpr std::string_view Cronologia = "Cronologia";

inline constexpr std::array<std::string_view, 19> all = {
    Menu_Principale,
    Menu_risolutore,
    Risolutore_proporzioni_classiche,
    Risolutore_proporzioni_continue,
    Verificatore_proporzioni,
    Inserimento,
    Risultato,
    Passaggi,
    Non_posizionata_x,
    Proporzione_impossibile,
    Teoria,
    Teoria_proporzione_classica,
    Teoria_proporzione_continua,
    Impostazioni,
    Lingua,
    Seleziona_lingua,
    Consenso_annunci_personalizzati,
    Report,
    Cronologia,
};

}  // namespace Orvanti::navigation::screen_names
