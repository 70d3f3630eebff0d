#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "tests/arithmetic/accesso.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Same double, a NaN matching any NaN and -0 told apart from 0.
bool same(double a, double b) {
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

// The candidate search as it is defined: every c from 2 up to the larger
// magnitude, tried again after each division. Terminates only for finite pairs.
std::pair<double, double> candidate_loop(double a, double b) {
    // c moves on only after a miss, so repeated factors are all taken out. For 12 and 18, c = 2
    // gives 6 and 9, c = 3 gives 2 and 3, and the limit has shrunk from 18 to 3, which ends the
    // search after one more miss. A NaN is never divisible, so such a pair comes back unchanged.
    double limit = std::max(std::fabs(a), std::fabs(b));
    for (double c = 2; c <= limit;) {
        if (std::fmod(a, c) == 0 && std::fmod(b, c) == 0) {
            a /= c;
            b /= c;
            limit /= c;
        } else {
            c += 1;
        }
    }
    return {a, b};
}

// Overwrites the shared Vettore, so whatever pair a test kept there before the call is lost.
std::pair<double, double> reduce_pair(double a, double b) {
    M::Vettore = {a, b};
    A::RiduciMinimiTermini_2_valori();
    return {M::Vettore[0], M::Vettore[1]};
}

TEST(PairReduction, MatchesTheCandidateSearchOnSmallPairs) {
    const double values[] = {0,  -0.0, 1,  -1,  2,  3,   4,   6,    8,   9,    12,   18,  35,  36,
                             49, 64,   97, 120, -6, -12, -97, -120, 1.5, -2.5, 0.25, 7.5, kNaN};
    for (double a : values) {
        for (double b : values) {
            const auto expected = candidate_loop(a, b);
            const auto got = reduce_pair(a, b);
            EXPECT_TRUE(same(got.first, expected.first) && same(got.second, expected.second))
                << "pair (" << a << ", " << b << ") gave (" << got.first << ", " << got.second
                << "), the search gives (" << expected.first << ", " << expected.second << ")";
        }
    }
}

TEST(PairReduction, LeavesInfinitiesAndFractionsOfAnySizeAsTheyAre) {
    // Each pair is its own expected result. No whole number from 2 up divides 0.5, so 1e300 and
    // 0.5 must stay, and the answer has to come without counting up to 1e300.
    const std::pair<double, double> cases[] = {
        {kInf, 4},    {4, -kInf},   {kInf, kInf}, {-kInf, 0},
        {kNaN, kInf}, {1e300, 0.5}, {0.5, 1e300}, {1.7976931348623157e308, 2.5},
    };
    for (const auto& [a, b] : cases) {
        const auto got = reduce_pair(a, b);
        EXPECT_TRUE(same(got.first, a) && same(got.second, b)) << "pair (" << a << ", " << b << ")";
    }
}

using u128 = unsigned __int128;

u128 gcd128(u128 a, u128 b) {
    // For 12 and 18 the pairs run (18, 12), (12, 6), (6, 0), which gives 6; the first round only
    // swaps a smaller a into second place.
    while (b != 0) {
        const u128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// One much larger than the other: a value over a small denominator, over
// its own factor, over 1, and two powers of two far apart.
TEST(PairReduction, PairsFarApartInSize) {
    const std::pair<double, double> cases[] = {
        {999999999999989.0 * 3, 3}, {999999999999989.0 * 7, 21},
        {9007199254740991.0, 1},    {-99999999999967700000000001431.0, 999999999999989},
        {std::ldexp(3.0, 60), 9},   {std::ldexp(1.0, 90), std::ldexp(1.0, 3)},
        {1e29, 100000000000000},    {6103515625.0 * 999983, 6103515625.0},
    };
    for (const auto& [a, b] : cases) {
        const u128 ia = static_cast<u128>(std::fabs(a));
        const u128 ib = static_cast<u128>(b);
        const u128 common = gcd128(ia, ib);
        const auto got = reduce_pair(a, b);
        EXPECT_EQ(got.first, std::copysign(static_cast<double>(ia / common), a)) << a << " " << b;
        EXPECT_EQ(got.second, static_cast<double>(ib / common)) << a << " " << b;
    }
}

// Whole doubles up to about 10^30 with shared factors, checked against
// 128-bit integer arithmetic.
TEST(PairReduction, DividesLargeWholePairsByTheirGreatestCommonDivisor) {
    std::mt19937_64 rng(7);
    // The bounds keep every value exact: a product of at most 2^20 * 2^32 = 2^52 fits a double
    // without rounding, and a shift of up to 47 changes only the exponent. The largest value,
    // 2^99, still fits in 128 bits.
    std::uniform_int_distribution<std::uint64_t> small(1, std::uint64_t{1} << 20);
    std::uniform_int_distribution<std::uint64_t> cofactor(1, std::uint64_t{1} << 32);
    std::uniform_int_distribution<int> shift(0, 47);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t g = small(rng);
        const double a = std::ldexp(static_cast<double>(g * cofactor(rng)), shift(rng));
        const double b = std::ldexp(static_cast<double>(g * cofactor(rng)), shift(rng));
        const u128 ia = static_cast<u128>(a);
        const u128 ib = static_cast<u128>(b);
        const u128 common = gcd128(ia, ib);
        // Every third sample has a negative first number; the divisor is taken from the
        // magnitudes, and the reduction must keep the sign.
        const double sign_a = (i % 3 == 0) ? -1 : 1;
        const auto got = reduce_pair(sign_a * a, b);
        // Dividing by a common divisor adds no significant bits, so the quotient converts back
        // exactly and may be compared for equality.
        EXPECT_EQ(got.first, sign_a * static_cast<double>(ia / common)) << a << " " << b;
        EXPECT_EQ(got.second, static_cast<double>(ib / common)) << a << " " << b;
    }
}

struct Case {
    std::string input;
    std::string expected;
};

TEST(Reduction, WritesLowestTermsWithThePositiveDenominator) {
    // Blanks are dropped before reading, so "1 2/ 3 0" is 12/30 and gives 2/5. 1E+29 over 10^14
    // does not come down to 1E+15: the double nearest to 1E+29 shares only 2^14 = 16384 with
    // 10^14, which leaves 6103515625 below the bar.
    const Case cases[] = {
        {"12/6", "2"},
        {"6/4", "3/2"},
        {"-6/4", "- 3/2"},
        {"6/-4", "- 3/2"},
        {"-6/-4", "3/2"},
        {"0/5", "0"},
        {"-0/5", "0"},
        {"0/-5", "0"},
        {"2/2", "1"},
        {"7", "7"},
        {"- 8", "- 8"},
        {"-123456/4", "- 30864"},
        {"4.5/1", "4.5"},
        {"1/1.5", "1/1.5"},
        {"1.5/3", "1.5/3"},
        {"1 2/ 3 0", "2/5"},
        {"3/", "3"},
        {"1E+29/100000000000000", "6.103515625E+24/6103515625"},
        {"-1E-05/1", "- 1E- 05"},
        {"Infinity/4", "Infinity/4"},
        {"-Infinity/-4", "Infinity/4"},
        {"NaN/2", "NaN/2"},
        {"5/Infinity", "5/Infinity"},
        {"1E+308/1E+308", "1"},
        {"1E+308/3", "1E+308/3"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(A::RiduciMinimiTerminiFrazione(c.input), c.expected)
            << "input \"" << c.input << "\"";
    }
}

// The operations reduce a pair of numbers without writing it out as "n/d"
// first; what comes out, the pair left behind and a failure are the same as
// for that text.
TEST(Reduction, OfAPairIsTheReductionOfItsWrittenText) {
    std::mt19937_64 rng(20270103);
    std::uniform_int_distribution<std::int64_t> whole(-2'000'000, 2'000'000);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<double> values = {0,
                                  -0.0,
                                  1,
                                  -1,
                                  7,
                                  1e15,
                                  -1e15,
                                  999999999999999,
                                  1e16,
                                  1e29,
                                  1e308,
                                  0.5,
                                  1e-7,
                                  kInf,
                                  -kInf,
                                  kNaN,
                                  9007199254740993.0,
                                  -99999999999967700000000001431.0};
    for (int i = 0; i < 60; ++i) {
        values.push_back(static_cast<double>(whole(rng)) * (i % 3 == 0 ? 1e12 : 1.0));
        values.push_back(unit(rng) * std::pow(10.0, i % 20));
    }
    for (const double n : values) {
        for (const double d : values) {
            const std::string text =
                Orvanti::Operazioni::FormatNumber(n) + "/" + Orvanti::Operazioni::FormatNumber(d);
            std::string expected;
            std::string expected_error;
            try {
                expected = A::RiduciMinimiTerminiFrazione(text);
            } catch (const NumberFormatError& e) {
                expected_error = e.what();
            }
            // A reduction leaves its own pair behind; a failure, the pair it found.
            const auto expected_pair = M::Vettore;
            if (expected_error.empty()) M::Vettore = {0.25, 0.75};
            try {
                EXPECT_EQ(A::Riduci_frazione_di(n, d), expected) << text;
                EXPECT_TRUE(expected_error.empty()) << text;
            } catch (const NumberFormatError& e) {
                EXPECT_EQ(e.what(), expected_error) << text;
            }
            EXPECT_TRUE(same(M::Vettore[0], expected_pair[0]) &&
                        same(M::Vettore[1], expected_pair[1]))
                << text;
        }
    }
}

TEST(Reduction, ZeroOrUnreadableDenominatorFailsAndKeepsThePair) {
    for (const char* input : {"5/0", "5/-0", "3/NaN", "0/0", "x/2", "2/x", "√5/2", "3/4/5"}) {
        // 11 and 13 are markers: finding them afterwards shows that the failure came before the
        // new pair was stored.
        M::Vettore = {11, 13};
        EXPECT_THROW(A::RiduciMinimiTerminiFrazione(input), NumberFormatError) << input;
        EXPECT_EQ(M::Vettore[0], 11) << input;
        EXPECT_EQ(M::Vettore[1], 13) << input;
    }
}

struct BinaryCase {
    std::string first;
    std::string second;
    std::string expected;
};

TEST(Multiplication, MultipliesTermsExactly) {
    // 3/4 times 2/5 is 6/20, written 3/10. Before a root, a coefficient of 1 is left out, -1
    // becomes "- " and a fraction gets brackets. Only the second operand may hold a root;
    // otherwise an error text is returned, and "√5" with "x" shows that this is decided before "x"
    // is read as a number.
    const BinaryCase cases[] = {
        {"3", "4", "12"},
        {"-2", "3", "- 6"},
        {"3/4", "2/5", "3/10"},
        {"-3/4", "-4", "3"},
        {"0", "5", "0"},
        {"1.5", "3", "4.5"},
        {"", "5", "0"},
        {"3", "√5", "3√5"},
        {"1", "√5", "√5"},
        {"-1", "√5", "- √5"},
        {"-2", "√5", "- 2√5"},
        {"2/3", "√5", "(2/3)√5"},
        {"-2/3", "√5", "(- 2/3)√5"},
        {"0", "√5", "0√5"},
        {"3", "√5/2", "(3/2)√5"},
        {"2", "(2)√(3)", "4√(3)"},
        {"1/2", "2√3", "√3"},
        {"√5", "3", "Errore_moltiplicazione"},
        {"√2", "√3", "Errore_moltiplicazione"},
        {"√5", "x", "Errore_moltiplicazione"},
        {"123456789", "987654321", "1.21932631112635E+17"},
        {"999999999999999", "999999999999999", "9.99999999999998E+29"},
        {"1E+200", "1E+200", "Infinity"},
        {"Infinity", "0", "NaN"},
        {"Infinity", "√2", "Infinity√2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::Moltiplicazione(c.first, c.second), c.expected)
            << "\"" << c.first << "\" times \"" << c.second << "\"";
    }
}

TEST(Division, DividesTermsExactly) {
    // The rule for roots is the reverse of the one for products: only the first operand may hold
    // one. √5/2 by 3 has the coefficient 1/2 * 1/3, hence (1/6)√5.
    const BinaryCase cases[] = {
        {"12", "6", "2"},
        {"6", "4", "3/2"},
        {"- 6", "4", "- 3/2"},
        {"6", "-4", "- 3/2"},
        {"3", "1/2", "6"},
        {"0", "3", "0"},
        {"1", "1.5", "1/1.5"},
        {"√5", "3", "(1/3)√5"},
        {"√5", "-1", "- √5"},
        {"2√5", "2", "√5"},
        {"√5/2", "3", "(1/6)√5"},
        {"-√5", "2/3", "(- 3/2)√5"},
        {"(2)√(3)", "4", "(1/2)√(3)"},
        {"5", "3/0", "0"},
        {"3", "√5", "Errore_divisione"},
        {"√2", "√3", "Errore_divisione"},
        {"1E+29", "1E+14", "6.103515625E+24/6103515625"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::Divisione(c.first, c.second), c.expected)
            << "\"" << c.first << "\" divided by \"" << c.second << "\"";
    }
}

TEST(MultiplicationDivision, ZeroDenominatorsAndUnreadablePartsFail) {
    const std::pair<const char*, const char*> products[] = {
        {"5/0", "2"}, {"2", "5/0"}, {"5/0", "√5"}, {"x", "2"}, {"3/", "2"}, {"-", "2"}};
    for (const auto& [a, b] : products) {
        EXPECT_THROW(M::Moltiplicazione(a, b), NumberFormatError) << a << " times " << b;
    }
    // What matters is the denominator after multiplying crosswise: 5 by 0/5 gives 25 over 0 and
    // 5/0 by 3 gives 5 over 0, so both throw, while 5 by 3/0 gives 0 over 3 and appears among the
    // results above.
    const std::pair<const char*, const char*> quotients[] = {
        {"5", "0"},   {"5", "-0"},    {"5", "0/5"}, {"√5", "0"},
        {"5/0", "3"}, {"5/0", "3/0"}, {"x", "2"}};
    for (const auto& [a, b] : quotients) {
        EXPECT_THROW(M::Divisione(a, b), NumberFormatError) << a << " divided by " << b;
    }
}

struct ProportionCase {
    std::string p;
    std::string q;
    std::string r;
    std::string expected;
};

TEST(MultiplicationDivision, ClassicSolverCompositionGivesTheUnknown) {
    const ProportionCase cases[] = {
        {"3", "4", "6", "2"},      {"2", "3", "4", "3/2"},   {"-2", "3", "4", "- 3/2"},
        {"2", "3", "-4", "- 3/2"}, {"-2", "-3", "4", "3/2"}, {"3/4", "8", "1/2", "12"},
        {"0", "5", "3", "0"},
    };
    for (const auto& c : cases) {
        // The product goes in as written, so Divisione must read the spaced sign: -2 times 3 is "-
        // 6", and by 4 that gives "- 3/2". With 3/4, 8 and 1/2 the product is 6 and the result 12.
        EXPECT_EQ(M::Divisione(M::Moltiplicazione(c.p, c.q), c.r), c.expected)
            << c.p << " x " << c.q << " / " << c.r;
    }
    EXPECT_THROW(M::Divisione(M::Moltiplicazione("5", "6"), "0"), NumberFormatError);
    EXPECT_THROW(M::Divisione(M::Moltiplicazione("5", "6"), "-0"), NumberFormatError);
}

// What an operation gives: its text, or the message it fails with, and the
// pair it leaves behind.
struct Outcome {
    std::string text;
    std::string failure;
    std::array<double, 2> pair;
};

template <class Operation>
Outcome outcome_of(Operation operation) {
    Outcome o;
    M::Vettore = {0.25, 0.75};
    try {
        o.text = operation();
    } catch (const NumberFormatError& e) {
        o.failure = e.what();
    }
    o.pair = M::Vettore;
    return o;
}

// The solver's product over a divisor in one step is the two operations
// one after the other, for every kind of value a board or a hostile caller
// can give: the same text, the same failure, the same pair left behind.
TEST(MultiplicationDivision, ProductOverADivisorIsTheTwoOperations) {
    const std::vector<std::string> values = {"12",
                                             "-3",
                                             "0",
                                             "-0",
                                             "7/4",
                                             "-6/-4",
                                             "2.5",
                                             "1/3",
                                             "999999999999947",
                                             "-99999999999973",
                                             "9999991/9999973",
                                             "1E+29",
                                             "1e-300",
                                             "1e300",
                                             "NaN",
                                             "Infinity",
                                             "-Infinity/3",
                                             "3/0",
                                             "0/0",
                                             "",
                                             "x",
                                             "√5",
                                             "2√3",
                                             "(2/3)√5",
                                             "√(2/3)",
                                             "- 4",
                                             "+5",
                                             "1,000",
                                             "1 2/ 3 0",
                                             "5/"};
    for (const std::string& a : values) {
        for (const std::string& b : values) {
            for (const std::string& c : values) {
                const Outcome apart =
                    outcome_of([&] { return M::Divisione(M::Moltiplicazione(a, b), c); });
                const Outcome fused = outcome_of([&] { return M::Prodotto_diviso(a, b, c); });
                const std::string where = a + " x " + b + " / " + c;
                EXPECT_EQ(fused.text, apart.text) << where;
                EXPECT_EQ(fused.failure, apart.failure) << where;
                EXPECT_TRUE(same(fused.pair[0], apart.pair[0]) &&
                            same(fused.pair[1], apart.pair[1]))
                    << where;
            }
        }
    }
}

}  // namespace
