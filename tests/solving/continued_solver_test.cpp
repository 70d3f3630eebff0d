#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::solving::Risolvi_proporzioni_continue;
using Orvanti::testing::Slots;

class ContinuedSolverTest : public Orvanti::testing::SolveTest {
  protected:
    bool solve(const Slots& s) {
        return enter_and_tap(names::Risolutore_proporzioni_continue, s, "calcola");
    }
    std::string record_lines() {
        const Orvanti::solving::SolveRecord& r = session().continued;
        return "[" + r.x1_numeratore + "] [" + r.x1_centrale + "] [" + r.x1_denominatore + "] [" +
               r.Risultato_x1_decimale + "]";
    }
};

struct LayoutCase {
    Slots slots;
    std::string expected;  // [numerator] [central] [denominator] [decimal]
};

TEST_F(ContinuedSolverTest, TakesTheRootOfTheGivenPairsProduct) {
    // For 5/27 and 4/15 the product is 20/405 = 4/81, whose root is 2/9, shown as 0.222222. For 2
    // and 6 it is 12 = 4 * 3, hence (2)√(3). For 1 and 1/8 the root of 1/8 equals √(1/2) / 2,
    // which gives the numerator √(1/2) over 2. The positive root is the one expected, also for -4
    // and -9.
    const LayoutCase cases[] = {
        // The system's worked examples.
        {{"x", "64", "121", "x"}, "[] [x   =   88] [] [x   =   88]"},
        {{"x", "5/27", "4/15", "x"},
         "[           2] [x   =   ──] [           9] [x   =   0.222222]"},
        {{"x", "0.06", "1.5", "x"}, "[] [] [] [x   =   0.3]"},
        {{"49", "x", "x", "16"}, "[] [x   =   28] [] [x   =   28]"},
        {{"13/2", "x", "x", "25/26"}, "[           5] [x   =   ──] [           2] [x   =   2.5]"},
        {{"2.89", "x", "x", "0.04"}, "[] [] [] [x   =   0.34]"},
        // Two negative values make a positive product.
        {{"-4", "x", "x", "-9"}, "[] [x   =   6] [] [x   =   6]"},
        // A root that does not come out whole keeps its radical.
        {{"2", "x", "x", "6"}, "[] [x   =   (2)√(3)] [] [x   =   3.464102]"},
        // A fractional coefficient puts the root over its denominator.
        {{"x", "1", "1/8", "x"},
         "[           √(1/2)] [x   =   ───────] [           2] [x   =   0.353553]"},
        // A single x is neither refused nor computed: only the line heads remain.
        {{"x", "4", "9", "2"}, "[] [x   =   ] [] [x   =   ]"},
    };
    for (const LayoutCase& c : cases) {
        ASSERT_TRUE(solve(c.slots)) << describe(c.slots);
        EXPECT_EQ(platform.active_screen_name(), names::Risultato) << describe(c.slots);
        EXPECT_EQ(record_lines(), c.expected) << describe(c.slots);
    }
}

struct RouteCase {
    Slots slots;
    std::string_view outcome;
};

TEST_F(ContinuedSolverTest, RoutesMissingXZerosAndNegativeProducts) {
    const RouteCase cases[] = {
        {{"1", "2", "3", "4"}, names::Non_posizionata_x},
        {{"x", "0", "5", "x"}, names::Proporzione_impossibile},
        {{"4", "x", "x", "0"}, names::Proporzione_impossibile},
        // An empty d counts as "0".
        {{"4", "x", "x", ""}, names::Proporzione_impossibile},
        {{"-4", "x", "x", "9"}, names::Proporzione_impossibile},
        {{"x", "4", "-9", "x"}, names::Proporzione_impossibile},
        // A zero in the given pair makes x zero, a divisor in b or d.
        {{"0", "x", "x", "9"}, names::Proporzione_impossibile},
        {{"0.0", "x", "x", "9"}, names::Proporzione_impossibile},
        {{"x", "4", "0", "x"}, names::Proporzione_impossibile},
        {{"x", "4", "-0/2", "x"}, names::Proporzione_impossibile},
        // A zero however written; a value without a finite number.
        {{"x", "-0", "5", "x"}, names::Proporzione_impossibile},
        {{"4", "x", "x", "0/3"}, names::Proporzione_impossibile},
        {{"4", "x", "x", "0."}, names::Proporzione_impossibile},
        {{"√-4", "x", "x", "9"}, names::Proporzione_impossibile},
        {{"x", "2", "5/0", "x"}, names::Proporzione_impossibile},
        {{"3/0", "4", "9", "2"}, names::Non_posizionata_x},
    };
    for (const RouteCase& c : cases) {
        session().scene.Scena_indietro_da_risultato.clear();
        ASSERT_TRUE(solve(c.slots)) << describe(c.slots);
        EXPECT_EQ(platform.active_screen_name(), c.outcome) << describe(c.slots);
        EXPECT_EQ(record_lines(), "[] [] [] []") << describe(c.slots);
        EXPECT_EQ(entry_slots(), "|||") << describe(c.slots);
        EXPECT_EQ(session().scene.Scena_indietro_da_risultato,
                  names::Risolutore_proporzioni_continue)
            << describe(c.slots);
    }
    EXPECT_EQ(session().continued.Proporzione, "3/0   :   4   =   9   :   2");
}

}  // namespace
