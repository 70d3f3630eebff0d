#include "core/ads/annunci.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "build_settings.hpp"
#include "core/component_catalog.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "tests/support/platform_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::ads::Annunci;
using Orvanti::headless::AdCall;
using Orvanti::platform::AdRequest;
using Op = AdCall::Op;

const char* const error_line = "Errore caricamento interstitial";

class AnnunciTest : public Orvanti::testing::PlatformTest {
  protected:
    // A fresh session (the app as a new process has it) and a fresh SDK.
    void new_process() {
        platform.new_session();
        platform.ad_sdk = {};
        platform.log.clear();
    }
    int error_lines() const {
        int n = 0;
        for (const auto& line : platform.log) n += line.text == error_line ? 1 : 0;
        return n;
    }
};

TEST(AdUnitSettings, BothUnitsHaveTheNetworkFormAndDiffer) {
    const auto digits = [](const std::string& s) {
        return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    // The network prefix, a 16-digit account, "/", a 10-digit unit.
    const auto has_form = [&](const std::string& unit) {
        // The prefix takes positions 0 to 10, the account 11 to 26, the slash 27 and the unit 28
        // to 37, which makes 38. The size is tested first, so the index and both substr calls stay
        // in range.
        return unit.size() == 38 && unit.rfind("ca-app-pub-", 0) == 0 && unit[27] == '/' &&
               digits(unit.substr(11, 16)) && digits(unit.substr(28));
    };
    for (const std::string unit :
         {Orvanti::build_settings::banner_unit_id, Orvanti::build_settings::interstitial_unit_id}) {
        EXPECT_TRUE(has_form(unit)) << unit;
    }
    // Compares the characters; comparing the two pointers would tell nothing about the text.
    EXPECT_STRNE(Orvanti::build_settings::banner_unit_id,
                 Orvanti::build_settings::interstitial_unit_id);
}

// Consenting in the same process changes none of the requests already made.
TEST_F(AnnunciTest, TenOpeningsInitialiseOnceAndRequestOneBannerAndOneInterstitial) {
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
    // Seven different screens, three of them opened twice, so both a new screen and a return to a
    // known one are covered.
    const std::string_view screens[] = {
        names::Menu_Principale,
        names::Menu_risolutore,
        names::Risolutore_proporzioni_classiche,
        names::Risolutore_proporzioni_continue,
        names::Verificatore_proporzioni,
        names::Risultato,
        names::Teoria,
        names::Menu_Principale,
        names::Teoria,
        names::Menu_risolutore,
    };
    for (std::string_view screen : screens) platform.start(screen);
    platform.start(names::Consenso_annunci_personalizzati);
    // The tap has to succeed, or the unchanged counts below would prove nothing about consenting
    // later.
    ASSERT_TRUE(platform.tap("acconsenti"));

    const auto& sdk = platform.ad_sdk;
    EXPECT_EQ(sdk.count(Op::Initialize), 1);
    const auto banners = sdk.calls_of(Op::CreateBanner);
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(banners[0].unit_id, Orvanti::build_settings::banner_unit_id);
    EXPECT_EQ(banners[0].size, Orvanti::platform::AdSize::FullWidth);
    EXPECT_EQ(banners[0].position, Orvanti::platform::AdPosition::Bottom);
    const auto interstitials = sdk.calls_of(Op::CreateInterstitial);
    ASSERT_EQ(interstitials.size(), 1u);
    EXPECT_EQ(interstitials[0].unit_id, Orvanti::build_settings::interstitial_unit_id);
    const auto banner_loads = sdk.calls_of(Op::LoadBanner);
    const auto interstitial_loads = sdk.calls_of(Op::LoadInterstitial);
    ASSERT_EQ(banner_loads.size(), 1u);
    ASSERT_EQ(interstitial_loads.size(), 1u);
    EXPECT_EQ(banner_loads[0].request, (AdRequest{{{"npa", "1"}}}));
    EXPECT_EQ(interstitial_loads[0].request, (AdRequest{{{"npa", "1"}}}));

    // The initialisation's completion asks for nothing more.
    platform.ad_sdk.complete_initialization();
    // The five are Initialize, the two creations and the two loads. The list is read again through
    // the reference, so a call made by the callback would raise the number; it also shows that
    // opening screens, the result included, neither asks for nor shows the interstitial.
    EXPECT_EQ(sdk.calls().size(), 5u);
}

TEST_F(AnnunciTest, OnlyAStoredConsentMakesRequestsPersonalised) {
    struct Case {
        const char* consenso;  // nullptr: not stored
        AdRequest expected;
    };
    const AdRequest non_personalised{{{"npa", "1"}}};
    // The match is exact: "Acconsenti" gives an empty request, while the same word in lower case,
    // an unknown word or no stored value gives npa=1.
    const Case cases[] = {
        {nullptr, non_personalised},     {"Nega", non_personalised},
        {"Acconsenti", AdRequest{}},     {"acconsenti", non_personalised},
        {"Qualsiasi", non_personalised},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consenso ? c.consenso : "(absent)");
        new_process();
        platform.prefs = {{"lingua", "Italiano"}};
        if (c.consenso != nullptr) platform.prefs["consenso"] = c.consenso;
        platform.start(names::Teoria);
        const auto banner = platform.ad_sdk.calls_of(Op::LoadBanner);
        const auto interstitial = platform.ad_sdk.calls_of(Op::LoadInterstitial);
        ASSERT_EQ(banner.size(), 1u);
        ASSERT_EQ(interstitial.size(), 1u);
        EXPECT_EQ(banner[0].request, c.expected);
        EXPECT_EQ(interstitial[0].request, c.expected);
    }
}

TEST_F(AnnunciTest, ShowingWithoutAnInterstitialLogsTheErrorLine) {
    Annunci annunci;
    session().attach(annunci);
    EXPECT_NO_THROW(annunci.Mostra_Interstitial());
    ASSERT_EQ(platform.log.size(), 1u);
    EXPECT_EQ(platform.log[0],
              (Orvanti::headless::LogLine{Orvanti::headless::LogLine::Level::Error, error_line}));
}

TEST_F(AnnunciTest, ShowsALoadedInterstitialOnceThenDestroysIt) {
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
    platform.start(names::Teoria);
    Annunci annunci;
    session().attach(annunci);
    annunci.Mostra_Interstitial();
    EXPECT_EQ(platform.ad_sdk.count(Op::Show), 0) << "not loaded yet";

    platform.ad_sdk.interstitial_has_loaded();
    annunci.Mostra_Interstitial();
    annunci.Mostra_Interstitial();
    std::vector<Op> after_loads;
    for (const AdCall& call : platform.ad_sdk.calls())
        if (call.op == Op::IsLoaded || call.op == Op::Show || call.op == Op::Destroy)
            after_loads.push_back(call.op);
    EXPECT_EQ(after_loads,
              (std::vector<Op>{Op::IsLoaded, Op::IsLoaded, Op::Show, Op::Destroy, Op::IsLoaded}));
    EXPECT_EQ(error_lines(), 0);
}

TEST_F(AnnunciTest, AFailingSdkCallIsCaughtAndLogged) {
    for (Op failing : {Op::IsLoaded, Op::Show, Op::Destroy}) {
        new_process();
        platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
        platform.start(names::Teoria);
        platform.ad_sdk.interstitial_has_loaded();
        platform.ad_sdk.fail(failing);
        Annunci annunci;
        session().attach(annunci);
        EXPECT_NO_THROW(annunci.Mostra_Interstitial());
        ASSERT_EQ(platform.log.size(), 1u) << static_cast<int>(failing);
        EXPECT_EQ(platform.log[0].text, error_line);
    }
}

// The result screen's back control shows the interstitial on the way back.
TEST_F(AnnunciTest, BackFromTheResultShowsTheInterstitialAndStillReturns) {
    platform.prefs = {{"lingua", "Italiano"}, {"consenso", "Nega"}};
    session().scene.Scena_indietro_da_risultato =
        std::string(names::Risolutore_proporzioni_continue);
    platform.start(names::Risultato);
    platform.ad_sdk.interstitial_has_loaded();
    ASSERT_TRUE(platform.tap("indietro"));
    EXPECT_EQ(platform.ad_sdk.count(Op::Show), 1);
    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_continue);
}

TEST(AnnunciLayouts, EveryFurtherOperationOfAControlExists) {
    int bindings = 0;
    for (const auto& layout : Orvanti::screens::all_layouts()) {
        for (const auto& control : layout.controls) {
            for (const auto& [id, operation] : control.also) {
                const auto* decl = layout.component(id);
                // Stops here on an unknown id, since the next line reads the declaration's kind
                // through this pointer.
                ASSERT_NE(decl, nullptr) << layout.name << "." << control.name << " -> " << id;
                const auto* kind = Orvanti::component_catalog().find(decl->kind);
                ASSERT_NE(kind, nullptr) << decl->kind;
                EXPECT_TRUE(kind->operations.count(operation)) << layout.name << "." << operation;
                ++bindings;
            }
        }
    }
    // Without this the test would also pass if no control had a further operation and the inner
    // loop never ran.
    EXPECT_GE(bindings, 1);
}

}  // namespace
