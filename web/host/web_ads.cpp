#include "web/host/web_ads.hpp"

#include "web/host/browser.hpp"

namespace Orvanti::web {

namespace {

std::string extras_text(const platform::AdRequest& request) {
    std::string out;
    for (const auto& [key, value] : request.extras) {
        if (!out.empty()) out += ',';
        out.append(key).append("=").append(value);
    }
    return out.empty() ? "none" : out;
}

void log_ads(const std::string& line) {
    browser::console(browser::Level::Info, "proporzioni.ads", line);
}

class BannerStandIn final : public platform::BannerView {
  public:
    BannerStandIn(std::weak_ptr<WebAdStandIn*> sdk, std::string unit_id)
        : sdk_(std::move(sdk)), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        if (const auto sdk = sdk_.lock()) (*sdk)->load_banner(unit_id_, request);
    }

  private:
    std::weak_ptr<WebAdStandIn*> sdk_;
    std::string unit_id_;
};

class InterstitialStandIn final : public platform::InterstitialAd {
  public:
    InterstitialStandIn(std::weak_ptr<WebAdStandIn*> sdk, std::string unit_id)
        : sdk_(std::move(sdk)), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        if (const auto sdk = sdk_.lock()) (*sdk)->load_interstitial(unit_id_, request, loaded_);
    }
    bool is_loaded() const override { return *loaded_; }
    void show() override {
        if (const auto sdk = sdk_.lock(); sdk && *loaded_) (*sdk)->show_interstitial(unit_id_);
    }
    void destroy() override {
        *loaded_ = false;
        log_ads("interstitial destroy");
    }

  private:
    std::weak_ptr<WebAdStandIn*> sdk_;
    std::string unit_id_;
    std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
};

}  // namespace

WebAdStandIn::~WebAdStandIn() {
    *self_ = nullptr;
}

void WebAdStandIn::initialize(std::function<void()> on_complete) {
    log_ads("initialize");
    browser::later(0, [weak = std::weak_ptr<WebAdStandIn*>(self_), done = std::move(on_complete)] {
        const auto self = weak.lock();
        if (self && *self != nullptr && done) (*self)->deliver_(done);
    });
}

std::unique_ptr<platform::BannerView> WebAdStandIn::create_banner(const std::string& unit_id,
                                                                  platform::AdSize,
                                                                  platform::AdPosition) {
    log_ads("banner create unit=" + unit_id + " size=full-width position=bottom");
    return std::make_unique<BannerStandIn>(self_, unit_id);
}

std::unique_ptr<platform::InterstitialAd> WebAdStandIn::create_interstitial(
    const std::string& unit_id) {
    log_ads("interstitial create unit=" + unit_id);
    return std::make_unique<InterstitialStandIn>(self_, unit_id);
}

void WebAdStandIn::load_banner(const std::string& unit_id, const platform::AdRequest& request) {
    log_ads("banner request unit=" + unit_id + " extras=" + extras_text(request));
    ++loading_;
    if (!banner_requested_) {
        banner_requested_ = true;
        if (changed_) changed_();
    }
    browser::later(load_ms, [weak = std::weak_ptr<WebAdStandIn*>(self_)] {
        const auto self = weak.lock();
        if (!self || *self == nullptr) return;
        WebAdStandIn& ads = **self;
        --ads.loading_;
        ads.banner_shown_ = true;
        if (ads.changed_) ads.changed_();
    });
}

void WebAdStandIn::load_interstitial(const std::string& unit_id, const platform::AdRequest& request,
                                     const std::shared_ptr<bool>& loaded) {
    log_ads("interstitial request unit=" + unit_id + " extras=" + extras_text(request));
    ++loading_;
    browser::later(
        load_ms, [weak = std::weak_ptr<WebAdStandIn*>(self_), flag = std::weak_ptr<bool>(loaded)] {
            const auto self = weak.lock();
            if (self && *self != nullptr) --(*self)->loading_;
            if (const auto f = flag.lock()) *f = true;
        });
}

void WebAdStandIn::show_interstitial(const std::string& unit_id) {
    log_ads("interstitial show unit=" + unit_id);
    interstitial_shown_ = true;
    if (changed_) changed_();
}

void WebAdStandIn::close_interstitial() {
    if (!interstitial_shown_) return;
    interstitial_shown_ = false;
    log_ads("interstitial closed");
    if (changed_) changed_();
}

}  // namespace Orvanti::web
