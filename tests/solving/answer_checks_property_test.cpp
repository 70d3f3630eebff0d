// A solved x must pass the app's own check: on random boards, every solve
// that reaches the result, with its x written back into its slot or slots,
// is judged correct by the verifier.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/solving/verifica_proporzioni.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

namespace names = Orvanti::navigation::screen_names;
using Orvanti::solving::Solution;
using Orvanti::solving::Verdict;
using Orvanti::solving::Verifica_proporzioni;
using Values = std::array<std::string, 4>;  // a, b, c, d

std::string whole(std::mt19937& rng, unsigned below) {
    return std::to_string(1 + rng() % below);
}

// Values as the keypad writes them: zeros in their spellings, whole numbers,
// fractions, decimals and roots, any of them negative; now and then an empty
// slot, which reads as zero.
std::string random_value(std::mt19937& rng) {
    static constexpr std::array<const char*, 6> zeros = {"0", "-0", "0.0", "0/7", "00", ""};
    std::string v;
    switch (rng() % 6U) {
        case 0:
            return zeros[rng() % zeros.size()];
        case 1:
            v = whole(rng, 60);
            break;
        case 2:
            v = whole(rng, 40) + "/" + whole(rng, 40);
            break;
        case 3:
            v = std::to_string(rng() % 20U) + "." + whole(rng, 99);
            break;
        case 4:
            v = "√" + whole(rng, 50);
            break;
        default:
            v = "√" + whole(rng, 30) + "/" + whole(rng, 9);
            break;
    }
    return rng() % 4U == 0 ? "-" + v : v;
}

std::string describe(const Values& v) {
    return v[0] + " : " + v[1] + " = " + v[2] + " : " + v[3];
}

// The x as a value to write back: the exact term where the verifier can read
// it, else the decimal with all its digits. An exact root over a fraction
// ("√(1/6)") is one the decimal conversion does not read.
std::string written_back(const Solution& x) {
    using Orvanti::Operazioni::Operazioni_matematiche;
    if (!x.exact.empty()) {
        try {
            Operazioni_matematiche::Creo_decimale_da_stringa(x.exact);
            return x.exact;
        } catch (const Orvanti::Operazioni::NumberFormatError&) {
        }
    }
    return x.decimal ? Orvanti::Operazioni::FormatNumber(*x.decimal) : std::string();
}

class AnswerChecksPropertyTest : public Orvanti::testing::SolveTest {
  protected:
    // Solves `v` on `screen`; on a result, writes x back where the x stood,
    // checks it and says what the verifier objected to, if anything.
    template <class Solver>
    std::string check_of_answer(std::string_view screen, const Values& v) {
        if (!enter_and_tap(screen, {v[0].c_str(), v[1].c_str(), v[2].c_str(), v[3].c_str()},
                           "calcola"))
            return "the solve failed";
        if (platform.active_screen_name() != names::Risultato) return "";
        ++results;
        const std::string x = written_back(Solver::record_in(session()).solved_x);
        if (x.empty())
            return "a result without an x: " + Solver::record_in(session()).Risultato_x1_decimale;
        Values checked = v;
        for (std::string& s : checked)
            if (s == "x") s = x;
        if (!enter_and_tap(
                names::Verificatore_proporzioni,
                {checked[0].c_str(), checked[1].c_str(), checked[2].c_str(), checked[3].c_str()},
                "verifica"))
            return "the check of " + x + " failed";
        if (session().verifier.verdict == Verdict::correct) return "";
        if (on_a_rounding_tie()) {
            ++ties;
            return "";
        }
        return "x = " + x + " (" + Solver::record_in(session()).x1_centrale + " | " +
               Solver::record_in(session()).Risultato_x1_decimale +
               ") checked as: " + platform.label_text("Risultato");
    }

    // The check rounds each of its two ratios to six places on its own. Where
    // the exact ratio stands on a half of the sixth place (c : d = 3/128 is
    // 0.0234375), the floating-point error of the other ratio decides which
    // way it rounds, and equal ratios can compare unequal.
    bool on_a_rounding_tie() {
        const auto tie = [](double ratio) {
            const double scaled = std::fabs(ratio) * 1e6;
            return std::fabs(scaled - std::floor(scaled) - 0.5) < 1e-6;
        };
        const Orvanti::solving::VerifierRecord& v = session().verifier;
        return tie(v.Esterno_sx / v.Interno_sx) || tie(v.Interno_dx / v.Esterno_dx);
    }

    std::mt19937 rng{20250315U};
    int results = 0;
    int ties = 0;
};

constexpr int rounds = 20000;

TEST_F(AnswerChecksPropertyTest, ClassicAnswersPassTheCheck) {
    for (int i = 0; i < rounds; ++i) {
        Values v;
        for (std::string& s : v) s = random_value(rng);
        v[i % 4] = "x";
        const std::string fault = check_of_answer<Orvanti::solving::Risolvi_proporzioni>(
            names::Risolutore_proporzioni_classiche, v);
        ASSERT_EQ(fault, "") << describe(v);
    }
    // The boards are not mostly refused, and the ties left out stay rare.
    EXPECT_GT(results, rounds / 4);
    EXPECT_LT(ties, results / 1000);
}

TEST_F(AnswerChecksPropertyTest, ContinuedAnswersPassTheCheck) {
    for (int i = 0; i < rounds; ++i) {
        Values v;
        for (std::string& s : v) s = random_value(rng);
        if (i % 2 == 0) {
            v[1] = v[2] = "x";  // a : x = x : d
        } else {
            v[0] = v[3] = "x";  // x : b = c : x
        }
        const std::string fault = check_of_answer<Orvanti::solving::Risolvi_proporzioni_continue>(
            names::Risolutore_proporzioni_continue, v);
        ASSERT_EQ(fault, "") << describe(v);
    }
    EXPECT_GT(results, rounds / 8);
    EXPECT_LT(ties, results / 1000);
}

}  // namespace
