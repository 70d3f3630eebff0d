#pragma once
// The keypad: builds one value as text in its display, one key at a time,
// refusing keys that would make the value malformed, and stores the finished
// value in the entry slot that the slot selection names. Its entry slots and
// its point flag are its session's (session().entry).
#include <string>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::entry {

class Inserimento : public platform::Component {
  public:
    platform::Label* Valore_schermo = nullptr;
    platform::Label* Label = nullptr;

    void onTapped();
    void ButtonTapped(const std::string& caption);
    void Cancella_Inserimento();
    void Indietro_da_inserimento();

    static void registra(platform::Registry& registry);

  private:
    void character_key(const std::string& caption);
    void root_key();
    void fraction_key();
    void sign_key();
    void enter_key();
    void erase_key();
    void set_display(const std::string& text) { Valore_schermo->set_text(text); }
    void load_return_screen();
};

}  // namespace Orvanti::entry
