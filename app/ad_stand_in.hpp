#pragma once
// The advertising SDK's stand-in: no network, every request logged with its
// unit and extras in the category "proporzioni.ads" (so a check can see
// whether it was personalised), a banner strip at the bottom of the window
// that appears once its request has "loaded", and an interstitial shown as
// a full-window overlay with a close control.
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <string>

#include "core/platform/ad_sdk.hpp"

Q_DECLARE_LOGGING_CATEGORY(lcAds)

namespace Orvanti::app {

// The QML reads its state through the bridge.
class AdStandIn final : public QObject, public platform::AdSdk {
    Q_OBJECT

  public:
    // How long a request takes to "load".
    static constexpr int load_ms = 250;

    explicit AdStandIn(QObject* parent = nullptr) : QObject(parent) {}

    void initialize(std::function<void()> on_complete) override;
    std::unique_ptr<platform::BannerView> create_banner(const std::string& unit_id,
                                                        platform::AdSize size,
                                                        platform::AdPosition position) override;
    std::unique_ptr<platform::InterstitialAd> create_interstitial(
        const std::string& unit_id) override;

    bool banner_shown() const { return banner_shown_; }
    // The SDK's full-width size: taller on a tablet than on a phone, in
    // either orientation.
    int banner_height() const {
        return banner_shown_ ? (std::min(window_width_, window_height_) >= 600 ? 90 : 50) : 0;
    }
    bool interstitial_shown() const { return interstitial_shown_; }
    // True while a request is still "loading".
    bool busy() const { return loading_ > 0; }

    void set_window_size(int width, int height);
    void close_interstitial();

    // Used by the two views.
    void load_banner(const std::string& unit_id, const platform::AdRequest& request);
    void load_interstitial(const std::string& unit_id, const platform::AdRequest& request,
                           const std::shared_ptr<bool>& loaded);
    void show_interstitial(const std::string& unit_id);

  signals:
    void changed();

  private:
    bool banner_shown_ = false;
    bool interstitial_shown_ = false;
    int window_width_ = 390;
    int window_height_ = 844;
    int loading_ = 0;
};

}  // namespace Orvanti::app
