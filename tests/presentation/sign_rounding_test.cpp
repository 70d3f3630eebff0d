#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/numbers/number_format_error.hpp"
#include "core/presentation/operazioni_estetica.hpp"

namespace {

using Orvanti::Operazioni::NumberFormatError;
using Orvanti::Operazioni::Operazioni_estetica;

struct Case {
    std::string input;
    std::string expected;
};

TEST(PresentationSign, OneSpaceBehindEachSign) {
    // A sign that already has a space behind it gains no other, so "-  3" keeps its two and a
    // second pass changes nothing. In "+-3" the minus decides: it gets its space and the plus
    // stays glued, giving "+- 3".
    const Case cases[] = {
        {"-3", "- 3"},
        {"- 3", "- 3"},
        {"+5", "+ 5"},
        {"+ 5", "+ 5"},
        {"4", "4"},
        {"", ""},
        {"2.5", "2.5"},
        {"-3/-4", "- 3/- 4"},
        {"--3", "- - 3"},
        {"-  3", "-  3"},
        // With a minus present the plus signs are left alone.
        {"-1  +  2 √3|2", "- 1  +  2 √3|2"},
        {"+-3", "+- 3"},
        {"(- 3/4)√5", "(- 3/4)√5"},
        {"-√5", "- √5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Operazioni_estetica::Sistema_il_segno(c.input), c.expected)
            << "input \"" << c.input << "\"";
    }
}

// The spacing as it is defined: the spaces after each sign taken out once,
// then one put back after every sign.
std::string spaced_by_definition(const std::string& t) {
    const auto replaced = [](std::string s, const std::string& from, const std::string& to) {
        std::string out;
        for (std::size_t pos = 0;;) {
            const std::size_t hit = s.find(from, pos);
            out += s.substr(pos, hit == std::string::npos ? std::string::npos : hit - pos);
            if (hit == std::string::npos) return out;
            out += to;
            pos = hit + from.size();
        }
    };
    for (const std::string sign : {"-", "+"}) {
        if (t.find(sign) != std::string::npos)
            return replaced(replaced(t, sign + " ", sign), sign, sign + " ");
    }
    return t;
}

TEST(PresentationSign, SpacingOfRandomTextsIsTheDefinedOne) {
    std::mt19937 rng(20270103);
    const std::string alphabet = "-+ 5√";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 5000; ++i) {
        std::string t;
        for (int k = i % 9; k > 0; --k) t += alphabet[pick(rng)];
        // The bytes of "√" may come apart: the spacing works on bytes anyway.
        EXPECT_EQ(Operazioni_estetica::Sistema_il_segno(t), spaced_by_definition(t))
            << "input \"" << t << "\"";
    }
}

TEST(PresentationRounding, SixDecimals) {
    // A result that rounds to zero loses its minus sign. Small results take an exponent of at
    // least two digits, so 0.0000015, a tie between 1 and 2 millionths, goes to the even one and
    // reads "2E-06".
    const Case cases[] = {
        {"0.333333333333333", "0.333333"},
        {"4.2", "4.2"},
        {"2.99525961769862", "2.99526"},
        {"-2.99525961769862", "-2.99526"},
        {"-0.0000001", "0"},
        {"-0.0000004", "0"},
        {"0.00001", "1E-05"},
        {"1E-05", "1E-05"},
        {"1E-07", "0"},
        {"0.0000005", "0"},  // a tie goes to the even neighbour
        {"0.0000015", "2E-06"},
        {"12", "12"},
        {"123456789.1234567", "123456789.123457"},
        {"1E+16", "1E+16"},
        {"1.23456789012346E+16", "1.23456789012346E+16"},
        {"NaN", "NaN"},
        {"Infinity", "Infinity"},
        {"-Infinity", "-Infinity"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Operazioni_estetica::Arrotonda(c.input), c.expected)
            << "input \"" << c.input << "\"";
    }
}

// An answer a student reads is rounded as Arrotonda rounds, except that a
// value that is not zero never comes out as "0": six significant digits then.
TEST(PresentationRounding, AnAnswerThatIsNotZeroNeverReadsAsZero) {
    const Case cases[] = {
        {"2.76699029126214E-07", "2.76699E-07"},
        {"-0.0000001", "-1E-07"},
        {"1E-07", "1E-07"},
        {"0.0000005", "5E-07"},  // the tie Arrotonda takes to 0
        {"3.333333333333335E-07", "3.33333E-07"},
        {"9.999996E-07", "1E-06"},  // Arrotonda's own answer: it is not zero
        {"4.9999999E-300", "5E-300"},
        // The least double has no six-digit neighbour: it is written as it is.
        {"4.9E-324", "4.94065645841247E-324"},
        // Every other value as Arrotonda writes it.
        {"0", "0"},
        {"-0", "0"},
        {"0.0000015", "2E-06"},
        {"0.333333333333333", "0.333333"},
        {"-2.99525961769862", "-2.99526"},
        {"1.23456789012346E+16", "1.23456789012346E+16"},
        {"NaN", "NaN"},
        {"", ""},
        {"Error", "Error"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Operazioni_estetica::round_answer(c.input), c.expected)
            << "input \"" << c.input << "\"";
        if (c.expected != std::string("0")) {
            EXPECT_EQ(Operazioni_estetica::round_answer(c.expected), c.expected)
                << "again \"" << c.expected << "\"";
        }
    }
}

TEST(PresentationRounding, MarkersPassThrough) {
    for (const std::string& t : {std::string(), std::string("Error"), std::string("∄"),
                                 std::string("x ∄ 3"), std::string("Ɐ x")}) {
        EXPECT_EQ(Operazioni_estetica::Arrotonda(t), t) << "input \"" << t << "\"";
    }
}

TEST(PresentationRounding, UnreadableTextFails) {
    // Markers are matched by case: "Error" passes through, but "error" is taken for a number and
    // fails. The two bytes are the beginning of "∄" without its last byte.
    for (const std::string& t :
         {std::string("x"), std::string("error"), std::string("3/4"), std::string("- 3"),
          std::string("\xE2\x88"), std::string(5000, '1') + "x"}) {
        EXPECT_THROW(Operazioni_estetica::Arrotonda(t), NumberFormatError)
            << "input \"" << t << "\"";
    }
}

TEST(PresentationRounding, Round6) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Operazioni_estetica::round6(1.0 / 3.0), 0.333333);
    EXPECT_EQ(Operazioni_estetica::round6(2.5e-6), 2e-6);
    EXPECT_EQ(Operazioni_estetica::round6(3.5e-6), 4e-6);
    EXPECT_EQ(Operazioni_estetica::round6(-2.5e-6), -2e-6);
    EXPECT_EQ(Operazioni_estetica::round6(0.5e-6), 0.0);
    // Doubles of this size are 2 apart and have no decimals, so rounding must return them
    // unchanged.
    EXPECT_EQ(Operazioni_estetica::round6(1e16 + 2), 1e16 + 2);
    EXPECT_EQ(Operazioni_estetica::round6(inf), inf);
    EXPECT_EQ(Operazioni_estetica::round6(-inf), -inf);
    // NaN is unequal to itself, so EXPECT_EQ could not check this one.
    EXPECT_TRUE(std::isnan(Operazioni_estetica::round6(std::nan(""))));
}

}  // namespace
