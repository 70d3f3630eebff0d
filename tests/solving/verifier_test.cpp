#include <gtest/gtest.h>

#include <string>

#include "core/navigation/screen_names.hpp"
#include "core/solving/verifica_proporzioni.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::testing::Slots;

// These must match the label letter for letter, spaces and signs included. They are Italian
// because the fixture stores that language, and the table test also uses them to pick the expected
// Verdict.
const std::string holds = "La proporzione è corretta  ✓";
const std::string fails = "La proporzione è errata  X";
const std::string impossible = "La proporzione è impossibile";

class VerifierTest : public Orvanti::testing::SolveTest {
  protected:
    std::string verify(const Slots& s) {
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(enter_and_tap(names::Verificatore_proporzioni, s, "verifica"));
        return platform.label_text("Risultato");
    }
    std::string slot_labels() {
        return platform.label_text("Valore_Esterno_sx") + "|" +
               platform.label_text("Valore_Interno_sx") + "|" +
               platform.label_text("Valore_Interno_dx") + "|" +
               platform.label_text("Valore_Esterno_dx");
    }
};

struct Case {
    Slots slots;
    std::string verdict;
};

TEST_F(VerifierTest, WritesTheProportionAndItsVerdict) {
    const Case cases[] = {
        {{"3", "2", "21", "14"}, holds},
        {{"30", "45", "2", "3"}, holds},
        {{"18/5", "9", "12", "30"}, holds},
        {{"15", "21", "3", "21/5"}, holds},
        {{"1.2", "0.75", "2.4", "1.5"}, holds},
        // Equal only to six decimals.
        {{"√3", "2.99526", "5.78264", "10"}, holds},
        {{"√2", "10", "0.707107", "5"}, holds},
        {{"3", "2", "21", "15"}, fails},
        {{"0", "2", "1", "5"}, fails},
        {{"3", "0", "1", "2"}, impossible},
        {{"3", "2", "1", "0"}, impossible},
        {{"0", "2", "0", "5"}, impossible},
        // A zero however written; a value without a finite number.
        {{"3", "0.0", "1", "2"}, impossible},
        {{"0.0", "2", "0.0", "5"}, impossible},
        {{"-0", "2", "0/7", "5"}, impossible},
        {{"3", "2", "1", "0."}, impossible},
        {{"0.0", "2", "1", "5"}, fails},
        {{"3/0", "2", "1", "5"}, impossible},
        {{"3", "2", "√-4", "5"}, impossible},
    };
    using Orvanti::solving::Verdict;
    for (const Case& c : cases) {
        const std::string expected = std::string(c.slots.a) + "   :   " + c.slots.b + "   =   " +
                                     c.slots.c + "   :   " + c.slots.d + "\n\n" + c.verdict;
        EXPECT_EQ(verify(c.slots), expected) << describe(c.slots);
        // The record keeps the same verdict for front ends to read.
        const Verdict kept = session().verifier.verdict;
        EXPECT_EQ(kept, c.verdict == holds   ? Verdict::correct
                        : c.verdict == fails ? Verdict::wrong
                                             : Verdict::impossible)
            << describe(c.slots);
    }
}

// Under the verdict, the cross products it rests on, rounded as it rounds;
// nothing for an impossible proportion.
TEST_F(VerifierTest, ShowsTheCrossProductsUnderTheVerdict) {
    const struct {
        Slots slots;
        const char* products;
    } cases[] = {
        {{"3", "4", "15", "20"}, "3 · 20 = 60   4 · 15 = 60"},
        {{"3", "4", "16", "20"}, "3 · 20 = 60 ≠ 4 · 16 = 64"},
        {{"-3", "4", "15", "-20"}, "-3 · (-20) = 60   4 · 15 = 60"},
        {{"18/5", "9", "12", "30"}, "18/5 · 30 = 108   9 · 12 = 108"},
        {{"1.2", "0.75", "2.4", "1.5"}, "1.2 · 1.5 = 1.8   0.75 · 2.4 = 1.8"},
        // The verdict rounds the ratios; the products are rounded as shown.
        {{"√2", "10", "0.707107", "5"}, "√2 · 5 = 7.071068   10 · 0.707107 = 7.07107"},
        // Products too small for six places keep six digits; products that
        // differ only past them are written whole beside a "≠".
        {{"0.0001", "0.0001", "0.0002", "0.0001"},
         "0.0001 · 0.0001 = 1E-08 ≠ 0.0001 · 0.0002 = 2E-08"},
        {{"0.001", "0.001", "0.0010001", "0.001"},
         "0.001 · 0.001 = 1E-06 ≠ 0.001 · 0.0010001 = 1.0001E-06"},
        {{"3", "0", "1", "2"}, ""},
        {{"0", "2", "0", "5"}, ""},
        {{"", "", "", ""}, ""},
    };
    for (const auto& c : cases) {
        platform.new_session();
        verify(c.slots);
        EXPECT_EQ(platform.label_text("Prodotti"), c.products) << describe(c.slots);
    }
    platform.start(names::Verificatore_proporzioni);
    EXPECT_EQ(platform.label_text("Prodotti"), "");
}

TEST_F(VerifierTest, EmptySlotsReadAsZeroAndEverythingIsEmptiedAfterwards) {
    EXPECT_EQ(verify({"", "", "", ""}), "0   :   0   =   0   :   0\n\n" + impossible);
    EXPECT_EQ(verify({"8", "7", "40", "35"}), "8   :   7   =   40   :   35\n\n" + holds);
    EXPECT_EQ(platform.active_screen_name(), names::Verificatore_proporzioni);
    EXPECT_EQ(entry_slots(), "|||");
    EXPECT_EQ(slot_labels(), "|||");
    EXPECT_EQ(session().verifier.Interno_dx_str, "40");
    EXPECT_EQ(session().verifier.Esterno_dx, 35.0);
}

// A front end names the verdict on display from the record, and only while
// the label still shows that verdict's sentence.
TEST_F(VerifierTest, VerdictsFollowTheStoredLanguage) {
    const auto verdict_shown = [this](const std::string& shown) {
        return Orvanti::solving::verdict_name(
            Orvanti::solving::verdict_shown(shown, session().verifier.verdict, platform));
    };
    EXPECT_EQ(verdict_shown(""), "");  // before any verification
    platform.prefs["lingua"] = "English";
    const std::string correct = verify({"3", "2", "21", "14"});
    EXPECT_EQ(correct, "3   :   2   =   21   :   14\n\nThe proportion is correct  ✓");
    EXPECT_EQ(verdict_shown(correct), "correct");
    EXPECT_EQ(verdict_shown("3   :   2   =   21   :   14\n\n" + holds), "");
    EXPECT_EQ(verdict_shown(""), "");
    const std::string wrong = verify({"3", "2", "21", "15"});
    EXPECT_EQ(wrong, "3   :   2   =   21   :   15\n\nThe proportion is wrong  X");
    EXPECT_EQ(verdict_shown(wrong), "wrong");
    EXPECT_EQ(verdict_shown(correct), "");
    const std::string none = verify({"3", "0", "1", "2"});
    EXPECT_EQ(none, "3   :   0   =   1   :   2\n\nThe proportion is impossible");
    EXPECT_EQ(verdict_shown(none), "impossible");
}

}  // namespace
