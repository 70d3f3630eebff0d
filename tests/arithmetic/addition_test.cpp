/*
 * Checks the texts that Somma and Sottrazione return for whole numbers, decimals, fractions and
 * root terms, then the common denominator step by itself. The sum tests work on strings alone,
 * while the tests of Trova_mcm write two static fields, run the step and read a third. Expected
 * denominators are either literals or the result of a slow search kept here as a reference.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "tests/arithmetic/accesso.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::ParseNumber;
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

struct SumCase {
    std::string first;
    std::string second;
    std::string sum;
    std::string difference;
};

TEST(Addition, AddsAndSubtractsOverTheLeastCommonMultiple) {
    // With 1/2 and 1/3 the common denominator is 6, so 3/6 and 2/6 give 5/6 and 1/6. A root term
    // over a denominator puts one bar under the whole result: 1/4 and (1/6)³√(2) become 3/12 and
    // 2/12, hence "3  +  2 ³√(2)|12". In the last three rows a root as first operand yields an
    // error text, not an exception, unless the two terms cancel.
    const SumCase cases[] = {
        {"1/2", "1/3", "5/6", "1/6"},
        {"2/3", "5/6", "3/2", "- 1/6"},
        {"1/4", "1/6", "5/12", "1/12"},
        {"5", "5", "10", "0"},
        {"3", "-3", "0", "6"},
        {"-3", "3", "0", "- 6"},
        {"1/2", "-1/2", "0", "1"},
        {"2/4", "1/2", "1", "0"},
        {"1/2", "3/-4", "- 1/4", "5/4"},
        {"1.5", "1", "2.5", "0.5"},
        {"1", "1.5", "2.5", "- 0.5"},
        {"0", "0", "0", "0"},
        {"", "", "0", "0"},
        {"1/1.5", "1", "2.5/1.5", "- 0.5/1.5"},
        {"0", "√3", "√3", "- √3"},
        {"2", "√3", "2  +  √3", "2  -  √3"},
        {"-2", "√3", "-2  +  √3", "-2  -  √3"},
        {"1", "-√3", "1  -  √3", "1  +  √3"},
        {"0", "-√3", "- √3", "√3"},
        {"1", "-2√3", "1  -  2 √3", "1  +  2 √3"},
        {"1/2", "√3", "1  +  2 √3|2", "1  -  2 √3|2"},
        {"1", "√3/2", "2  +  √3|2", "2  -  √3|2"},
        {"1/3", "(2/3)√5", "1  +  2 √5|3", "1  -  2 √5|3"},
        {"1/4", "(1/6)³√(2)", "3  +  2 ³√(2)|12", "3  -  2 ³√(2)|12"},
        {"√3", "1", "Errore_somma", "Errore_sottrazione"},
        {"√3", "-√3", "0", "Errore_sottrazione"},
        {"√3", "√3", "Errore_somma", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::Somma(c.first, c.second), c.sum)
            << "\"" << c.first << "\" + \"" << c.second << "\"";
        EXPECT_EQ(M::Sottrazione(c.first, c.second), c.difference)
            << "\"" << c.first << "\" - \"" << c.second << "\"";
    }
}

// The shortcuts compare the texts as written: spaced and unspaced signs differ.
TEST(Addition, ShortcutsCompareTheArgumentTextsExactly) {
    EXPECT_EQ(M::Somma("√3", "-√3"), "0");
    EXPECT_EQ(M::Somma("-√3", "√3"), "0");
    EXPECT_EQ(M::Somma("√3", "- √3"), "Errore_somma");
    EXPECT_EQ(M::Sottrazione("√3", " √3"), "Errore_sottrazione");
    // Equal texts give 0 before anything is read as a number, so even "x" is accepted here, while
    // "x" and "1" fail.
    EXPECT_EQ(M::Sottrazione("x", "x"), "0");
}

// A root term with coefficient 0 adds nothing, so the rational part is the
// whole result.
TEST(Addition, ZeroRootCoefficientLeavesTheRationalPart) {
    EXPECT_EQ(M::Somma("1", "0√3"), "1");
    EXPECT_EQ(M::Somma("1/2", "0√3"), "1/2");
    EXPECT_EQ(M::Sottrazione("0", "0√3"), "0");
    EXPECT_EQ(M::Sottrazione("-3/6", M::Moltiplicazione("0", "√3")), "- 1/2");
}

TEST(Addition, ZeroDenominatorsAndUnreadablePartsFail) {
    // "3/" leaves an empty denominator and "-" a bare sign as numerator; both operations refuse
    // them.
    const std::pair<const char*, const char*> cases[] = {
        {"1/3", "1/0"}, {"1/0", "1/3"}, {"1/0", "√3"}, {"1", "√3/0"},
        {"0/0", "√3"},  {"x", "1"},     {"1", "3/"},   {"1", "-"},
    };
    for (const auto& [a, b] : cases) {
        EXPECT_THROW(M::Somma(a, b), NumberFormatError) << a << " + " << b;
        EXPECT_THROW(M::Sottrazione(a, b), NumberFormatError) << a << " - " << b;
    }
}

double mcm_of(const std::string& d1, const std::string& d2) {
    M::Denominatore1 = d1;
    M::Denominatore2 = d2;
    A::Trova_mcm();
    return M::mcm;
}

// The search as defined: the last c in 1..D1 that divides both.
double candidate_mcm(double d1, double d2) {
    // Starting at 1 covers a D1 below 1 or NaN, for which the loop never runs, and pairs without a
    // larger common divisor: 1.5 and 2 keep their product 3. For 4 and 6 the last hit is 2, and 24
    // / 2 is 12.
    double g = 1;
    for (double c = 1; c <= d1; c += 1) {
        if (std::fmod(d1, c) == 0 && std::fmod(d2, c) == 0) g = c;
    }
    return d1 * d2 / g;
}

bool same(double a, double b) {
    // NaN equals nothing, itself included, and == does not tell 0 from -0, so both need a test of
    // their own.
    if (std::isnan(a) || std::isnan(b)) return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

TEST(CommonDenominator, FindsTheLeastCommonMultiple) {
    EXPECT_EQ(mcm_of("4", "6"), 12);
    EXPECT_EQ(mcm_of("2", "1"), 2);
    EXPECT_EQ(mcm_of("2", "-4"), -4);
    EXPECT_EQ(mcm_of("1.5", "2"), 3);
    EXPECT_EQ(mcm_of("999999999999989", "999999999999947"), 999999999999989.0 * 999999999999947.0);
    EXPECT_EQ(mcm_of("600000000000000", "400000000000000"), 1200000000000000);
}

TEST(CommonDenominator, MatchesTheCandidateSearchForEveryKindOfDenominator) {
    // Infinity is missing from the first operands because candidate_mcm would count without end;
    // with -Infinity its loop stops before the first round.
    const char* firsts[] = {"NaN", "-Infinity", "-6", "-1", "-0", "0",  "0.5", "1",  "1.5",
                            "2",   "3",         "4",  "6",  "12", "35", "36",  "97", "7.5"};
    const char* seconds[] = {"NaN", "Infinity", "-Infinity", "-12", "-6", "-1",  "-0",
                             "0",   "0.5",      "1",         "1.5", "2",  "3",   "4",
                             "6",   "12",       "35",        "36",  "97", "7.5", "1E+300"};
    for (const char* d1 : firsts) {
        for (const char* d2 : seconds) {
            const double expected = candidate_mcm(ParseNumber(d1), ParseNumber(d2));
            const double got = mcm_of(d1, d2);
            EXPECT_TRUE(same(got, expected))
                << "D1 " << d1 << ", D2 " << d2 << ": " << got << " instead of " << expected;
        }
    }
}

// The search over 1..D1 never ends on an infinite D1; no whole c divides an
// infinity, so the divisor stays 1.
TEST(CommonDenominator, InfiniteFirstDenominatorKeepsThePlainProduct) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(mcm_of("Infinity", "4"), inf);
    EXPECT_EQ(mcm_of("Infinity", "-4"), -inf);
    EXPECT_TRUE(std::isnan(mcm_of("Infinity", "0")));
    // The product overflows before it is divided, so the result is infinite although both numbers
    // are equal.
    EXPECT_EQ(mcm_of("1E+308", "1E+308"), inf);
}

}  // namespace
