#include "core/localisation/lingua_e_consenso.hpp"

#include <string>

#include "core/localisation/traduttore_script.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::localisation {

namespace {

namespace names = navigation::screens;

const char* stored_language_for(platform::DeviceLanguage device) {
    switch (device) {
        case platform::DeviceLanguage::Spanish:
            return "Español";
        case platform::DeviceLanguage::French:
            return "Français";
        case platform::DeviceLanguage::Italian:
            return "Italiano";
        case platform::DeviceLanguage::English:
        case platform::DeviceLanguage::Other:
            break;
    }
    return "English";
}

void translate(platform::Label* label, const char* key) {
    platform::set_text(label, Traduttore::Traduttore_script::Traduzione(key));
}

}  // namespace

bool Lingua_e_consenso::is_language(std::string_view lingua) {
    return lingua == "Italiano" || lingua == "English" || lingua == "Español" ||
           lingua == "Français";
}

bool Lingua_e_consenso::is_consent(std::string_view consenso) {
    return consenso == "Acconsenti" || consenso == "Nega";
}

std::string Lingua_e_consenso::stored_language() {
    if (!PrefHas("lingua")) return {};
    std::string lingua = PrefGet("lingua");
    return is_language(lingua) ? lingua : std::string();
}

bool Lingua_e_consenso::consent_valid() {
    return PrefHas("consenso") && is_consent(PrefGet("consenso"));
}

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
    if (!stored_language().empty()) {
        if (!consent_valid()) LoadScreen(names::Consenso_annunci_personalizzati);
        return;
    }
    PrefSet("lingua", stored_language_for(SystemLanguage()));
    PrefSave();
    LoadScreen(names::Seleziona_lingua);
}

void Lingua_e_consenso::Acconsenti() {
    Scegli_consenso("Acconsenti");
}
void Lingua_e_consenso::Nega() {
    Scegli_consenso("Nega");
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

void Lingua_e_consenso::Scegli_consenso(const char* consenso) {
    PrefSet("consenso", consenso);
    PrefSave();
    LoadScreen(names::Menu_Principale);
}

void Lingua_e_consenso::Scegli_lingua(const char* lingua) {
    PrefSet("lingua", lingua);
    PrefSave();
    Traduzione_testi();
}

void Lingua_e_consenso::Traduzione_testi() {
    translate(Titolo, "Lingua / Language");
    translate(Seleziona_la_lingua, "Lingua selezionata: Italiano");
    translate(Fatto, "Fatto");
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
