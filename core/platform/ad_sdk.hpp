#pragma once
// The advertising SDK as the ads component sees it: one-time initialisation,
// a banner view, an interstitial, and ad requests with optional extras.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Orvanti::platform {

// An ad request; each extra is a key-value pair passed to the ad network.
struct AdRequest {
    std::vector<std::pair<std::string, std::string>> extras;
    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

// The SDK's full-width banner size: the screen's width, a height the SDK picks.
enum class AdSize { FullWidth };
enum class AdPosition { Bottom };

// Shown by the SDK on its own once a request has loaded. The session's ad
// record may outlive the SDK, so a destructor must not reach it.
class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void load_ad(const AdRequest& request) = 0;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void load_ad(const AdRequest& request) = 0;
    virtual bool is_loaded() const = 0;
    virtual void show() = 0;
    // Releases the ad after showing; the object itself stays valid.
    virtual void destroy() = 0;
};

// Every operation may throw when the SDK fails.
class AdSdk {
  public:
    virtual ~AdSdk() = default;
    virtual void initialize(std::function<void()> on_complete) = 0;
    virtual std::unique_ptr<BannerView> create_banner(const std::string& unit_id, AdSize size,
                                                      AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> create_interstitial(const std::string& unit_id) = 0;
};

}  // namespace Orvanti::platform
