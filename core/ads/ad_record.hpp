#pragma once
// Annunci's ad state, kept by the session: what has been asked of the SDK
// once per app, and the banner and interstitial it handed out. The session
// lets go of the two before the host whose SDK made them goes.
#include <memory>

#include "core/platform/ad_sdk.hpp"

namespace Orvanti::ads {

struct AdState {
    bool Inizializza_è_stato_chiamato = false;
    bool Banner_è_stato_chiamato = false;
    bool Interstitial_è_stato_chiamato = false;
    std::unique_ptr<platform::BannerView> banner;
    std::unique_ptr<platform::InterstitialAd> interstitial;
};

}  // namespace Orvanti::ads
