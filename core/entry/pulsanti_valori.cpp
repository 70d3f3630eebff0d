#include "core/entry/pulsanti_valori.hpp"

#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"

namespace Orvanti::entry {

void Pulsanti_Valori::open_keypad(const platform::Label* slot, const char* code) {
    // The unknown is placed by the x controls, never typed.
    if (platform::present(slot) && slot->text() == "x") return;
    session().selection.Tipo_valore = code;
    session().selection.Scena_attuale = ActiveScreenName();
    LoadScreen(navigation::screen_names::Inserimento);
}

void Pulsanti_Valori::Valore_Est_sx() {
    open_keypad(Esterno_sx, "Est_sx");
}
void Pulsanti_Valori::Valore_Est_dx() {
    open_keypad(Esterno_dx, "Est_dx");
}
void Pulsanti_Valori::Valore_Int_sx() {
    open_keypad(Interno_sx, "Int_sx");
}
void Pulsanti_Valori::Valore_Int_dx() {
    open_keypad(Interno_dx, "Int_dx");
}

// Matching is exact, case included, so an unset selection gives "".
std::string_view slot_letter(std::string_view code) {
    if (code == "Est_sx") return "a";
    if (code == "Int_sx") return "b";
    if (code == "Int_dx") return "c";
    if (code == "Est_dx") return "d";
    return "";
}

void Pulsanti_Valori::registra(platform::Registry& registry) {
    registry.add<Pulsanti_Valori>("Pulsanti_Valori")
        .label("Esterno_sx", &Pulsanti_Valori::Esterno_sx)
        .label("Esterno_dx", &Pulsanti_Valori::Esterno_dx)
        .label("Interno_sx", &Pulsanti_Valori::Interno_sx)
        .label("Interno_dx", &Pulsanti_Valori::Interno_dx)
        .operation("Valore_Est_sx", &Pulsanti_Valori::Valore_Est_sx)
        .operation("Valore_Est_dx", &Pulsanti_Valori::Valore_Est_dx)
        .operation("Valore_Int_sx", &Pulsanti_Valori::Valore_Int_sx)
        .operation("Valore_Int_dx", &Pulsanti_Valori::Valore_Int_dx);
}

}  // namespace Orvanti::entry
