/*
 * Checks square, cube and fourth roots, and squares and cubes, all of which take and return text.
 * Most tests hand a table to expect_table, which passes each input through run, so a
 * NumberFormatError becomes an ordinary string and can stand in a table as an expected result. For
 * very large values the result is parsed back and compared by value instead of by text. A root
 * call also leaves its working numerator and denominator in static fields of the class; these are
 * shared between calls, so a test has to read them before the next call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/arithmetic/operazioni_matematiche.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using M = Orvanti::Operazioni::Operazioni_matematiche;
using Orvanti::Operazioni::ParseNumber;

using Operation = std::function<std::string(const std::string&)>;

// Stands for the number-format error in the tables.
const std::string kError = "<NumberFormatError>";

// Both strings are compared as exact text, so the space after a minus sign ("- 2") and the
// brackets round a coefficient count as part of the result.
struct Case {
    std::string input;
    std::string expected;
};

// Only NumberFormatError is turned into text. An exception of another type passes through, which
// is what gives the EXPECT_NO_THROW on the long inputs its meaning: a refusal as malformed is
// accepted there, another kind of throw is not.
std::string run(const Operation& op, const std::string& input) {
    try {
        return op(input);
    } catch (const NumberFormatError&) {
        return kError;
    }
}

// Uses EXPECT and not ASSERT, so one wrong row does not hide the rows after it.
void expect_table(const char* name, const Operation& op, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(run(op, c.input), c.expected) << name << "(\"" << c.input << "\")";
    }
}

// Wrapped as Operation so that the roots and powers share one type and can sit together in the
// arrays and row structs below.
const Operation kSquareRoot = M::Radice_quadrata;
const Operation kCubeRoot = M::Radice_cubica;
const Operation kFourthRoot = M::Radice_quarta;
const Operation kSquare = M::Elevazione_al_quadrato;
const Operation kCube = M::Elevazione_al_cubo;

// Square factors leave the numerator and the denominator separately, before the fraction is
// reduced. 10/4 gives up its 4 as 1/2 and keeps 10, whereas 5/2 would have had no square to give
// up. What stays behind is reduced afterwards: 6/8 gives 1/2 and leaves 6/2, shown as 3. A value
// such as -4 or 2.25 goes back under the sign whole, even though 2.25 has the exact root 1.5.
TEST(RootsSquare, EdgeCases) {
    expect_table("Radice_quadrata", kSquareRoot,
                 {{"36", "6"},
                  {"1", "1"},
                  {"4", "2"},
                  {"100", "10"},
                  {"196", "14"},
                  {"9/4", "3/2"},
                  {"1/36", "1/6"},
                  {"18/8", "3/2"},
                  {"72/50", "6/5"},
                  {"50/2", "5"},
                  {"12", "(2)√(3)"},
                  {"50", "(5)√(2)"},
                  {"72", "(6)√(2)"},
                  {"1000", "(10)√(10)"},
                  {"8/3", "(2)√(2/3)"},
                  {"12/5", "(2)√(3/5)"},
                  {"6/8", "(1/2)√(3)"},
                  {"10/4", "(1/2)√(10)"},
                  {"1/8", "(1/2)√(1/2)"},
                  {"2", "√(2)"},
                  {"6", "√(6)"},
                  {"1/2", "√(1/2)"},
                  {"131073", "√(131073)"},
                  {"0", "√(0)"},
                  {"-0", "√(0)"},
                  {"-4", "√(- 4)"},
                  {"4/-9", "(2)√(- 1/9)"},
                  {"2.25", "√(2.25)"},
                  {"√16", "√(√16)"},
                  {"2√3", "√((2)√3)"},
                  {"(2)√(3)", "√((2)√(3))"},
                  {"5/0", kError},
                  {"0/0", kError},
                  {"x", kError},
                  {"-", kError}});
}

// The text returned by Moltiplicazione goes straight into the root, so the form one writes must be
// a form the other reads. Taking the root after the product matters for signs: -4 times -9 is 36
// and gives 6, while -4 alone would stay as √(- 4).
TEST(RootsSquare, OfTheContinuedSolversProduct) {
    struct Pair {
        std::string a, b, expected;
    };
    const Pair pairs[] = {{"4", "9", "6"},
                          {"2", "6", "(2)√(3)"},
                          {"1/2", "8", "2"},
                          {"2/3", "4", "(2)√(2/3)"},
                          {"-4", "-9", "6"}};
    for (const Pair& p : pairs) {
        EXPECT_EQ(M::Radice_quadrata(M::Moltiplicazione(p.a, p.b)), p.expected)
            << "\"" << p.a << "\" times \"" << p.b << "\"";
    }
}

// Unlike the even roots, a leading minus comes out of the radicand: -16 is -8 times 2 and gives (-
// 2)³√(2). When no cube comes out, the minus stands alone before the sign, as in - ³√(2), with no
// coefficient of 1. A minus typed on the denominator is not moved: 8/-27 gives up the 8 as 2, but
// the 27 stays under the sign as - 1/27.
TEST(RootsCube, EdgeCases) {
    expect_table("Radice_cubica", kCubeRoot,
                 {{"8", "2"},
                  {"1000", "10"},
                  {"1", "1"},
                  {"-1", "- 1"},
                  {"-8", "- 2"},
                  {"27/8", "3/2"},
                  {"-27/8", "- 3/2"},
                  {"-2", "- ³√(2)"},
                  {"16", "(2)³√(2)"},
                  {"-16", "(- 2)³√(2)"},
                  {"54", "(3)³√(2)"},
                  {"81", "(3)³√(3)"},
                  {"32", "(2)³√(4)"},
                  {"2/27", "(1/3)³√(2)"},
                  {"-2/27", "(- 1/3)³√(2)"},
                  {"16/81", "(2/3)³√(2/3)"},
                  {"8/-27", "(2)³√(- 1/27)"},
                  {"3.375", "³√(3.375)"},
                  {"-3.375", "- ³√(3.375)"},
                  {"0", "³√(0)"},
                  {"-0", "³√(0)"},
                  {"√5", "³√(√5)"},
                  {"-√5", "- ³√(√5)"},
                  {"5/0", kError},
                  {"x", kError}});
}

// Only whole fourth powers come out: 48 is 16 times 3 and gives (2)⁴√(3), while 8 and 27/8 stay as
// they are. In 5/32 the denominator is 16 times 2, so 1/2 comes out and 5/2 remains. A negative
// radicand stays under the sign, as with the square root.
TEST(RootsFourth, EdgeCases) {
    expect_table("Radice_quarta", kFourthRoot,
                 {{"16", "2"},
                  {"81", "3"},
                  {"625", "5"},
                  {"1", "1"},
                  {"16/81", "2/3"},
                  {"1/16", "1/2"},
                  {"32", "(2)⁴√(2)"},
                  {"48", "(2)⁴√(3)"},
                  {"48/5", "(2)⁴√(3/5)"},
                  {"5/32", "(1/2)⁴√(5/2)"},
                  {"8", "⁴√(8)"},
                  {"27/8", "⁴√(27/8)"},
                  {"-16", "⁴√(- 16)"},
                  {"0", "⁴√(0)"},
                  {"√5", "⁴√(√5)"},
                  {"5/0", kError},
                  {"-", kError}});
}

// The powers need a value they can compute with, so "√5" is a NumberFormatError here, where the
// roots accept it and wrap it in another sign.
TEST(RootsPowers, SquareAndCube) {
    struct Row {
        std::string input, square, cube;
    };
    // Fractions are reduced after the power: 6/4 squared is 36/16, shown as 9/4. "- 3/4", with the
    // space that results carry, must be readable as input too, so that one result can be fed to
    // the next operation.
    const Row rows[] = {
        {"2", "4", "8"},          {"-2", "4", "- 8"},           {"-1", "1", "- 1"},
        {"3/4", "9/16", "27/64"}, {"- 3/4", "9/16", "- 27/64"}, {"1.5", "2.25", "3.375"},
        {"0", "0", "0"},          {"6/4", "9/4", "27/8"},       {"√5", kError, kError},
        {"2/0", kError, kError},  {"x", kError, kError}};
    for (const Row& r : rows) {
        EXPECT_EQ(run(kSquare, r.input), r.square)
            << "Elevazione_al_quadrato(\"" << r.input << "\")";
        EXPECT_EQ(run(kCube, r.input), r.cube) << "Elevazione_al_cubo(\"" << r.input << "\")";
    }
}

// The comparison is exact, so the function has to return the very double that the six-place
// literal denotes. The cube root of 10 is 2.15443469..., which must come back as 2.154435, and
// that of 0.0000001 is 0.00464158..., which becomes 0.004642.
TEST(RootsRealCube, RoundedToSixPlaces) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    struct Row {
        double input, expected;
    };
    const Row rows[] = {
        {8, 2},        {-27, -3},      {27, 3},         {1000, 10},     {0, 0},
        {2, 1.259921}, {10, 2.154435}, {0.5, 0.793701}, {-0.001, -0.1}, {0.0000001, 0.004642},
        {kInf, kInf},  {-kInf, -kInf}};
    for (const Row& r : rows) {
        EXPECT_EQ(M::Radice_cubica_double_di(r.input), r.expected) << r.input;
    }
    // NaN is unequal even to itself, so it cannot be a row in the table above and needs isnan.
    EXPECT_TRUE(std::isnan(M::Radice_cubica_double_di(std::nan(""))));
}

// The fields hold what is left under the sign once the factors are out, before that remainder is
// reduced. 72/50 is 36 times 2 over 25 times 2, so they hold 2 and 2, although the returned text
// is just 6/5. For the cube root the minus is gone from them as well: -16/27 leaves 2 and 1.
TEST(RootsFields, FactorsLeaveTheScratchFields) {
    struct Row {
        Operation op;
        std::string input, numerator, denominator;
    };
    const Row rows[] = {{kSquareRoot, "12", "3", "1"},
                        {kSquareRoot, "72/50", "2", "2"},
                        {kCubeRoot, "-16/27", "2", "1"},
                        {kCubeRoot, "-5", "5", "1"},
                        {kFourthRoot, "48/5", "3", "5"},
                        // Nothing leaves: the fields keep the text as it was typed.
                        {kSquareRoot, "007", "007", "1"},
                        {kCubeRoot, "2.50/3", "2.50", "3"}};
    for (const Row& r : rows) {
        // The returned text is dropped on purpose, as this test is about the side effect. The
        // fields must be read before the next row's call replaces them.
        r.op(r.input);
        EXPECT_EQ(M::Numeratore1, r.numerator) << r.input;
        EXPECT_EQ(M::Denominatore1, r.denominator) << r.input;
    }
}

// These radicands have large prime factors or none to take out, so a search that stopped at small
// divisors would give a wrong text. In 99991^3 one pair of factors leaves the square root and the
// third stays, giving (99991)√(99991), while the cube root comes out whole. 1E+15 is 10^14 times
// 10, hence (10000000)√(10).
TEST(RootsLarge, FifteenDigitRadicands) {
    expect_table("Radice_quadrata", kSquareRoot,
                 {{"999999999999989", "√(999999999999989)"},  // prime
                  {"999997874844049", "31622743"},            // 31622743^2
                  {"699998740000567", "(9999991)√(7)"},       // 9999991^2 * 7
                  {"999730024299271", "(99991)√(99991)"},     // 99991^3
                  {"1E+15", "(10000000)√(10)"}});
    expect_table("Radice_cubica", kCubeRoot,
                 {{"999730024299271", "99991"},
                  {"-999730024299271", "- 99991"},
                  {"999999999999989", "³√(999999999999989)"},
                  {"1E+15", "100000"}});
    expect_table("Radice_quarta", kFourthRoot,
                 {{"999706081460641", "5623"}, {"999999999999989", "⁴√(999999999999989)"}});
}

// The value of "(C)ᵏ√(R)", "ᵏ√(R)" or a plain number, raised to the index (in
// long double, as C^k alone may pass the largest double).
long double power_of_result(const std::string& result, int index) {
    // Indexed directly by the root index, 2 to 4. The first two entries are only there to fill
    // places 0 and 1, and must not be asked for.
    const std::string marks[] = {"", "", "√(", "³√(", "⁴√("};
    const std::size_t mark = result.find(marks[index]);
    // Without a root sign the whole text is the root itself, so it is raised to the index as it
    // stands.
    if (mark == std::string::npos)
        return std::pow(static_cast<long double>(ParseNumber(result)), index);
    long double coefficient = 1;
    // Position 0 is the opening bracket and mark - 1 the closing one, so mark - 2 characters lie
    // between them. In "(2)³√(5)" mark is 3 and the result is "2". With the sign at position 0
    // there is no coefficient and it stays 1.
    if (mark > 0) coefficient = ParseNumber(result.substr(1, mark - 2));
    // The size is in bytes, as find's position is, so the signs that take several bytes in UTF-8
    // are skipped whole. The final - 1 on the next line drops the closing bracket.
    const std::size_t start = mark + marks[index].size();
    const double radicand = ParseNumber(result.substr(start, result.size() - start - 1));
    return std::pow(coefficient, index) * radicand;
}

// Radicands this large are doubles that need not hold each digit of the product, so the text is
// not predicted. Instead the result is raised back to its index and compared with the parsed
// radicand.
TEST(RootsLarge, ProductsOfKeypadValuesKeepTheirValue) {
    const std::string radicands[] = {
        M::Moltiplicazione("999999999999999", "999999999999999"),
        M::Moltiplicazione("123456789012345", "987654321098765"),
        M::Moltiplicazione("999999999999989", "999999999999989"),
        M::Moltiplicazione("4096", "1E+20"),
        "1E+308",
        "1.79769313486231E+308",
    };
    const Operation ops[] = {kSquareRoot, kCubeRoot, kFourthRoot};
    for (const std::string& r : radicands) {
        const double value = ParseNumber(r);
        for (int index = 2; index <= 4; ++index) {
            const std::string result = ops[index - 2](r);
            // The division is done in long double and only the ratio is narrowed. A ratio near 1
            // lets one tolerance serve radicands from about 10^23 up to the largest double.
            const double ratio = static_cast<double>(power_of_result(result, index) / value);
            EXPECT_NEAR(ratio, 1.0, 1e-13) << r << " index " << index << ": " << result;
        }
    }
    // Powers of ten up to 10^22 are exact doubles and come out whole.
    EXPECT_EQ(M::Radice_quadrata(M::Moltiplicazione("1E+10", "1E+12")), "100000000000");
}

// The roots keep these values as text under the sign, with the cube root still moving the minus
// out. The powers compute instead: 1E+308 squared passes the largest double and gives Infinity,
// not an error.
TEST(RootsBadInput, InfinitiesAndNaNs) {
    expect_table("Radice_quadrata", kSquareRoot,
                 {{"Infinity", "√(Infinity)"}, {"-Infinity", "√(- Infinity)"}, {"NaN", "√(NaN)"}});
    expect_table(
        "Radice_cubica", kCubeRoot,
        {{"Infinity", "³√(Infinity)"}, {"-Infinity", "- ³√(Infinity)"}, {"NaN", "³√(NaN)"}});
    expect_table("Radice_quarta", kFourthRoot, {{"Infinity", "⁴√(Infinity)"}, {"NaN", "⁴√(NaN)"}});
    expect_table("Elevazione_al_quadrato", kSquare,
                 {{"Infinity", "Infinity"}, {"1E+308", "Infinity"}, {"NaN", "NaN"}});
    expect_table("Elevazione_al_cubo", kCube,
                 {{"-Infinity", "- Infinity"}, {"-1E+200", "- Infinity"}});
}

// A lone √ counts as text and is wrapped, but stray bytes are refused, including \xE2\x88, the
// first two of the three bytes of √, and a digit followed by a bad byte.
TEST(RootsBadInput, MalformedTextGivesATextOrTheNumberFormatError) {
    expect_table("Radice_quadrata", kSquareRoot,
                 {{"√", "√(√)"}, {"\xff\xfe", kError}, {"\xE2\x88", kError}, {"4\x80", kError}});
    expect_table("Radice_cubica", kCubeRoot, {{"√", "³√(√)"}, {"\xff", kError}});
    expect_table("Radice_quarta", kFourthRoot, {{"√", "⁴√(√)"}});

    // Long digit runs go past the range of a double, and thousands of nested brackets, signs or
    // slashes would exhaust the stack of a reader that recursed too deeply for each one.
    const std::string long_inputs[] = {
        std::string(5000, '9'),
        "1/" + std::string(4000, '8'),
        std::string(2000, '(') + "4" + std::string(2000, ')'),
        [] {
            std::string s;
            // The string constructor that repeats a character takes a single char, and √ is
            // several bytes long, so it is appended in a loop.
            for (int i = 0; i < 3000; ++i) s += "√";
            return s;
        }(),
        std::string(3000, '-') + "4",
        std::string(3000, '/'),
    };
    const Operation ops[] = {kSquareRoot, kCubeRoot, kFourthRoot, kSquare, kCube};
    for (const std::string& input : long_inputs) {
        for (const Operation& op : ops) {
            EXPECT_NO_THROW(run(op, input)) << input.substr(0, 20) << "...";
        }
    }
    // Not throwing is not enough for this input: all 2000 pairs of brackets must be read through
    // to reach the 4.
    EXPECT_EQ(M::Radice_quadrata(std::string(2000, '(') + "4" + std::string(2000, ')')), "2");
}

}  // namespace
