#pragma once
// The advertising SDK's stand-in in the browser: its lines go to the
// console, its timers to the browser's, and the page is told when the
// banner or the interstitial appears or goes.
#include <functional>
#include <string>

#include "core/platform/ad_stand_in.hpp"

namespace Orvanti::web {

class WebAdStandIn final : public platform::AdStandIn {
  public:
    // Hands work that arrives later (an "initialised" answer) to the host.
    using Deliver = std::function<void(const std::function<void()>&)>;
    // `changed` runs whenever the banner or the interstitial appears or goes.
    WebAdStandIn(std::function<void()> changed, Deliver deliver)
        : changed_(std::move(changed)), deliver_(std::move(deliver)) {}

    void log_ads(const std::string& line) override;

  private:
    void later(int ms, std::function<void()> task) override;
    void ads_changed() override {
        if (changed_) changed_();
    }
    void complete(const std::function<void()>& done) override { deliver_(done); }

    std::function<void()> changed_;
    Deliver deliver_;
};

}  // namespace Orvanti::web
