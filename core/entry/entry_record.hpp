#pragma once
// The records of value entry that a session keeps between screens: the
// entry slots with the keypad's point flag (Inserimento's), and the slot
// selection (Pulsanti_Valori's).
#include <string>
#include <string_view>

namespace Orvanti::entry {

struct EntryRecord {
    // Entry slots, one term string per position; "" is not entered, "x" the unknown.
    std::string Esterno_sx_str;
    std::string Esterno_dx_str;
    std::string Interno_sx_str;
    std::string Interno_dx_str;
    // True while the part being typed on the keypad (numerator, or
    // denominator after "/") holds a ".".
    bool decimale = false;

    // Writes the entry slots of positions a, b, c and d, in this order.
    void set_entry_slots(std::string_view a, std::string_view b, std::string_view c,
                         std::string_view d) {
        Esterno_sx_str = a;
        Interno_sx_str = b;
        Interno_dx_str = c;
        Esterno_dx_str = d;
    }
    void clear_entry_slots() { set_entry_slots("", "", "", ""); }
};

// Slot selection: the slot code being edited ("Est_sx", "Est_dx", "Int_sx",
// "Int_dx") and the screen to return to ("" means the main menu).
struct SlotSelection {
    std::string Tipo_valore;
    std::string Scena_attuale;
};

}  // namespace Orvanti::entry
