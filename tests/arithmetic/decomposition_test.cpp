/*
 * Checks how Sistema_valori cuts the text of a term into numerator, denominator and root, and how
 * Creo_decimale_da_stringa turns a term into a double. Sistema_valori returns nothing: its results
 * are static fields, those ending in 1 for the first operand and in 2 for the second, and the next
 * call overwrites them. One table of terms serves both operand positions.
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
using A = Orvanti::Operazioni::Operazioni_matematiche_accesso;

// The parts are compared as text and need not be numbers, so "x" is a valid numerator here.
// has_root stands apart from root because a root sign can be found while the root part stays
// empty, as in "2|3√5".
struct DecompositionCase {
    std::string term;
    std::string numerator;
    std::string denominator;
    std::string root;
    bool has_root;
};

void expect_first(const DecompositionCase& c) {
    EXPECT_EQ(M::Numeratore1, c.numerator) << "term \"" << c.term << "\"";
    EXPECT_EQ(M::Denominatore1, c.denominator) << "term \"" << c.term << "\"";
    EXPECT_EQ(M::Radice_interna1, c.root) << "term \"" << c.term << "\"";
    EXPECT_EQ(M::Radice1, c.has_root) << "term \"" << c.term << "\"";
}

// In "(- 3/4)√5" the brackets and the blank go, leaving -3, 4 and √5; a root without a coefficient
// gets the numerator 1 or -1. Dropping blanks and "+" also joins digits: "1  +  2 √3|2" gives the
// numerator "12".
const DecompositionCase kCases[] = {
    {"12", "12", "1", "", false},
    {"", "0", "1", "", false},
    {"-3/4", "-3", "4", "", false},
    {"- 3/4", "-3", "4", "", false},
    {"+5", "5", "1", "", false},
    {"-3.5/2", "-3.5", "2", "", false},
    {"√5", "1", "1", "√5", true},
    {"-√5", "-1", "1", "√5", true},
    {"√5/3", "1", "3", "√5", true},
    {"-√2.5/3.5", "-1", "3.5", "√2.5", true},
    {"3√5", "3", "1", "√5", true},
    {"(- 3/4)√5", "-3", "4", "√5", true},
    {"(2)√(3)", "2", "1", "√(3)", true},
    {"√(2/3)", "1", "1", "√(2/3)", true},
    {"(2)³√(2)", "2", "1", "³√(2)", true},
    {"- ³√(2)", "-1", "1", "³√(2)", true},
    {"⁴√(8)", "1", "1", "⁴√(8)", true},
    {"²√7", "1", "1", "²√7", true},
    {"-", "-", "1", "", false},
    {"x", "x", "1", "", false},
    {"2√3|5", "2", "5", "√3", true},
    {"1  +  2 √3|2", "12", "2", "√3", true},
    // Only a "/" after the last ")" becomes the whole-denominator bar.
    {"(3/4)√5", "3", "4", "√5", true},
    {"√(5)/3", "1", "3", "√(5)", true},
    {"3/4√5", "3", "4", "√5", true},
    {"√5/3/2", "1", "2", "√5/3", true},
    // The last character before the root sign moves, whatever it is.
    {"³2√5", "³", "1", "2√5", true},
    {"√", "1", "1", "√", true},
    {"-√", "-1", "1", "√", true},
    {"3/", "3", "", "", false},
    {"|5", "|5", "1", "", false},
    // A bar before every root sign leaves nothing to cut as the root part.
    {"2|3√5", "2", "3√5", "", true},
    {"2|3/4|5√7", "2", "5√7", "", true},
};

TEST(Decomposition, SplitsEachOperandIntoNumeratorDenominatorAndRoot) {
    for (const auto& c : kCases) {
        A::Sistema_valori(c.term, "");
        expect_first(c);
        // Radice covers both operands; the empty second one has no root, so it must equal the
        // first one's flag.
        EXPECT_EQ(M::Radice, c.has_root) << "term \"" << c.term << "\"";
    }
}

TEST(Decomposition, SecondOperandFillsTheSecondFields) {
    for (const auto& c : kCases) {
        A::Sistema_valori("7", c.term);
        EXPECT_EQ(M::Numeratore1, "7");
        EXPECT_EQ(M::Numeratore2, c.numerator) << "term \"" << c.term << "\"";
        EXPECT_EQ(M::Denominatore2, c.denominator) << "term \"" << c.term << "\"";
        EXPECT_EQ(M::Radice_interna2, c.root) << "term \"" << c.term << "\"";
        EXPECT_EQ(M::Radice2, c.has_root) << "term \"" << c.term << "\"";
        EXPECT_FALSE(M::Radice1);
        EXPECT_EQ(M::Radice, c.has_root) << "term \"" << c.term << "\"";
    }
}

TEST(Decomposition, StartsFromAClearedRecordAndLeavesTheReductionPairAlone) {
    M::Vettore = {6, 4};
    M::mcm = 12;
    // Leaves roots in both operands' fields, which the next call has to clear.
    A::Sistema_valori("√2", "√3");
    A::Sistema_valori("", "");
    EXPECT_FALSE(M::Radice || M::Radice1 || M::Radice2);
    EXPECT_EQ(M::Radice_interna1, "");
    EXPECT_EQ(M::Radice_interna2, "");
    EXPECT_EQ(M::Vettore[0], 6);
    EXPECT_EQ(M::Vettore[1], 4);
    EXPECT_EQ(M::mcm, 12);
    // The empty operands had just been given the numerator "0" and the denominator "1", so empty
    // texts show that this step clears the fields and fills in no defaults.
    A::Sistema_bool();
    EXPECT_EQ(M::Numeratore1, "");
    EXPECT_EQ(M::Denominatore2, "");
}

TEST(Decomposition, InvalidUtf8AndHugeTermsStillDecompose) {
    // The first operand holds only the first two of the three bytes of "√", so it must not count
    // as a root.
    A::Sistema_valori("\xE2\x88", "\x80\x80√\xFF");
    EXPECT_EQ(M::Numeratore1, "\xE2\x88");
    EXPECT_FALSE(M::Radice1);
    EXPECT_EQ(M::Radice_interna2, "√\xFF");
    EXPECT_EQ(M::Numeratore2, "\x80\x80");
    // A mark followed by stray continuation bytes moves as one character.
    A::Sistema_valori("2³\x80√5", "");
    EXPECT_EQ(M::Numeratore1, "2");
    EXPECT_EQ(M::Radice_interna1, "³\x80√5");

    std::string many_roots;
    for (int i = 0; i < 3000; ++i) many_roots += "(³√";
    A::Sistema_valori(many_roots, std::string(5000, '/'));
    EXPECT_TRUE(M::Radice1);
    EXPECT_EQ(M::Numeratore1, "1");
    EXPECT_EQ(M::Denominatore2, std::string(4999, '/'));
}

struct DecimalCase {
    std::string term;
    double expected;
};

TEST(Decomposition, ConvertsTermsToDoubles) {
    // The results are compared exactly, so each expected value follows one order of rounding: (1.0
    // / 3) * sqrt(2) may differ in the last bit from sqrt(2) / 3.
    const DecimalCase cases[] = {
        {"3", 3},
        {"-3.5/2", -1.75},
        {"√2/3", (1.0 / 3) * std::sqrt(2.0)},
        {"-√5", -std::sqrt(5.0)},
        {"(2)√(3)", 2 * std::sqrt(3.0)},
        {"√0.5", std::sqrt(0.5)},
        {"(- 3/4)√5", (-3.0 / 4) * std::sqrt(5.0)},
        {"2√3|5", (2.0 / 5) * std::sqrt(3.0)},
        {"3/0.0", std::numeric_limits<double>::infinity()},
        {"-3/0", -std::numeric_limits<double>::infinity()},
        {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(M::Creo_decimale_da_stringa(c.term), c.expected) << "term \"" << c.term << "\"";
    }
    EXPECT_DOUBLE_EQ(M::Creo_decimale_da_stringa("√2/3"), 0.4714045207910317);
    EXPECT_TRUE(std::isnan(M::Creo_decimale_da_stringa("√-4")));
    // A zero denominator is no error in this conversion: 3/0.0 gives infinity and 0/0 gives NaN,
    // where Somma throws for 0/0.
    EXPECT_TRUE(std::isnan(M::Creo_decimale_da_stringa("0/0")));
}

TEST(Decomposition, ConversionFailsOnTextThatDoesNotRead) {
    // Some of these decompose without complaint and fail only when their parts are read: "√(2/3)"
    // has a fraction under the root, and "1/2/3" keeps a second slash.
    for (const char* term : {"x", "-", "√", "3/", "√(2/3)", "³√8", "2|3√5", "1/2/3"}) {
        EXPECT_THROW(M::Creo_decimale_da_stringa(term), NumberFormatError)
            << "term \"" << term << "\"";
    }
}

}  // namespace
