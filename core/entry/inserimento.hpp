#pragma once
// The keypad: builds one value as text in its display, one key at a time,
// refusing keys that would make the value malformed, and stores the finished
// value in the entry slot that the slot selection names.
#include <string>
#include <string_view>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::entry {

struct KeypadState;

class Inserimento : public platform::Component {
  public:
    // Entry slots, one term string per position; "" is not entered, "x" the unknown.
    static inline std::string Esterno_sx_str;
    static inline std::string Esterno_dx_str;
    static inline std::string Interno_sx_str;
    static inline std::string Interno_dx_str;

    // Writes the entry slots of positions a, b, c and d, in this order.
    static void set_entry_slots(std::string_view a, std::string_view b, std::string_view c,
                                std::string_view d);
    static void clear_entry_slots() { set_entry_slots("", "", "", ""); }
    // Empty entry slots and a cleared keypad flag, as a new process has them.
    static void reset_record() {
        clear_entry_slots();
        decimale = false;
    }

    platform::Label* Valore_schermo = nullptr;
    platform::Label* Label = nullptr;

    void onTapped();
    void ButtonTapped(const std::string& caption);
    void Cancella_Inserimento();
    void Indietro_da_inserimento();

    static void registra(platform::Registry& registry);

  private:
    friend struct KeypadState;

    void character_key(const std::string& caption);
    void root_key();
    void fraction_key();
    void sign_key();
    void enter_key();
    void set_display(const std::string& text) { Valore_schermo->set_text(text); }

    // True while the part being typed (numerator, or denominator after "/") holds a ".".
    static inline bool decimale = false;
};

// Reads the keypad's private flag, for front ends that report it and for
// the tests; Inserimento::reset_record() clears it.
struct KeypadState {
    static bool decimale() { return Inserimento::decimale; }
};

}  // namespace Orvanti::entry
