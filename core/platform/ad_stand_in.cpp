#include "core/platform/ad_stand_in.hpp"

#include <utility>

namespace Orvanti::platform {

namespace {

// Extras a=1 and b=2 give "a=1,b=2", and no extras give "none".
std::string extras_text(const AdRequest& request) {
    std::string out;
    for (const auto& [key, value] : request.extras) {
        if (!out.empty()) out += ',';
        out.append(key).append("=").append(value);
    }
    return out.empty() ? "none" : out;
}

using Handle = std::weak_ptr<AdStandIn*>;

AdStandIn* alive(const Handle& handle) {
    const auto self = handle.lock();
    return self ? *self : nullptr;
}

class BannerStandIn final : public BannerView {
  public:
    BannerStandIn(Handle sdk, std::string unit_id)
        : sdk_(std::move(sdk)), unit_id_(std::move(unit_id)) {}
    void load_ad(const AdRequest& request) override {
        if (AdStandIn* sdk = alive(sdk_)) sdk->load_banner(unit_id_, request);
    }

  private:
    Handle sdk_;
    std::string unit_id_;
};

class InterstitialStandIn final : public InterstitialAd {
  public:
    InterstitialStandIn(Handle sdk, std::string unit_id)
        : sdk_(std::move(sdk)), unit_id_(std::move(unit_id)) {}
    void load_ad(const AdRequest& request) override {
        if (AdStandIn* sdk = alive(sdk_)) sdk->load_interstitial(unit_id_, request, loaded_);
    }
    bool is_loaded() const override { return *loaded_; }
    void show() override {
        AdStandIn* sdk = alive(sdk_);
        if (sdk != nullptr && *loaded_) sdk->show_interstitial(unit_id_);
    }
    void destroy() override {
        *loaded_ = false;
        if (AdStandIn* sdk = alive(sdk_)) sdk->log_ads("interstitial destroy");
    }

  private:
    Handle sdk_;
    std::string unit_id_;
    // The view is the flag's only lasting owner; a pending load holds it weakly, so the view may
    // be destroyed before the load ends.
    std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
};

}  // namespace

// Clearing the cell makes every remaining handle yield null from here on, before self_ itself is
// released.
AdStandIn::~AdStandIn() {
    *self_ = nullptr;
}

// The task is wrapped with a weak handle, so a timer that fires after destruction finds null and
// drops it; hosts need no check of their own in later().
void AdStandIn::after(int ms, std::function<void(AdStandIn&)> task) {
    later(ms, [handle = Handle(self_), task = std::move(task)] {
        if (AdStandIn* self = alive(handle)) task(*self);
    });
}

void AdStandIn::initialize(std::function<void()> on_complete) {
    log_ads("initialize");
    after(0, [done = std::move(on_complete)](AdStandIn& self) {
        if (done) self.complete(done);
    });
}

std::unique_ptr<BannerView> AdStandIn::create_banner(const std::string& unit_id, AdSize,
                                                     AdPosition) {
    log_ads("banner create unit=" + unit_id + " size=full-width position=bottom");
    return std::make_unique<BannerStandIn>(self_, unit_id);
}

std::unique_ptr<InterstitialAd> AdStandIn::create_interstitial(const std::string& unit_id) {
    log_ads("interstitial create unit=" + unit_id);
    return std::make_unique<InterstitialStandIn>(self_, unit_id);
}

void AdStandIn::load_banner(const std::string& unit_id, const AdRequest& request) {
    log_ads("banner request unit=" + unit_id + " extras=" + extras_text(request));
    // A count rather than a flag, because loads can overlap: with two pending, the first to finish
    // leaves 1 and busy() stays true.
    ++loading_;
    if (!banner_requested_) {
        banner_requested_ = true;
        ads_changed();
    }
    after(load_ms, [](AdStandIn& self) {
        --self.loading_;
        self.banner_shown_ = true;
        self.ads_changed();
    });
}

void AdStandIn::load_interstitial(const std::string& unit_id, const AdRequest& request,
                                  const std::shared_ptr<bool>& loaded) {
    log_ads("interstitial request unit=" + unit_id + " extras=" + extras_text(request));
    ++loading_;
    // The count drops even when the view has gone, or busy() would stay true for good. No
    // ads_changed() here, since a loaded interstitial is not yet visible.
    after(load_ms, [flag = std::weak_ptr<bool>(loaded)](AdStandIn& self) {
        --self.loading_;
        if (const auto f = flag.lock()) *f = true;
    });
}

void AdStandIn::show_interstitial(const std::string& unit_id) {
    log_ads("interstitial show unit=" + unit_id);
    // Set before the notice, so a host that reads interstitial_shown() inside ads_changed() sees
    // the new state.
    interstitial_shown_ = true;
    ads_changed();
}

void AdStandIn::close_interstitial() {
    if (!interstitial_shown_) return;
    interstitial_shown_ = false;
    log_ads("interstitial closed");
    ads_changed();
}

}  // namespace Orvanti::platform
