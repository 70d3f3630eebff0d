#pragma once
// Brings ads into the app: initialises the SDK, places the banner and loads
// one interstitial, once per process, personalised only with the user's
// consent; shows the interstitial when a control asks.
#include <memory>

#include "core/platform/ad_sdk.hpp"
#include "core/platform/component.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::ads {

class Annunci : public platform::Component {
  public:
    // Ad state, one per process.
    static inline bool Inizializza_è_stato_chiamato = false;
    static inline bool Banner_è_stato_chiamato = false;
    static inline bool Interstitial_è_stato_chiamato = false;
    static inline std::unique_ptr<platform::BannerView> banner;
    static inline std::unique_ptr<platform::InterstitialAd> interstitial;
    // Back to a process that has requested nothing.
    static void reset_record();
    // Releases the two handles while the SDK that made them still exists: a
    // static destroyed after main() returns would outlive the host.
    static void release_handles();

    void Apertura();
    void Mostra_Interstitial();

    static void registra(platform::Registry& registry);

  private:
    static void RequestBanner();
    static void Banner_personalizzato();
    static void Banner_non_personalizzato();
    static void RequestInterstitial();
    static void Interstitial_personalizzato();
    static void Interstitial_non_personalizzato();
};

}  // namespace Orvanti::ads
