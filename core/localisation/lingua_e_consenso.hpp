#pragma once
// Owner of the two stored preferences, "lingua" and "consenso": the first-
// start check on the main menu, the language screens and the consent screen,
// and the one rule for what a stored value counts as.
#include <string>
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

    // A stored value counts only when it is exactly one the app writes: a
    // file cut short or damaged ("Ital", "Nega\nlingua=...") reads as
    // absent, so the first start runs again rather than showing an app
    // half in one language.
    static bool is_language(std::string_view lingua);
    static bool is_consent(std::string_view consenso);
    // "lingua" when it is one of the four languages, else the empty text.
    static std::string stored_language();
    static bool consent_valid();

  private:
    void Primo_avvio();
    void Scegli_lingua(const char* lingua);
    void Scegli_consenso(const char* consenso);
    void Traduzione_testi();
};

}  // namespace Orvanti::localisation
