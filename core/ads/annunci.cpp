#include "core/ads/annunci.hpp"

#include <memory>
#include <stdexcept>

#include "build_settings.hpp"
#include "core/localisation/preferences.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"

namespace Orvanti::ads {

namespace {

platform::AdRequest plain_request() {
    return {};
}

// The network's marker for a request that must not be personalised.
platform::AdRequest non_personalised_request() {
    return {{{"npa", "1"}}};
}

}  // namespace

bool Annunci::personalised() const {
    return localisation::Preferences::personalised_ads(platform());
}

// Requests do not wait for the initialisation to complete; the SDK queues them.
void Annunci::Apertura() {
    AdState& state = session().ads;
    if (!state.Inizializza_è_stato_chiamato) {
        Ads().initialize([] {});
        state.Inizializza_è_stato_chiamato = true;
    }
    if (!state.Banner_è_stato_chiamato) {
        RequestBanner();
        state.Banner_è_stato_chiamato = true;
    }
    if (!state.Interstitial_è_stato_chiamato) {
        RequestInterstitial();
        state.Interstitial_è_stato_chiamato = true;
    }
}

void Annunci::RequestBanner() {
    session().ads.banner = Ads().create_banner(
        build_settings::banner_unit_id, platform::AdSize::FullWidth, platform::AdPosition::Bottom);
    if (personalised()) {
        Banner_personalizzato();
    } else {
        Banner_non_personalizzato();
    }
}

void Annunci::Banner_personalizzato() {
    session().ads.banner->load_ad(plain_request());
}

void Annunci::Banner_non_personalizzato() {
    session().ads.banner->load_ad(non_personalised_request());
}

void Annunci::RequestInterstitial() {
    session().ads.interstitial = Ads().create_interstitial(build_settings::interstitial_unit_id);
    if (personalised()) {
        Interstitial_personalizzato();
    } else {
        Interstitial_non_personalizzato();
    }
}

void Annunci::Interstitial_personalizzato() {
    session().ads.interstitial->load_ad(plain_request());
}

void Annunci::Interstitial_non_personalizzato() {
    session().ads.interstitial->load_ad(non_personalised_request());
}

// The one failure the app catches: an ad that cannot be shown must never
// disturb the screen it was asked for on.
void Annunci::Mostra_Interstitial() {
    const std::unique_ptr<platform::InterstitialAd>& interstitial = session().ads.interstitial;
    try {
        if (!interstitial) throw std::logic_error("no interstitial in this app");
        if (interstitial->is_loaded()) {
            interstitial->show();
            interstitial->destroy();
        }
    } catch (...) {
        LogError("Errore caricamento interstitial");
    }
}

void Annunci::registra(platform::Registry& registry) {
    registry.add<Annunci>("Annunci")
        .opening(&Annunci::Apertura)
        .operation("Mostra_Interstitial", &Annunci::Mostra_Interstitial);
}

}  // namespace Orvanti::ads
