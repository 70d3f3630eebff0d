#pragma once
// The taps on the four slots of a proportion board: records which slot is
// being edited and where to come back to, then opens the keypad.
#include <string>
#include <string_view>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::entry {

class Pulsanti_Valori : public platform::Component {
  public:
    // Slot selection: the slot code ("Est_sx", "Est_dx", "Int_sx", "Int_dx")
    // and the screen to return to ("" means the main menu).
    static inline std::string Tipo_valore;
    static inline std::string Scena_attuale;
    static void reset_record() {
        Tipo_valore.clear();
        Scena_attuale.clear();
    }

    platform::Label* Esterno_sx = nullptr;
    platform::Label* Esterno_dx = nullptr;
    platform::Label* Interno_sx = nullptr;
    platform::Label* Interno_dx = nullptr;

    void Valore_Est_sx();
    void Valore_Est_dx();
    void Valore_Int_sx();
    void Valore_Int_dx();

    static void registra(platform::Registry& registry);

  private:
    static void open_keypad(const platform::Label* slot, const char* code);
};

// The letter of a slot code in a : b = c : d ("Int_sx" is "b"), by which a
// screen reader names the slot; "" for any other text.
std::string_view slot_letter(std::string_view code);

}  // namespace Orvanti::entry
