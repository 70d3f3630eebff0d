#include "core/localisation/lingua_e_consenso.hpp"

#include <stdexcept>
#include <string>

#include "core/localisation/languages.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::localisation {

namespace {

namespace names = navigation::screen_names;

void translate(platform::Label* label, const char* key, const platform::Platform& preferences) {
    platform::set_text(label, Traduttore::Traduttore_script::Traduzione(key, preferences));
}

}  // namespace

void Lingua_e_consenso::Apertura() {
    const std::string screen = ActiveScreenName();
    if (screen == names::Menu_Principale) {
        Primo_avvio();
    } else if (screen == names::Seleziona_lingua || screen == names::Lingua) {
        Traduzione_testi();
    }
}

// One redirection per opening: the consent is asked only on an opening that
// finds a language already stored.
void Lingua_e_consenso::Primo_avvio() {
    if (Preferences::language(platform()) != nullptr) {
        if (!Preferences::consent_valid(platform()))
            LoadScreen(names::Consenso_annunci_personalizzati);
        return;
    }
    Preferences::set_language(platform(), language_for_device(SystemLanguage()));
    PrefSave();
    LoadScreen(names::Seleziona_lingua);
}

void Lingua_e_consenso::Acconsenti() {
    Scegli_consenso(true);
}
void Lingua_e_consenso::Nega() {
    Scegli_consenso(false);
}
void Lingua_e_consenso::English() {
    Scegli_lingua("English");
}
void Lingua_e_consenso::Español() {
    Scegli_lingua("Español");
}
void Lingua_e_consenso::Français() {
    Scegli_lingua("Français");
}
void Lingua_e_consenso::Italiano() {
    Scegli_lingua("Italiano");
}

void Lingua_e_consenso::Scegli_consenso(bool given) {
    Preferences::set_consent(platform(), given);
    PrefSave();
    LoadScreen(names::Menu_Principale);
}

// Each language operation is named by the language's stored value.
void Lingua_e_consenso::Scegli_lingua(std::string_view lingua) {
    const Language* language = find_language(lingua);
    if (language == nullptr) throw std::logic_error("no language " + std::string(lingua));
    Preferences::set_language(platform(), *language);
    PrefSave();
    Traduzione_testi();
}

void Lingua_e_consenso::Traduzione_testi() {
    translate(Titolo, "Lingua / Language", platform());
    translate(Seleziona_la_lingua, "Lingua selezionata: Italiano", platform());
    translate(Fatto, "Fatto", platform());
}

void Lingua_e_consenso::registra(platform::Registry& registry) {
    registry.add<Lingua_e_consenso>("Lingua_e_consenso")
        .label("Titolo", &Lingua_e_consenso::Titolo)
        .label("Seleziona_la_lingua", &Lingua_e_consenso::Seleziona_la_lingua)
        .label("Fatto", &Lingua_e_consenso::Fatto)
        .opening(&Lingua_e_consenso::Apertura)
        .operation("Acconsenti", &Lingua_e_consenso::Acconsenti)
        .operation("Nega", &Lingua_e_consenso::Nega)
        .operation("English", &Lingua_e_consenso::English)
        .operation("Español", &Lingua_e_consenso::Español)
        .operation("Français", &Lingua_e_consenso::Français)
        .operation("Italiano", &Lingua_e_consenso::Italiano);
}

}  // namespace Orvanti::localisation
