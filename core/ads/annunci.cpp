/*
 * Starts the ad SDK, then creates and loads a bottom banner and an interstitial, each guarded by a
 * process-wide flag so that opening another screen does not request them again. Both requests
 * follow the same path: create the handle, read the user's consent, then load with a plain or a
 * non-personalised request. The handles are static, so the interstitial loaded at the first
 * opening is the one that a later Mostra_Interstitial shows.
 */
#include "core/ads/annunci.hpp"

#include <stdexcept>

#include "build_settings.hpp"
#include "core/localisation/preferences.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::ads {

namespace {

// Read at the moment of each request. A consent changed later does not touch an ad already
// requested, since the flags stop a second request.
bool personalised() {
    return localisation::Preferences::personalised_ads();
}

platform::AdRequest plain_request() {
    return {};
}

// The network's marker for a request that must not be personalised.
platform::AdRequest non_personalised_request() {
    return {{{"npa", "1"}}};
}

}  // namespace

// Requests do not wait for the initialisation to complete; the SDK queues them.
void Annunci::Apertura() {
    if (!Inizializza_è_stato_chiamato) {
        // The callback is empty because no later step depends on the end of the initialisation.
        Ads().initialize([] {});
        Inizializza_è_stato_chiamato = true;
    }
    if (!Banner_è_stato_chiamato) {
        RequestBanner();
        // Each flag is set after its call, so a call that throws leaves it false and the next
        // opening tries again.
        Banner_è_stato_chiamato = true;
    }
    if (!Interstitial_è_stato_chiamato) {
        RequestInterstitial();
        Interstitial_è_stato_chiamato = true;
    }
}

void Annunci::RequestBanner() {
    banner = Ads().create_banner(build_settings::banner_unit_id, platform::AdSize::FullWidth,
                                 platform::AdPosition::Bottom);
    if (personalised()) {
        Banner_personalizzato();
    } else {
        Banner_non_personalizzato();
    }
}

void Annunci::Banner_personalizzato() {
    banner->load_ad(plain_request());
}

void Annunci::Banner_non_personalizzato() {
    banner->load_ad(non_personalised_request());
}

void Annunci::RequestInterstitial() {
    // Loading starts as soon as the handle exists, long before a control asks for the ad, to give
    // it time to arrive.
    interstitial = Ads().create_interstitial(build_settings::interstitial_unit_id);
    if (personalised()) {
        Interstitial_personalizzato();
    } else {
        Interstitial_non_personalizzato();
    }
}

void Annunci::Interstitial_personalizzato() {
    interstitial->load_ad(plain_request());
}

void Annunci::Interstitial_non_personalizzato() {
    interstitial->load_ad(non_personalised_request());
}

// The one failure the app catches: an ad that cannot be shown must never
// disturb the screen it was asked for on.
void Annunci::Mostra_Interstitial() {
    try {
        // A missing handle is thrown into the same catch as an SDK failure, so both end in one log
        // line.
        if (!interstitial) throw std::logic_error("no interstitial in this process");
        // An ad that has not finished loading is skipped silently, without a log line.
        if (interstitial->is_loaded()) {
            interstitial->show();
            interstitial->destroy();
        }
    } catch (...) {
        LogError("Errore caricamento interstitial");
    }
}

// Flags and handles go together: cleared flags let the next Apertura make all three requests anew.
void Annunci::reset_record() {
    Inizializza_è_stato_chiamato = false;
    Banner_è_stato_chiamato = false;
    Interstitial_è_stato_chiamato = false;
    release_handles();
}

// The flags stay as they are, so a later Apertura does not create the ads again.
void Annunci::release_handles() {
    banner.reset();
    interstitial.reset();
}

void Annunci::registra(platform::Registry& registry) {
    registry.add<Annunci>("Annunci")
        .opening(&Annunci::Apertura)
        .operation("Mostra_Interstitial", &Annunci::Mostra_Interstitial);
}

}  // namespace Orvanti::ads
