#pragma once
// Owner of the two stored preferences, "lingua" and "consenso": the first-
// start check on the main menu, the language screens and the consent screen.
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
    void Scegli_lingua(const char* lingua);
    void Scegli_consenso(const char* consenso);
    void Traduzione_testi();
};

}  // namespace Orvanti::localisation
