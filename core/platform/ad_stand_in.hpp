#pragma once
// The advertising SDK's stand-in that the app and the web app show: no
// network, every call written as a line of the category "proporzioni.ads"
// with its unit and extras (so a check can see whether a request was
// personalised), a banner strip that appears once its request has
// "loaded", and an interstitial shown over everything until it is closed.
// A host gives it the log, a timer on its own loop, and what to do when
// the ads change; the views it hands out may outlive it and then do nothing.
#include <functional>
#include <memory>
#include <string>

#include "core/platform/ad_sdk.hpp"

namespace Orvanti::platform {

class AdStandIn : public AdSdk {
  public:
    // How long a request takes to "load".
    static constexpr int load_ms = 250;

    AdStandIn() = default;
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;
    ~AdStandIn() override;

    void initialize(std::function<void()> on_complete) override;
    std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                              AdPosition position) override;
    std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) override;

    bool banner_shown() const { return banner_shown_; }
    // A banner was asked for: a host can keep its strip free from then on,
    // so that nothing moves when it arrives.
    bool banner_requested() const { return banner_requested_; }
    bool interstitial_shown() const { return interstitial_shown_; }
    // True while a request is still "loading".
    bool busy() const { return loading_ > 0; }
    void close_interstitial();

    // Used by the views it hands out.
    void load_banner(const std::string& unit_id, const AdRequest& request);
    void load_interstitial(const std::string& unit_id, const AdRequest& request,
                           const std::shared_ptr<bool>& loaded);
    void show_interstitial(const std::string& unit_id);
    // A line of "proporzioni.ads".
    virtual void log_ads(const std::string& line) = 0;

  protected:
    // Runs `task` on the host's loop after `ms`; a task that comes after the
    // stand-in has gone does nothing, which the stand-in sees to itself.
    virtual void later(int ms, std::function<void()> task) = 0;
    // The banner or the interstitial appeared or went, or a banner was asked for.
    virtual void ads_changed() = 0;
    // Runs the SDK's "initialised" answer; a host may hand it on to its loop.
    virtual void complete(const std::function<void()>& done) { done(); }

  private:
    // Runs `task` on this stand-in after `ms`, unless it has gone by then.
    void after(int ms, std::function<void(AdStandIn&)> task);

    // The views reach the stand-in through this, and find null once it has gone.
    std::shared_ptr<AdStandIn*> self_ = std::make_shared<AdStandIn*>(this);
    bool banner_shown_ = false;
    bool banner_requested_ = false;
    bool interstitial_shown_ = false;
    int loading_ = 0;
};

}  // namespace Orvanti::platform
