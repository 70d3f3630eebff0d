#pragma once
// The advertising SDK's stand-in in the browser: no network, every request
// written to the console with its unit and extras (category
// "proporzioni.ads"), a banner strip that appears once its request has
// "loaded", and an interstitial the page shows over everything until its
// close control is tapped.
#include <functional>
#include <memory>
#include <string>

#include "core/platform/ad_sdk.hpp"

namespace Orvanti::web {

class WebAdStandIn final : public platform::AdSdk {
  public:
    // How long a request takes to "load".
    static constexpr int load_ms = 250;

    // Hands work that arrives later (an "initialised" answer) to the host.
    using Deliver = std::function<void(const std::function<void()>&)>;
    // `changed` runs whenever the banner or the interstitial appears or goes.
    WebAdStandIn(std::function<void()> changed, Deliver deliver)
        : changed_(std::move(changed)), deliver_(std::move(deliver)) {}
    ~WebAdStandIn() override;

    void initialize(std::function<void()> on_complete) override;
    std::unique_ptr<platform::BannerView> create_banner(const std::string& unit_id,
                                                        platform::AdSize size,
                                                        platform::AdPosition position) override;
    std::unique_ptr<platform::InterstitialAd> create_interstitial(
        const std::string& unit_id) override;

    bool banner_shown() const { return banner_shown_; }
    // A banner was asked for: the page keeps its strip free from then on,
    // so nothing moves when it arrives.
    bool banner_requested() const { return banner_requested_; }
    bool interstitial_shown() const { return interstitial_shown_; }
    bool busy() const { return loading_ > 0; }
    void close_interstitial();

    void load_banner(const std::string& unit_id, const platform::AdRequest& request);
    void load_interstitial(const std::string& unit_id, const platform::AdRequest& request,
                           const std::shared_ptr<bool>& loaded);
    void show_interstitial(const std::string& unit_id);

  private:
    std::function<void()> changed_;
    Deliver deliver_;
    // Views the ads record keeps may outlive the stand-in: they hold this weakly.
    std::shared_ptr<WebAdStandIn*> self_ = std::make_shared<WebAdStandIn*>(this);
    bool banner_shown_ = false;
    bool banner_requested_ = false;
    bool interstitial_shown_ = false;
    int loading_ = 0;
};

}  // namespace Orvanti::web
