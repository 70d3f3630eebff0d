/*
 * Keeps an in-memory log of ad calls and answers them from flags the test sets. The SDK and the
 * banners and interstitials it creates hold the same State through a shared_ptr, so a flag set on
 * the SDK reaches ads already handed out, and their calls land in one list in call order.
 * State::record is the common path: it logs first and may then throw, so the code after it runs
 * just for calls that succeed.
 */
#include "headless/memory_ad_sdk.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Orvanti::headless {

namespace {

using Op = AdCall::Op;
using State = MemoryAdSdk::State;

class MemoryBanner : public platform::BannerView {
  public:
    MemoryBanner(std::shared_ptr<State> state, std::string unit_id)
        : state_(std::move(state)), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        state_->record({Op::LoadBanner, unit_id_, request, {}, {}});
    }

  private:
    std::shared_ptr<State> state_;
    std::string unit_id_;
};

class MemoryInterstitial : public platform::InterstitialAd {
  public:
    MemoryInterstitial(std::shared_ptr<State> state, std::string unit_id)
        : state_(std::move(state)), unit_id_(std::move(unit_id)) {}
    void load_ad(const platform::AdRequest& request) override {
        state_->record({Op::LoadInterstitial, unit_id_, request, {}, {}});
        // Set after record, so a load that is made to fail does not count as a request.
        requested_ = true;
    }
    bool is_loaded() const override {
        state_->record({Op::IsLoaded, unit_id_, {}, {}, {}});
        // The loaded flag is shared and stays set, so the other two decide per ad: after destroy()
        // this one answers false even while interstitial_loaded is true.
        return requested_ && !destroyed_ && state_->interstitial_loaded;
    }
    void show() override { state_->record({Op::Show, unit_id_, {}, {}, {}}); }
    void destroy() override {
        state_->record({Op::Destroy, unit_id_, {}, {}, {}});
        destroyed_ = true;
    }

  private:
    std::shared_ptr<State> state_;
    std::string unit_id_;
    bool requested_ = false;
    bool destroyed_ = false;
};

}  // namespace

void State::record(AdCall call) {
    const Op op = call.op;
    calls.push_back(std::move(call));
    // The call is already in the list when this throws, so count() includes failed calls; a
    // failing Initialize stores no callback, and a failing create returns no ad.
    if (failing.count(op) != 0) throw std::runtime_error("ad SDK call failed");
}

MemoryAdSdk::MemoryAdSdk() : state_(std::make_shared<State>()) {}

// The reference shows later calls too, but a new call may move the elements; calls_of() returns a
// copy that stays as it was.
const std::vector<AdCall>& MemoryAdSdk::calls() const {
    return state_->calls;
}

std::vector<AdCall> MemoryAdSdk::calls_of(Op op) const {
    std::vector<AdCall> out;
    std::copy_if(state_->calls.begin(), state_->calls.end(), std::back_inserter(out),
                 [op](const AdCall& c) { return c.op == op; });
    return out;
}

int MemoryAdSdk::count(Op op) const {
    return static_cast<int>(calls_of(op).size());
}

void MemoryAdSdk::interstitial_has_loaded() {
    state_->interstitial_loaded = true;
}

void MemoryAdSdk::fail(Op op) {
    state_->failing.insert(op);
}

void MemoryAdSdk::complete_initialization() {
    if (state_->on_initialized) state_->on_initialized();
}

void MemoryAdSdk::initialize(std::function<void()> on_complete) {
    state_->record({Op::Initialize, "", {}, {}, {}});
    state_->on_initialized = std::move(on_complete);
}

std::unique_ptr<platform::BannerView> MemoryAdSdk::create_banner(const std::string& unit_id,
                                                                 platform::AdSize size,
                                                                 platform::AdPosition position) {
    state_->record({Op::CreateBanner, unit_id, {}, size, position});
    return std::make_unique<MemoryBanner>(state_, unit_id);
}

std::unique_ptr<platform::InterstitialAd> MemoryAdSdk::create_interstitial(
    const std::string& unit_id) {
    state_->record({Op::CreateInterstitial, unit_id, {}, {}, {}});
    return std::make_unique<MemoryInterstitial>(state_, unit_id);
}

}  // namespace Orvanti::headless
