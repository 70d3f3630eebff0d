#include <gtest/gtest.h>

#include <string>

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/results/risultato.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::platform::Rgba;
using Orvanti::results::Risultato;
using Orvanti::testing::Slots;

class ResultScreenTest : public Orvanti::testing::SolveTest {
  protected:
    // Returns void because a failing ASSERT leaves the function it stands in; the calling test
    // itself goes on.
    void solve(std::string_view screen, const Slots& s) {
        ASSERT_TRUE(enter_and_tap(screen, s, "calcola")) << describe(s);
        ASSERT_EQ(platform.active_screen_name(), names::Risultato) << describe(s);
    }
    // The brackets make an empty label visible and keep the padding spaces part of the comparison.
    std::string lines() {
        return "[" + platform.label_text("x1_numeratore") + "] [" +
               platform.label_text("x1_centrale") + "] [" + platform.label_text("x1_denominatore") +
               "]";
    }
    // Which control's image is drawn as the one on display.
    std::string lit() {
        // Both colours must agree before a view counts as lit, so two images in the same colour,
        // or in some third one, give "neither".
        const Rgba interi = platform.screen().image("Immagine_risultati_interi")->color();
        const Rgba decimali = platform.screen().image("Immagine_risultati_decimali")->color();
        if (interi == Risultato::shown_colour && decimali == Risultato::other_colour)
            return "interi";
        if (interi == Risultato::other_colour && decimali == Risultato::shown_colour)
            return "decimali";
        return "neither";
    }
    bool controls_shown() { return platform.screen().element("Pulsanti_risultati")->visible(); }
};

TEST_F(ResultScreenTest, FractionOpensExactAndTheControlsSwitchViews) {
    // x is an outer value, so it is 9 ∙ 12 / 30 = 108/30, reduced to 18/5; the decimal view shows
    // the same value as 3.6.
    solve(names::Risolutore_proporzioni_classiche, {"x", "9", "12", "30"});
    EXPECT_EQ(platform.label_text("Proporzione"), "x   :   9   =   12   :   30");
    EXPECT_EQ(lines(), "[           18] [x   =   ───] [           5]");
    EXPECT_EQ(lit(), "interi");
    EXPECT_TRUE(controls_shown());

    ASSERT_TRUE(platform.tap("risultati_decimali"));
    EXPECT_EQ(lines(), "[] [x   =   3.6] []");
    EXPECT_EQ(lit(), "decimali");

    ASSERT_TRUE(platform.tap("risultati_interi"));
    EXPECT_EQ(lines(), "[           18] [x   =   ───] [           5]");
    EXPECT_EQ(lit(), "interi");
}

TEST_F(ResultScreenTest, NothingToChooseShowsTheDecimalViewWithoutControls) {
    // Here the view has no alternative to offer: 2 ∙ 21 / 14 is the whole number 3, 0.75 ∙ 2.4 /
    // 1.5 is 1.2, and √3 ∙ 10 / 5.78264 is 2.99526 to the digits shown.
    const struct {
        Slots slots;
        std::string lines;
    } cases[] = {
        // The exact result reads like the decimal one.
        {{"x", "2", "21", "14"}, "[] [x   =   3] []"},
        // Decimal-only input.
        {{"x", "0.75", "2.4", "1.5"}, "[] [x   =   1.2] []"},
        {{"√3", "x", "5.78264", "10"}, "[] [x   =   2.99526] []"},
    };
    for (const auto& c : cases) {
        solve(names::Risolutore_proporzioni_classiche, c.slots);
        EXPECT_EQ(lines(), c.lines) << describe(c.slots);
        EXPECT_EQ(lit(), "decimali") << describe(c.slots);
        EXPECT_FALSE(controls_shown()) << describe(c.slots);
        // Hiding the group must also disable what is in it: a tap on a hidden control has to fail.
        EXPECT_FALSE(platform.tap("risultati_interi")) << describe(c.slots);
    }
}

TEST_F(ResultScreenTest, ShowsTheRecordOfTheScreenTheSolveRanOn) {
    solve(names::Risolutore_proporzioni_classiche, {"x", "2", "21", "14"});
    solve(names::Risolutore_proporzioni_continue, {"x", "64", "121", "x"});
    EXPECT_EQ(platform.label_text("Proporzione"), "x   :   64   =   121   :   x");
    EXPECT_EQ(lines(), "[] [x   =   88] []");

    // Back on the classic record by the navigation memory alone.
    session().scene.Scena_indietro_da_risultato = names::Risolutore_proporzioni_classiche;
    platform.start(names::Risultato);
    EXPECT_EQ(platform.label_text("Proporzione"), "x   :   2   =   21   :   14");
    EXPECT_EQ(lines(), "[] [x   =   3] []");
}

TEST_F(ResultScreenTest, TheProportionShowsAnEmptySlotAsItsCopiedZero) {
    // A single x on the continued board reaches the result, with its empty
    // slot copied as "0" and nothing computed.
    solve(names::Risolutore_proporzioni_continue, {"x", "4", "", "2"});
    EXPECT_EQ(platform.label_text("Proporzione"), "x   :   4   =   0   :   2");
    // The line keeps its "x   =" head with no value after it, unlike the wholly empty line of a
    // record without a solve.
    EXPECT_EQ(lines(), "[] [x   =   ] []");
}

TEST_F(ResultScreenTest, WithoutAnySolveTheEmptyContinuedRecordIsShown) {
    platform.start(names::Risultato);
    EXPECT_EQ(platform.label_text("Proporzione"), "");
    EXPECT_EQ(lines(), "[] [] []");
    EXPECT_EQ(lit(), "decimali");
    EXPECT_FALSE(controls_shown());
}

// After a continued proportion, the other root that satisfies it: the
// value negated, exact where there is one, in the shown language.
TEST_F(ResultScreenTest, AContinuedResultNamesItsOtherRoot) {
    const struct {
        std::string_view screen;
        Slots slots;
        const char* other;
    } cases[] = {
        {names::Risolutore_proporzioni_continue, {"4", "x", "x", "9"}, "anche x = −6 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"-4", "x", "x", "-9"},
         "anche x = −6 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"2", "x", "x", "6"},
         "anche x = −2√3 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"x", "5/27", "4/15", "x"},
         "anche x = −2/9 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"2.89", "x", "x", "0.04"},
         "anche x = −0.34 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"x", "0.0000001", "0.0000001", "x"},
         "anche x = −1 · 10⁻⁷ la soddisfa"},
        // No x to negate: a single x, and any classic result.
        {names::Risolutore_proporzioni_continue, {"x", "9", "12", "30"}, ""},
        {names::Risolutore_proporzioni_classiche, {"x", "9", "12", "30"}, ""},
    };
    for (const auto& c : cases) {
        platform.new_session();
        solve(c.screen, c.slots);
        EXPECT_EQ(platform.label_text("Altra_radice"), c.other) << describe(c.slots);
    }
    platform.prefs["lingua"] = "English";
    platform.new_session();
    solve(names::Risolutore_proporzioni_continue, {"4", "x", "x", "9"});
    EXPECT_EQ(platform.label_text("Altra_radice"), "also x = −6 satisfies it");
}

}  // namespace
