#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/navigation/scene.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::testing::Slots;

// The fields stand in display order, and record_lines and the tables fill them by position, so
// reordering them would silently swap expected lines. A default Lines{} is four empty strings,
// which is what a refused solve is expected to leave.
struct Lines {
    std::string x1_numeratore;
    std::string x1_centrale;
    std::string x1_denominatore;
    std::string Risultato_x1_decimale;
};

// Joins the lines into one string so that a single comparison covers all four and a failure prints
// them together; the brackets keep leading spaces and empty lines visible. Calls with a Slots
// argument go to the overload in Orvanti::testing, found through the argument's namespace.
std::string describe(const Lines& l) {
    return "[" + l.x1_numeratore + "] [" + l.x1_centrale + "] [" + l.x1_denominatore + "] [" +
           l.Risultato_x1_decimale + "]";
}

class ClassicSolverTest : public Orvanti::testing::SolveTest {
  protected:
    bool solve(const Slots& s) {
        return enter_and_tap(names::Risolutore_proporzioni_classiche, s, "calcola");
    }
    Lines record_lines() {
        const Orvanti::solving::SolveRecord& r = session().classic;
        return {r.x1_numeratore, r.x1_centrale, r.x1_denominatore, r.Risultato_x1_decimale};
    }
};

struct LayoutCase {
    Slots slots;
    Lines expected;
};

TEST_F(ClassicSolverTest, LaysOutExactAndDecimalResults) {
    const std::string bar3 = "x   =   ───";
    const LayoutCase cases[] = {
        // The system's worked examples.
        {{"x", "2", "21", "14"}, {"", "x   =   3", "", "x   =   3"}},
        {{"x", "45", "2", "3"}, {"", "x   =   30", "", "x   =   30"}},
        {{"x", "9", "12", "30"}, {"           18", bar3, "           5", "x   =   3.6"}},
        {{"x", "23", "6", "30"}, {"           23", bar3, "           5", "x   =   4.6"}},
        {{"x", "0.75", "2.4", "1.5"}, {"", "", "", "x   =   1.2"}},
        {{"8", "x", "40", "35"}, {"", "x   =   7", "", "x   =   7"}},
        {{"2", "x", "8", "24"}, {"", "x   =   6", "", "x   =   6"}},
        {{"15", "x", "3", "4"}, {"", "x   =   20", "", "x   =   20"}},
        {{"√3", "x", "5.78264", "10"}, {"", "", "", "x   =   2.99526"}},
        {{"9", "12", "x", "8"}, {"", "x   =   6", "", "x   =   6"}},
        {{"20", "8", "x", "6"}, {"", "x   =   15", "", "x   =   15"}},
        {{"3", "9", "x", "66"}, {"", "x   =   22", "", "x   =   22"}},
        {{"8", "12", "x", "3"}, {"", "x   =   2", "", "x   =   2"}},
        {{"√2", "10", "x", "5"}, {"", "", "", "x   =   0.707107"}},
        {{"9", "6", "3", "x"}, {"", "x   =   2", "", "x   =   2"}},
        {{"18", "45", "8", "x"}, {"", "x   =   20", "", "x   =   20"}},
        {{"51", "17", "15", "x"}, {"", "x   =   5", "", "x   =   5"}},
        {{"15", "21", "3", "x"}, {"           21", bar3, "           5", "x   =   4.2"}},
        // Signs: spaced on the middle and decimal lines, glued on a short numerator.
        {{"x", "-2", "21", "7"}, {"", "x   =   - 6", "", "x   =   - 6"}},
        {{"x", "-9", "12", "30"},
         {"           -18", "x   =   ────", "           5", "x   =   - 3.6"}},
        // A decimal written with "," is decimal-only as well.
        {{"x", "2", "1,5", "3"}, {"", "", "", "x   =   10"}},
        // An x too small for six places is written with six digits, never as
        // the 0 that a solve refuses as impossible, its exponent's sign kept
        // with its number; one that six places hold stays as it was, every
        // sign spaced.
        {{"x", "0.5/2", "√2.5", "9999999/7"}, {"", "", "", "x   =   2.76699E-07"}},
        {{"x", "1", "1", "3000000"},
         {"           1", "x   =   ────────", "           3000000", "x   =   3.33333E-07"}},
        {{"x", "-1", "1", "2000000"},
         {"           -1", "x   =   ────────", "           2000000", "x   =   - 5E-07"}},
        {{"x", "1", "1", "1000000"},
         {"           1", "x   =   ────────", "           1000000", "x   =   1E- 06"}},
    };
    for (const LayoutCase& c : cases) {
        ASSERT_TRUE(solve(c.slots)) << describe(c.slots);
        EXPECT_EQ(platform.active_screen_name(), names::Risultato) << describe(c.slots);
        EXPECT_EQ(describe(record_lines()), describe(c.expected)) << describe(c.slots);
    }
}

struct RouteCase {
    Slots slots;
    std::string_view outcome;
};

TEST_F(ClassicSolverTest, RoutesMissingXAndForbiddenZerosAndAlwaysFinishesTheSameWay) {
    const RouteCase cases[] = {
        {{"1", "2", "3", "4"}, names::Non_posizionata_x},
        {{"", "", "", ""}, names::Non_posizionata_x},
        // x alone: every empty slot counts as "0".
        {{"x", "", "", ""}, names::Proporzione_impossibile},
        {{"", "x", "", ""}, names::Proporzione_impossibile},
        {{"", "", "x", ""}, names::Proporzione_impossibile},
        {{"", "", "", "x"}, names::Proporzione_impossibile},
        // Per position of the x: the two refused zeros, then the zero that
        // would make x zero, which no check of the answer could pass.
        {{"x", "0", "3", "4"}, names::Proporzione_impossibile},
        {{"x", "2", "3", "0"}, names::Proporzione_impossibile},
        {{"x", "2", "0", "4"}, names::Proporzione_impossibile},
        {{"1", "2", "3", "x"}, names::Risultato},
        {{"0", "2", "3", "x"}, names::Proporzione_impossibile},
        {{"1", "0", "3", "x"}, names::Proporzione_impossibile},
        {{"1", "2", "0", "x"}, names::Proporzione_impossibile},
        {{"1", "x", "0", "4"}, names::Proporzione_impossibile},
        {{"1", "x", "3", "0"}, names::Proporzione_impossibile},
        {{"0", "x", "3", "4"}, names::Proporzione_impossibile},
        {{"1", "0", "x", "4"}, names::Proporzione_impossibile},
        {{"1", "2", "x", "0"}, names::Proporzione_impossibile},
        {{"0", "2", "x", "4"}, names::Proporzione_impossibile},
        // The zero x, exact and decimal-only, however the zero is written.
        {{"x", "-3", "0", "5"}, names::Proporzione_impossibile},
        {{"x", "-3", "0/5", "5"}, names::Proporzione_impossibile},
        {{"x", "2", "-0", "5"}, names::Proporzione_impossibile},
        {{"0.0", "x", "7", "4"}, names::Proporzione_impossibile},
        {{"1", "2", "0.", "x"}, names::Proporzione_impossibile},
        // A zero is a zero however it is written.
        {{"x", "-0", "3", "4"}, names::Proporzione_impossibile},
        {{"x", "9", "12", "-0"}, names::Proporzione_impossibile},
        {{"x", "2", "3", "0.0"}, names::Proporzione_impossibile},
        {{"x", "2", "3", "0."}, names::Proporzione_impossibile},
        {{"0/5", "2", "3", "x"}, names::Proporzione_impossibile},
        {{"1", "x", "-0.00", "4"}, names::Proporzione_impossibile},
        {{"1", "2", "x", "00"}, names::Proporzione_impossibile},
        // A value without a finite number, even where a zero would be allowed.
        {{"x", "9", "12", "3/0."}, names::Proporzione_impossibile},
        {{"x", "2", "3/0", "4"}, names::Proporzione_impossibile},
        {{"x", "2", "√-4", "4"}, names::Proporzione_impossibile},
        {{"0/0", "x", "3", "4"}, names::Proporzione_impossibile},
        // The missing x is looked for first.
        {{"3/0", "2", "0", "4"}, names::Non_posizionata_x},
        // Two unknowns, the continued board's pair left behind, cannot be solved.
        {{"3", "x", "x", "4"}, names::Proporzione_impossibile},
        {{"x", "2", "3", "x"}, names::Proporzione_impossibile},
    };
    for (const RouteCase& c : cases) {
        session().scene.Scena_indietro_da_risultato = "Menu_Principale";
        ASSERT_TRUE(solve(c.slots)) << describe(c.slots);
        EXPECT_EQ(platform.active_screen_name(), c.outcome) << describe(c.slots);
        EXPECT_EQ(entry_slots(), "|||") << describe(c.slots);
        EXPECT_EQ(session().scene.Scena_indietro_da_risultato,
                  names::Risolutore_proporzioni_classiche)
            << describe(c.slots);
        if (c.outcome != names::Risultato) {
            EXPECT_EQ(describe(record_lines()), describe(Lines{})) << describe(c.slots);
        }
    }
}

TEST_F(ClassicSolverTest, RecordKeepsTheCopiesWithEmptySlotsAsZero) {
    ASSERT_TRUE(solve({"x", "", "2.5", "4"}));
    EXPECT_EQ(platform.active_screen_name(), names::Proporzione_impossibile);
    EXPECT_EQ(session().classic.Proporzione, "x   :   0   =   2.5   :   4");
    EXPECT_EQ(session().classic.Interno_sx_str, "0");
    EXPECT_EQ(session().classic.Esterno_sx, 0.0);
    EXPECT_EQ(session().classic.Interno_dx, 2.5);
    EXPECT_EQ(session().classic.Esterno_dx, 4.0);
    EXPECT_TRUE(session().classic.decimale_totale);
}

// A value that does not read as a number stops the solve at the handler
// boundary: the solver screen stays and the entry slots keep their values.
TEST_F(ClassicSolverTest, UnreadableValueStopsTheSolveAtTheHandlerBoundary) {
    session().scene.Scena_indietro_da_risultato = "Verificatore_proporzioni";
    const std::size_t loads = platform.loads.size() + 1;  // the solver screen's own opening

    EXPECT_FALSE(solve({"x", "9", "12", "1/0/2"}));

    EXPECT_EQ(platform.active_screen_name(), names::Risolutore_proporzioni_classiche);
    EXPECT_EQ(platform.loads.size(), loads);
    EXPECT_EQ(entry_slots(), "x|9|12|1/0/2");
    EXPECT_EQ(session().scene.Scena_indietro_da_risultato, "Verificatore_proporzioni");
    ASSERT_FALSE(platform.log.empty());
    EXPECT_EQ(platform.log.back().level, Orvanti::headless::LogLine::Level::Error);
}

}  // namespace
