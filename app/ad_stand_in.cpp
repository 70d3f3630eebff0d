#include "app/ad_stand_in.hpp"

#include <QString>
#include <QTimer>

Q_LOGGING_CATEGORY(lcAds, "proporzioni.ads")

namespace Orvanti::app {

namespace {

QString extras_text(const platform::AdRequest& request) {
    QStringList parts;
    for (const auto& [key, value] : request.extras)
        parts << QString::fromStdString(key) + "=" + QString::fromStdString(value);
    return parts.isEmpty() ? QStringLiteral("none") : parts.join(',');
}

// A view the ads record may keep after the window is gone: it reaches the
// stand-in through a guarded pointer and never in its destructor.
class BannerStandIn final : public platform::BannerView {
  public:
    BannerStandIn(AdStandIn* sdk, std::string unit_id) : sdk_(sdk), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        if (sdk_) sdk_->load_banner(unit_id_, request);
    }

  private:
    QPointer<AdStandIn> sdk_;
    std::string unit_id_;
};

class InterstitialStandIn final : public platform::InterstitialAd {
  public:
    InterstitialStandIn(AdStandIn* sdk, std::string unit_id)
        : sdk_(sdk), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        if (sdk_) sdk_->load_interstitial(unit_id_, request, loaded_);
    }
    bool is_loaded() const override { return *loaded_; }
    void show() override {
        if (sdk_ && *loaded_) sdk_->show_interstitial(unit_id_);
    }
    void destroy() override {
        *loaded_ = false;
        qCInfo(lcAds).noquote() << "interstitial destroy";
    }

  private:
    QPointer<AdStandIn> sdk_;
    std::string unit_id_;
    std::shared_ptr<bool> loaded_ = std::make_shared<bool>(false);
};

}  // namespace

void AdStandIn::initialize(std::function<void()> on_complete) {
    qCInfo(lcAds).noquote() << "initialize";
    QTimer::singleShot(0, this, [done = std::move(on_complete)] {
        if (done) done();
    });
}

std::unique_ptr<platform::BannerView> AdStandIn::create_banner(const std::string& unit_id,
                                                               platform::AdSize,
                                                               platform::AdPosition) {
    qCInfo(lcAds).noquote() << "banner create unit=" + QString::fromStdString(unit_id) +
                                   " size=full-width position=bottom";
    return std::make_unique<BannerStandIn>(this, unit_id);
}

std::unique_ptr<platform::InterstitialAd> AdStandIn::create_interstitial(
    const std::string& unit_id) {
    qCInfo(lcAds).noquote() << "interstitial create unit=" + QString::fromStdString(unit_id);
    return std::make_unique<InterstitialStandIn>(this, unit_id);
}

void AdStandIn::load_banner(const std::string& unit_id, const platform::AdRequest& request) {
    qCInfo(lcAds).noquote() << "banner request unit=" + QString::fromStdString(unit_id) +
                                   " extras=" + extras_text(request);
    ++loading_;
    QTimer::singleShot(load_ms, this, [this] {
        --loading_;
        banner_shown_ = true;
        emit changed();
    });
}

void AdStandIn::load_interstitial(const std::string& unit_id, const platform::AdRequest& request,
                                  const std::shared_ptr<bool>& loaded) {
    qCInfo(lcAds).noquote() << "interstitial request unit=" + QString::fromStdString(unit_id) +
                                   " extras=" + extras_text(request);
    ++loading_;
    QTimer::singleShot(load_ms, this, [this, weak = std::weak_ptr<bool>(loaded)] {
        --loading_;
        if (const auto flag = weak.lock()) *flag = true;
    });
}

void AdStandIn::show_interstitial(const std::string& unit_id) {
    qCInfo(lcAds).noquote() << "interstitial show unit=" + QString::fromStdString(unit_id);
    interstitial_shown_ = true;
    emit changed();
}

void AdStandIn::close_interstitial() {
    if (!interstitial_shown_) return;
    interstitial_shown_ = false;
    emit changed();
}

void AdStandIn::set_window_size(int width, int height) {
    if (width == window_width_ && height == window_height_) return;
    window_width_ = width;
    window_height_ = height;
    emit changed();
}

}  // namespace Orvanti::app
