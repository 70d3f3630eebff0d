#pragma once
// Brings ads into the app: initialises the SDK, places the banner and loads
// one interstitial, once per app (its session's ad state, session().ads),
// personalised only with the user's consent; shows the interstitial when a
// control asks.
#include "core/platform/component.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::ads {

class Annunci : public platform::Component {
  public:
    void Apertura();
    void Mostra_Interstitial();

    static void registra(platform::Registry& registry);

  private:
    void RequestBanner();
    void Banner_personalizzato();
    void Banner_non_personalizzato();
    void RequestInterstitial();
    void Interstitial_personalizzato();
    void Interstitial_non_personalizzato();
    bool personalised() const;
};

}  // namespace Orvanti::ads
