// The navigator's own rules on a small registry and layouts of the test's:
// what a tap with further operations reports, and where chained loads stop.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"
#include "core/screens/layout_builder.hpp"
#include "core/screens/navigator.hpp"
#include "headless/in_memory_platform.hpp"

namespace {

using Orvanti::headless::InMemoryPlatform;
using Orvanti::headless::LogLine;
using Orvanti::platform::Failure;
using Orvanti::screens::LayoutBuilder;
using Orvanti::screens::ScreenLayout;

// Records what ran; two of its operations fail, each in its own words.
class Probe : public Orvanti::platform::Component {
  public:
    static inline std::vector<std::string> ran;
    // How many further loads the opening handler still requests.
    static inline int further_loads = 0;

    void Ok() { ran.emplace_back("Ok"); }
    void Fault() {
        ran.emplace_back("Fault");
        throw std::runtime_error("Fault failed");
    }
    void Other() {
        ran.emplace_back("Other");
        throw std::logic_error("Other failed");
    }
    void Apertura() {
        if (further_loads > 0) {
            --further_loads;
            LoadScreen("Chain");
        }
    }
};

class NavigatorRules : public ::testing::Test {
  protected:
    NavigatorRules() {
        registry_.add<Probe>("Probe")
            .operation("Ok", &Probe::Ok)
            .operation("Fault", &Probe::Fault)
            .operation("Other", &Probe::Other)
            .opening(&Probe::Apertura);
        LayoutBuilder taps("Taps");
        taps.component("probe", "Probe")
            .control("ok_ok", "", "probe", "Ok")
            .also("probe", "Ok")
            .control("ok_other_fault", "", "probe", "Ok")
            .also("probe", "Other")
            .also("probe", "Fault")
            .control("fault_other", "", "probe", "Fault")
            .also("probe", "Other")
            .control("fault_ok", "", "probe", "Fault")
            .also("probe", "Ok")
            .control("ok_missing", "", "probe", "Ok")
            .also("probe", "Missing");
        layouts_.push_back(taps.build());
        LayoutBuilder chain("Chain");
        chain.component("probe", "Probe");
        layouts_.push_back(chain.build());
        Probe::ran.clear();
        Probe::further_loads = 0;
    }

    const ScreenLayout* layout(std::string_view name) const {
        for (const ScreenLayout& l : layouts_)
            if (l.name == name) return &l;
        return nullptr;
    }

    int errors() const {
        int n = 0;
        for (const LogLine& l : platform.log) n += l.level == LogLine::Level::Error ? 1 : 0;
        return n;
    }

    Orvanti::platform::Registry registry_;
    std::vector<ScreenLayout> layouts_;
    InMemoryPlatform platform{registry_, [this](std::string_view name) { return layout(name); }};
};

// Every further operation runs, and the tap reports the first failure.
TEST_F(NavigatorRules, ATapReportsTheFirstFailureOfItsOperations) {
    struct Case {
        const char* control;
        Failure failure;
        std::string message;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"ok_ok", Failure::None, "", {"Ok", "Ok"}},
        {"ok_other_fault", Failure::Fault, "Other failed", {"Ok", "Other", "Fault"}},
        {"fault_other", Failure::Fault, "Fault failed", {"Fault", "Other"}},
        {"fault_ok", Failure::Fault, "Fault failed", {"Fault", "Ok"}},
        {"ok_missing", Failure::UnknownName, "Taps: no operation Missing of probe (Probe)", {"Ok"}},
    };
    platform.start("Taps");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        Probe::ran.clear();
        const Orvanti::platform::Outcome outcome = platform.tap(c.control);
        EXPECT_EQ(outcome.failure, c.failure);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(Probe::ran, c.ran);
    }
}

// Opening handlers may chain loads, up to 64 of them in one settling; a
// 65th means the loads never settle: it is logged and the last screen stays.
TEST_F(NavigatorRules, ChainedLoadsStopAfterSixtyFour) {
    Probe::further_loads = 63;
    platform.start("Chain");
    EXPECT_EQ(platform.loads.size(), 64U);
    EXPECT_EQ(errors(), 0);

    platform.loads.clear();
    Probe::further_loads = 64;
    platform.start("Chain");
    EXPECT_EQ(platform.loads.size(), 64U);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(platform.active_screen_name(), "Chain");
    EXPECT_FALSE(platform.navigator().load_pending());
}

}  // namespace
