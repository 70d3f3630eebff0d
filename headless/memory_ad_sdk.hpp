#pragma once
// The advertising SDK without a network: records every call with its
// arguments, and lets the test decide when the interstitial has loaded and
// which calls fail.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/platform/ad_sdk.hpp"

namespace Orvanti::headless {

struct AdCall {
    enum class Op {
        Initialize,
        CreateBanner,
        CreateInterstitial,
        LoadBanner,
        LoadInterstitial,
        IsLoaded,
        Show,
        Destroy,
    };
    Op op;
    std::string unit_id;          // the unit of the banner or interstitial the call concerns
    platform::AdRequest request;  // for the two loads
    std::optional<platform::AdSize> size;  // for the banner's creation
    std::optional<platform::AdPosition> position;
    friend bool operator==(const AdCall&, const AdCall&) = default;
};

class MemoryAdSdk : public platform::AdSdk {
  public:
    MemoryAdSdk();

    const std::vector<AdCall>& calls() const;
    std::vector<AdCall> calls_of(AdCall::Op op) const;
    int count(AdCall::Op op) const;

    // From now on, an interstitial that has been sent a request reports loaded.
    void interstitial_has_loaded();
    // Every later call of this kind is recorded, then throws std::runtime_error.
    void fail(AdCall::Op op);
    // Runs the completion callback handed to initialize, if any.
    void complete_initialization();

    void initialize(std::function<void()> on_complete) override;
    std::unique_ptr<platform::BannerView> create_banner(const std::string& unit_id,
                                                        platform::AdSize size,
                                                        platform::AdPosition position) override;
    std::unique_ptr<platform::InterstitialAd> create_interstitial(
        const std::string& unit_id) override;

    // Shared with the ads handed out, which a session's ad record may
    // keep after this SDK is gone.
    struct State {
        std::vector<AdCall> calls;
        std::set<AdCall::Op> failing;
        bool interstitial_loaded = false;
        std::function<void()> on_initialized;
        void record(AdCall call);
    };

  private:
    std::shared_ptr<State> state_;
};

}  // namespace Orvanti::headless
