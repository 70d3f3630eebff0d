#pragma once
// The taps on the four slots of a proportion board: records which slot is
// being edited and where to come back to (its session's slot selection,
// session().selection), then opens the keypad.
#include <string_view>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::entry {

class Pulsanti_Valori : public platform::Component {
  public:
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
    void open_keypad(const platform::Label* slot, const char* code);
};

// The letter of a slot code in a : b = c : d ("Int_sx" is "b"), by which a
// screen reader names the slot; "" for any other text.
std::string_view slot_letter(std::string_view code);

}  // namespace Orvanti::entry
