#pragma once
// The first-start check on the main menu, the language screens and the
// consent screen: the one component that chooses and saves the two stored
// preferences (what they are and what counts is Preferences').
#include <string_view>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::localisation {

class Lingua_e_consenso : public platform::Component {
  public:
    platform::Label* Titolo = nullptr;
    platform::Label* Seleziona_la_lingua = nullptr;
    platform::Label* Fatto = nullptr;

    void Apertura();
    void Acconsenti();
    void Nega();
    void English();
    void Español();
    void Français();
    void Italiano();

    static void registra(platform::Registry& registry);

  private:
    void Primo_avvio();
    void Scegli_lingua(std::string_view lingua);
    void Scegli_consenso(bool given);
    void Traduzione_testi();
};

}  // namespace Orvanti::localisation
