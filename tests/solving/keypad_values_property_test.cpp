// Whatever a student can type, every tap on CALCOLA ends on an outcome screen
// and every tap on VERIFICA writes a verdict, with no error leaving the handler.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>
#include <string_view>

#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/text/utf8.hpp"
#include "tests/solving/solve_fixture.hpp"
#include "tests/support/keypad_shape.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::headless::LogLine;
using Values = std::array<std::string, 4>;  // a, b, c, d

// One part: a few digits, zeros much more often than the others so that
// zeros written in every way ("0", "00.0", "0.") come up, perhaps a ".".
std::string random_part(std::mt19937& rng) {
    std::string part;
    const unsigned length = 1 + rng() % 5U;
    for (unsigned i = 0; i < length; ++i) {
        const unsigned roll = rng() % 16U;
        part += roll < 6U ? '0' : roll < 8U ? '.' : static_cast<char>('1' + roll % 9U);
    }
    return part;
}

// A value the keypad can store: random pieces of its grammar, kept only when
// the keypad grammar oracle accepts them as a complete display that the
// length limit lets through.
std::string random_keypad_value(std::mt19937& rng) {
    for (;;) {
        std::string v;
        if (rng() % 4U == 0) v += "-";
        if (rng() % 5U == 0) v += "√";
        v += random_part(rng);
        if (rng() % 3U == 0) v += "/" + random_part(rng);
        if (Orvanti::testing::keypad_shape_fault(v).empty() &&
            Orvanti::testing::keypad_value_complete(v) && Orvanti::text::code_point_count(v) <= 15)
            return v;
    }
}

// Values in every slot, now and then one left empty.
Values random_values(std::mt19937& rng) {
    Values v;
    for (std::string& s : v) s = rng() % 8U == 0 ? "" : random_keypad_value(rng);
    return v;
}

std::string describe(const Values& v) {
    return v[0] + " : " + v[1] + " = " + v[2] + " : " + v[3];
}

class KeypadValuesPropertyTest : public Orvanti::testing::SolveTest {
  protected:
    void SetUp() override { platform.log.clear(); }

    // Fills the slots, taps the control and reports what went wrong, if anything.
    std::string tap_with(std::string_view screen, const Values& v, std::string_view control) {
        platform.start(screen);
        session().entry.set_entry_slots(v[0], v[1], v[2], v[3]);
        const bool ran = platform.tap(control).ok();
        for (const LogLine& line : platform.log)
            if (line.level == LogLine::Level::Error) return "handler error: " + line.text;
        return ran ? "" : "the tap failed";
    }

    // After a solve with the x placed: an outcome screen, and a result, if
    // any, that is a number.
    template <class Solver>
    std::string solve_fault() {
        const std::string shown = platform.active_screen_name();
        if (shown == names::Proporzione_impossibile) return "";
        if (shown != names::Risultato) return "ended on " + shown;
        const std::string& decimal = Solver::record_in(session()).Risultato_x1_decimale;
        if (Orvanti::text::contains(decimal, "Infinity") || Orvanti::text::contains(decimal, "NaN"))
            return "result " + decimal;
        return "";
    }

    std::mt19937 rng{20240917U};
};

constexpr int rounds = 10000;

TEST_F(KeypadValuesPropertyTest, ClassicSolveEndsOnAnOutcomeScreen) {
    for (int i = 0; i < rounds; ++i) {
        Values v = random_values(rng);
        v[rng() % 4U] = "x";
        std::string fault = tap_with(names::Risolutore_proporzioni_classiche, v, "calcola");
        if (fault.empty()) fault = solve_fault<Orvanti::solving::Risolvi_proporzioni>();
        ASSERT_EQ(fault, "") << describe(v);
    }
}

TEST_F(KeypadValuesPropertyTest, ContinuedSolveEndsOnAnOutcomeScreen) {
    for (int i = 0; i < rounds; ++i) {
        Values v = random_values(rng);
        if (rng() % 2U == 0) {
            v[1] = v[2] = "x";  // a : x = x : d
        } else {
            v[0] = v[3] = "x";  // x : b = c : x
        }
        std::string fault = tap_with(names::Risolutore_proporzioni_continue, v, "calcola");
        if (fault.empty()) fault = solve_fault<Orvanti::solving::Risolvi_proporzioni_continue>();
        ASSERT_EQ(fault, "") << describe(v);
    }
}

TEST_F(KeypadValuesPropertyTest, VerificationWritesAVerdict) {
    const std::array<std::string, 3> verdicts = {"La proporzione è corretta  ✓",
                                                 "La proporzione è errata  X",
                                                 "La proporzione è impossibile"};
    for (int i = 0; i < rounds; ++i) {
        const Values v = random_values(rng);
        ASSERT_EQ(tap_with(names::Verificatore_proporzioni, v, "verifica"), "") << describe(v);
        const std::string label = platform.label_text("Risultato");
        bool verdict = false;
        for (const std::string& text : verdicts) verdict = verdict || label.ends_with(text);
        ASSERT_TRUE(verdict) << describe(v) << "\n" << label;
    }
}

}  // namespace
