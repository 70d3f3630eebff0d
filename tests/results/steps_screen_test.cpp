/*
 * Checks the two explained steps that the steps screen shows: the formula with the values put in,
 * then the solution. The tests solve on a classic or continued screen, follow the passaggi control
 * of the result screen and compare each step as one block of text. They also cover the stored
 * language and the records for which no formula applies.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::testing::Slots;

// The sentence expected for step one depends on where x stands. In a classic proportion an outer x
// takes the first and an inner x the second; in a continued one, where x appears twice, an outer
// pair takes the third and an inner pair the fourth.
const std::string interni_esterno = "Moltiplica i valori interni e dividi per il valore esterno";
const std::string esterni_interno = "Moltiplica i valori esterni e dividi per il valore interno";
const std::string interni_radice = "Moltiplica i valori interni e ponili sotto radice";
const std::string esterni_radice = "Moltiplica i valori esterni e ponili sotto radice";

class StepsScreenTest : public Orvanti::testing::SolveTest {
  protected:
    // Solves on `screen`, then follows the steps control of the result screen.
    void solve_and_open_steps(std::string_view screen, const Slots& s) {
        // The order is fixed: passaggi is tapped on the result screen, so the solve has to get
        // there first.
        ASSERT_TRUE(enter_and_tap(screen, s, "calcola")) << describe(s);
        ASSERT_TRUE(platform.tap("passaggi")) << describe(s);
        ASSERT_EQ(platform.active_screen_name(), names::Passaggi);
    }
    // Joins the comment and the three formula lines of step n, counted from 1, in the layout the
    // expected strings use. Brackets keep empty lines and leading spaces visible in a mismatch.
    std::string step(int n) {
        const std::string i = std::to_string(n);
        return platform.label_text("Commento_" + i) + "\n[" +
               platform.label_text("Numeratore_" + i) + "]\n[" +
               platform.label_text("Centrale_" + i) + "]\n[" +
               platform.label_text("Denominatore_" + i) + "]";
    }
};

// step1 and step2 hold the complete text that step(1) and step(2) must return, line breaks and
// padding included.
struct Case {
    std::string_view screen;
    Slots slots;
    std::string step1;
    std::string step2;
};

TEST_F(StepsScreenTest, ExplainsTheFormulaAndTheSolution) {
    const std::string solution = "Ottieni la soluzione\n";
    // The bar grows with the characters of both factors, so 6 and 3 get one stroke fewer than 9
    // and 12. Step two prints a fraction over three lines and any other result on the middle line
    // alone: 8 ∙ 35 / 40 gives 7, while √(13/2 ∙ 25/26) = √(25/4) gives 5 over 2.
    const Case cases[] = {
        {names::Risolutore_proporzioni_classiche,
         {"x", "9", "12", "30"},
         interni_esterno + "\n[            9  ∙  12]\n[x    =    ───────]\n[            30]",
         solution + "[           18]\n[x   =   ───]\n[           5]"},
        {names::Risolutore_proporzioni_classiche,
         {"8", "x", "40", "35"},
         esterni_interno + "\n[            8  ∙  35]\n[x    =    ───────]\n[            40]",
         solution + "[]\n[x   =   7]\n[]"},
        // Decimal input: the values as typed, the solution on the middle line only.
        {names::Risolutore_proporzioni_classiche,
         {"x", "0.75", "2.4", "1.5"},
         interni_esterno +
             "\n[            0.75  ∙  2.4]\n[x    =    ───────────]\n[            1.5]",
         solution + "[]\n[x   =   1.2]\n[]"},
        // A negative value keeps its own form; the bar counts its sign.
        {names::Risolutore_proporzioni_classiche,
         {"-3", "x", "6", "2"},
         esterni_interno + "\n[            -3  ∙  2]\n[x    =    ───────]\n[            6]",
         solution + "[]\n[x   =   - 1]\n[]"},
        // x in c: the product of the outer values over b.
        {names::Risolutore_proporzioni_classiche,
         {"2", "5", "x", "10"},
         esterni_interno + "\n[            2  ∙  10]\n[x    =    ───────]\n[            5]",
         solution + "[]\n[x   =   4]\n[]"},
        {names::Risolutore_proporzioni_classiche,
         {"9", "6", "3", "x"},
         interni_esterno + "\n[            6  ∙  3]\n[x    =    ──────]\n[            9]",
         solution + "[]\n[x   =   2]\n[]"},
        {names::Risolutore_proporzioni_continue,
         {"x", "64", "121", "x"},
         interni_radice + "\n[]\n[x    =    √( 64  ∙  121 )]\n[]",
         solution + "[]\n[x   =   88]\n[]"},
        {names::Risolutore_proporzioni_continue,
         {"13/2", "x", "x", "25/26"},
         esterni_radice + "\n[]\n[x    =    √( 13/2  ∙  25/26 )]\n[]",
         solution + "[           5]\n[x   =   ──]\n[           2]"},
    };
    for (const Case& c : cases) {
        solve_and_open_steps(c.screen, c.slots);
        EXPECT_EQ(step(1), c.step1) << describe(c.slots);
        EXPECT_EQ(step(2), c.step2) << describe(c.slots);
    }
}

TEST_F(StepsScreenTest, CommentsFollowTheStoredLanguage) {
    // Stored before the solve, so that the language is in place when the steps screen opens.
    platform.prefs["lingua"] = "English";
    solve_and_open_steps(names::Risolutore_proporzioni_continue, {"49", "x", "x", "16"});
    // The two zero-width spaces belong to the stored text and cannot be seen on screen, but the
    // comparison fails without them. An escape of this form takes exactly four hex digits, so the
    // "a" of "and" is not read as part of it.
    EXPECT_EQ(platform.label_text("Commento_1"),
              "Multiply the external values \u200B\u200Band put them under the root");
    EXPECT_EQ(platform.label_text("Commento_2"), "Get the solution");
}

TEST_F(StepsScreenTest, WithoutAnXPairStepOneKeepsTheScreensOwnTexts) {
    // No solve at all: the empty continued record.
    platform.start(names::Passaggi);
    // Step one has even its comment blank, while step two keeps its heading because that text does
    // not depend on a solve.
    EXPECT_EQ(step(1), "\n[]\n[]\n[]");
    EXPECT_EQ(step(2), "Ottieni la soluzione\n[]\n[]\n[]");

    // A single x on the continued board is solved into empty line heads.
    solve_and_open_steps(names::Risolutore_proporzioni_continue, {"x", "4", "9", "2"});
    // With x in one slot only there is no pair to put under a root, so step one stays as blank as
    // without a solve, and step two gets the line head without a value.
    EXPECT_EQ(step(1), "\n[]\n[]\n[]");
    EXPECT_EQ(step(2), "Ottieni la soluzione\n[]\n[x   =   ]\n[]");
    EXPECT_EQ(platform.label_text("Proporzione"), "x   :   4   =   9   :   2");
}

}  // namespace
