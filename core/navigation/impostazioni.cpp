#include "core/navigation/impostazioni.hpp"

#include <string>

#include "build_settings.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/traduttore_script.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::navigation {

using Traduttore::Traduttore_script;

namespace {
// Joins the two parts as they are, so each path brings its own leading slash.
std::string site_page(const char* path) {
    return std::string(build_settings::site_base_url) + path;
}
}  // namespace

// Anything but an explicit consent, absence included, reads as refused.
void Impostazioni::Apertura() {
    if (!platform::present(Annunci_personalizzati)) return;
    const bool consented = localisation::Preferences::personalised_ads(platform());
    Annunci_personalizzati->set_text(
        Traduttore_script::Traduzione("Gestisci il consenso per gli annunci personalizzati",
                                      platform()) +
        "\n" +
        Traduttore_script::Traduzione(consented ? "Stato: Acconsentito" : "Stato: Negato",
                                      platform()));
}

void Impostazioni::Le_nostre_app() {
    OpenUrl(site_page("/home-page"));
}

void Impostazioni::Privacy_Policy() {
    OpenUrl(site_page("/privacy-policy"));
}

void Impostazioni::Contatti() {
    OpenUrl(site_page("/contacts"));
}

void Impostazioni::registra(platform::Registry& registry) {
    registry.add<Impostazioni>("Impostazioni")
        .label("Annunci_personalizzati", &Impostazioni::Annunci_personalizzati)
        .opening(&Impostazioni::Apertura)
        .operation("Le_nostre_app", &Impostazioni::Le_nostre_app)
        .operation("Privacy_Policy", &Impostazioni::Privacy_Policy)
        .operation("Contatti", &Impostazioni::Contatti);
}

}  // namespace Orvanti::navigation
