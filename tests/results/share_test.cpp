#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::testing::Slots;

class ShareTest : public Orvanti::testing::SolveTest {
  protected:
    void in_language(const char* lingua) { platform.prefs["lingua"] = lingua; }
    // Solves on `screen`, opens `then` (Risultato or Passaggi) and shares.
    void share_after_solve(std::string_view screen, const Slots& s,
                           std::string_view then = names::Risultato) {
        ASSERT_TRUE(enter_and_tap(screen, s, "calcola")) << describe(s);
        ASSERT_EQ(platform.active_screen_name(), names::Risultato) << describe(s);
        if (then == names::Passaggi) {
            ASSERT_TRUE(platform.tap("passaggi"));
        }
        ASSERT_TRUE(platform.tap("condividi")) << describe(s);
    }
    std::string shared_text() {
        return platform.shared.empty() ? "(nothing)" : platform.shared.back().text;
    }
};

TEST_F(ShareTest, TheResultIsSharedAsAReaderWritesIt) {
    const struct {
        std::string_view screen;
        Slots slots;
        const char* text;
    } cases[] = {
        {names::Risolutore_proporzioni_classiche,
         {"x", "9", "12", "30"},
         "x : 9 = 12 : 30 → x = 18/5 = 3.6"},
        {names::Risolutore_proporzioni_classiche,
         {"x", "2", "21", "14"},
         "x : 2 = 21 : 14 → x = 3"},
        {names::Risolutore_proporzioni_classiche,
         {"x", "-9", "12", "30"},
         "x : −9 = 12 : 30 → x = −18/5 = −3.6"},
        {names::Risolutore_proporzioni_classiche,
         {"x", "0.75", "2.4", "1.5"},
         "x : 0.75 = 2.4 : 1.5 → x = 1.2"},
        // A decimal that is the value's rounding is marked so.
        {names::Risolutore_proporzioni_classiche,
         {"2", "x", "√8", "4"},
         "2 : x = √8 : 4 → x = 2.828427"},
        {names::Risolutore_proporzioni_classiche,
         {"x", "1", "1", "3000000"},
         "x : 1 = 1 : 3000000 → x = 1/3000000 ≈ 3.33333 · 10⁻⁷"},
        // A continued proportion, with its other root.
        {names::Risolutore_proporzioni_continue,
         {"4", "x", "x", "9"},
         "4 : x = x : 9 → x = 6\nanche x = −6 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"x", "5/27", "4/15", "x"},
         "x : 5/27 = 4/15 : x → x = 2/9 ≈ 0.222222\nanche x = −2/9 la soddisfa"},
        {names::Risolutore_proporzioni_continue,
         {"2", "x", "x", "6"},
         "2 : x = x : 6 → x = 2√3 ≈ 3.464102\nanche x = −2√3 la soddisfa"},
    };
    for (const auto& c : cases) {
        platform.new_session();
        share_after_solve(c.screen, c.slots);
        EXPECT_EQ(shared_text(), c.text) << describe(c.slots);
        EXPECT_EQ(platform.label_text("Conferma_condivisione"), "Copiato") << describe(c.slots);
    }
}

TEST_F(ShareTest, SharesInTheShownLanguage) {
    const struct {
        const char* lingua;
        const char* result;
        const char* copied;
    } cases[] = {
        {"Italiano", "4 : x = x : 9 → x = 6\nanche x = −6 la soddisfa", "Copiato"},
        {"English", "4 : x = x : 9 → x = 6\nalso x = −6 satisfies it", "Copied"},
        {"Español", "4 : x = x : 9 → x = 6\ntambién x = −6 la satisface", "Copiado"},
        {"Français", "4 : x = x : 9 → x = 6\nx = −6 la vérifie aussi", "Copié"},
    };
    for (const auto& c : cases) {
        in_language(c.lingua);
        platform.new_session();
        share_after_solve(names::Risolutore_proporzioni_continue, {"4", "x", "x", "9"});
        EXPECT_EQ(shared_text(), c.result) << c.lingua;
        EXPECT_EQ(platform.label_text("Conferma_condivisione"), c.copied) << c.lingua;
    }
    in_language("English");
    platform.new_session();
    share_after_solve(names::Risolutore_proporzioni_classiche, {"x", "9", "12", "30"},
                      names::Passaggi);
    EXPECT_EQ(shared_text(),
              "x : 9 = 12 : 30\n"
              "1. Multiply the internal values and divide by the external value\n"
              "x = (9 · 12)/30\n"
              "2. Get the solution\n"
              "x = 18/5");
    in_language("Español");
    platform.new_session();
    platform.start(names::Verificatore_proporzioni);
    session().entry.set_entry_slots("3", "4", "16", "20");
    ASSERT_TRUE(platform.tap("verifica"));
    ASSERT_TRUE(platform.tap("condividi"));
    EXPECT_EQ(shared_text(),
              "3 : 4 = 16 : 20\nLa proporción es incorrecta  X\n3 · 20 = 60 ≠ 4 · 16 = 64");
}

// The clipboard's other two forms come from the same tree.
TEST_F(ShareTest, MathMLAndLatexComeWithTheText) {
    share_after_solve(names::Risolutore_proporzioni_classiche, {"x", "-9", "12", "30"});
    ASSERT_EQ(platform.shared.size(), 1u);
    EXPECT_EQ(platform.shared[0].latex, "x : -9 = 12 : 30 \\to x = -\\frac{18}{5} = -3.6");
    EXPECT_EQ(platform.shared[0].mathml,
              "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>"
              "<mi>x</mi><mo>:</mo><mrow><mo>−</mo><mn>9</mn></mrow><mo>=</mo><mn>12</mn>"
              "<mo>:</mo><mn>30</mn><mo>→</mo><mi>x</mi><mo>=</mo><mrow><mo>−</mo><mfrac><mrow>"
              "<mn>18</mn></mrow><mrow><mn>5</mn></mrow></mfrac></mrow><mo>=</mo><mrow><mo>−</mo>"
              "<mn>3.6</mn></mrow></mrow></math>");
    ASSERT_TRUE(platform.last_shared());
    EXPECT_EQ(platform.last_shared()->text, platform.shared[0].text);
}

TEST_F(ShareTest, TheCheckerSharesOnlyAfterACheckAndARefusalIsSaid) {
    platform.start(names::Verificatore_proporzioni);
    EXPECT_FALSE(platform.screen().element("Condivisione")->visible());
    EXPECT_FALSE(platform.tap("condividi"));
    session().entry.set_entry_slots("3", "4", "15", "20");
    ASSERT_TRUE(platform.tap("verifica"));
    EXPECT_TRUE(platform.screen().element("Condivisione")->visible());
    platform.share_accepts = false;
    ASSERT_TRUE(platform.tap("condividi"));
    EXPECT_EQ(platform.label_text("Conferma_condivisione"), "Impossibile copiare");
    EXPECT_FALSE(platform.last_shared());
    platform.share_accepts = true;
    ASSERT_TRUE(platform.tap("condividi"));
    EXPECT_EQ(platform.label_text("Conferma_condivisione"), "Copiato");
    EXPECT_EQ(platform.last_shared()->text,
              "3 : 4 = 15 : 20\nLa proporzione è corretta  ✓\n3 · 20 = 60      4 · 15 = 60");
    // A checker opened afresh has nothing to share until it checks again.
    platform.start(names::Verificatore_proporzioni);
    EXPECT_FALSE(platform.screen().element("Condivisione")->visible());
}

}  // namespace
