/*
 * Checks the text form of numbers in both directions: FormatNumber writes a double with at most
 * fifteen significant digits, and ParseNumber reads text into a double or throws
 * NumberFormatError. Tables fix the chosen cases. Random doubles then go through both functions,
 * and their digits are compared with a reference built on to_chars_scientific. The last test
 * repeats a few conversions under a locale with a decimal comma.
 */
#include "core/numbers/number_text.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "core/numbers/number_format_error.hpp"
#include "core/portability/float_text.hpp"

namespace {

using Orvanti::Operazioni::FormatNumber;
using Orvanti::Operazioni::NumberFormatError;
using Orvanti::Operazioni::ParseNumber;

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct FormatCase {
    double input;
    const char* expected;
};

TEST(NumberText, FormatWritesFifteenDigitsInFixedOrExponentForm) {
    // The form depends on the value after rounding to fifteen digits: 999999999999999.9 rounds up
    // to 1E+15 and 0.00009999999999999999 to 0.0001. Decimal exponents from -4 to 14 give the
    // fixed form. Trailing zeros are dropped, the exponent has a sign and at least two digits, and
    // negative zero loses its sign.
    const FormatCase cases[] = {
        {12, "12"},
        {-3, "-3"},
        {0.5, "0.5"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1e14, "100000000000000"},
        {123456789012345, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},
        {99999.99999999999, "100000"},
        {0.0001, "0.0001"},
        {0.00009999999999999999, "0.0001"},
        {0.00001, "1E-05"},
        {0.000015, "1.5E-05"},
        {-0.000015, "-1.5E-05"},
        {1.5e-300, "1.5E-300"},
        {1e308, "1E+308"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {0.0, "0"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {kInf, "Infinity"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.input), c.expected) << "input " << c.input;
    }
}

// Exact doubles whose 16th significant digit is a 5 followed by nothing:
// a half rounds away from zero, never to the even neighbour.
TEST(NumberText, FormatRoundsExactHalvesAwayFromZero) {
    const FormatCase cases[] = {
        {1234567890123445, "1.23456789012345E+15"},
        {-1234567890123445, "-1.23456789012345E+15"},
        {1000000000000005, "1.00000000000001E+15"},
        {1000000000000025, "1.00000000000003E+15"},
        {std::ldexp(1.0, -22), "2.38418579101563E-07"},  // 2.384185791015625E-07
        {-std::ldexp(1.0, -22), "-2.38418579101563E-07"},
        {4830100738893.125, "4830100738893.13"},  // drawn once by a random stream
        // Just below a half, in the exact expansion, stays down.
        {1234567890123444, "1.23456789012344E+15"},
        {0.1234567890123455, "0.123456789012345"},  // 0.12345678901234549...
        {1.382683151203145, "1.38268315120314"},    // 1.3826831512031449999966...
        {1.194407261047155, "1.19440726104715"},    // 1.1944072610471549999999751...
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatNumber(c.input), c.expected) << "input " << c.input;
    }
}

std::string correctly_rounded_digits(double v) {
    char buf[64];
    // The precision counts the digits after the point, so 14 gives fifteen in all: 2.0 / 3 becomes
    // 6.66666666666667e-01. The sign is removed first, which keeps each digit at a fixed position
    // for the callers.
    auto res = Orvanti::portability::to_chars_scientific(buf, buf + sizeof buf, std::fabs(v), 14);
    return std::string(buf, res.ptr);
}

// True when the exact expansion of v has a 5 in its 16th significant digit
// and nothing after it.
bool exact_tie(double v) {
    char buf[800];
    // No double needs more than 767 significant digits, so one digit before the point and 766
    // after it give the exact value, with nothing rounded. The buffer also has room for the point
    // and the exponent.
    auto res = Orvanti::portability::to_chars_scientific(buf, buf + sizeof buf, std::fabs(v), 766);
    const std::string exact(buf, res.ptr);
    // Position 1 holds the point, so position 16 is the sixteenth significant digit and the rest
    // runs from 17 up to the exponent. For 2.384185791015625e-07 position 16 is the final 5 and
    // only zeros follow: a tie.
    const std::string rest = exact.substr(17, exact.find('e') - 17);
    return exact[16] == '5' && rest.find_first_not_of('0') == std::string::npos;
}

// The 15 digits FormatNumber writes: correctly rounded, an exact tie away
// from zero (as its neighbour above rounds it), where to_chars picks the even one.
std::string reference_digits(double v) {
    const double m = std::fabs(v);
    // The next double upwards lies just above the half, so ordinary rounding goes up.
    // 1234567890123445 becomes 1234567890123445.25 and gives 1.23456789012345, where the tie
    // itself would go to the even 1.23456789012344.
    return correctly_rounded_digits(exact_tie(m) ? std::nextafter(m, kInf) : m);
}

// What is written has the 15 correctly rounded digits of the value, and
// reads back to a value with the same 15 digits.
TEST(NumberText, RandomDoublesRoundCorrectlyAndReadBack) {
    // The fixed seed gives the same generator sequence in every run, so a failure can be repeated.
    std::mt19937_64 rng(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-320, 308);
    for (int i = 0; i < 20000; ++i) {
        double v = 0;
        // Even turns take raw bit patterns, which reach every kind of double. NaN, the infinities
        // and zero are skipped, as they have no fifteen digits to compare.
        if (i % 2 == 0) {
            const std::uint64_t bits = rng();
            std::memcpy(&v, &bits, sizeof v);
            if (!std::isfinite(v) || v == 0) continue;
        } else {
            // Odd turns spread over the decimal exponents instead. Those near -320 give subnormal
            // values, and a mantissa above about 1.8 with exponent 308 overflows to infinity and
            // is skipped.
            v = mantissa(rng) * std::pow(10.0, exponent(rng));
            if (!std::isfinite(v) || v == 0) continue;
        }
        const std::string written = FormatNumber(v);
        const double back = ParseNumber(written);
        // The texts are compared, not the doubles, because fifteen digits do not identify a
        // double: 0.1 + 0.2 is written 0.3, which reads back as a neighbouring value.
        EXPECT_EQ(FormatNumber(back), written) << "input " << v;
        // The first sixteen characters are the fifteen digits and the point, without the exponent.
        EXPECT_EQ(correctly_rounded_digits(back).substr(0, 16), reference_digits(v).substr(0, 16))
            << "input " << v << " written " << written;
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << written;
    }
}

struct ParseCase {
    const char* input;
    double expected;
};

TEST(NumberText, ParseReadsTheGrammar) {
    // A comma is dropped, never taken as a decimal point, so "3,5" is 35. It must follow a digit
    // of the whole part and may even end it. Values out of range do not throw: they become
    // infinity or zero.
    const ParseCase cases[] = {
        {" 7 ", 7},
        {"+5", 5},
        {"-5", -5},
        {".5", 0.5},
        {"5.", 5},
        {"-.5", -0.5},
        {"1E15", 1e15},
        {"1e+15", 1e15},
        {"1.5E-05", 1.5e-5},
        {"3,5", 35},
        {"1,000,000.25", 1000000.25},
        {"3,", 3},
        {"3,.5", 3.5},
        {"1,e2", 100},
        {"\t\n\v\f\r 12 \r\n", 12},
        {"0.333333333333333", 0.333333333333333},
        {"1.79769313486232E+308", kInf},  // written rounded up past the largest double
        {"1.79769313486231E+308", 1.79769313486231e308},
        {"4.94065645841247E-324", std::numeric_limits<double>::denorm_min()},
        {"2.4703282292062328E-324", std::numeric_limits<double>::denorm_min()},
        {"9007199254740993", 9007199254740992.0},  // tie, to even
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e-400", 0},
        {"0e999999999999999999999", 0},
        {"1e999999999999999999999", kInf},
        {"1e-999999999999999999999", 0},
        {"Infinity", kInf},
        {" Infinity ", kInf},
        {"\t-Infinity\n", -kInf},
    };
    for (const auto& c : cases) {
        // Compared without a tolerance: the result must be exactly the expected double.
        EXPECT_EQ(ParseNumber(c.input), c.expected) << "input \"" << c.input << "\"";
    }
    // NaN is unequal to itself, and -0 equals 0, so neither the NaN case nor the signs of zero can
    // be checked by the table's comparison. A negative value too small for a double keeps its
    // sign.
    EXPECT_TRUE(std::isnan(ParseNumber(" NaN ")));
    EXPECT_TRUE(std::signbit(ParseNumber("-0")));
    EXPECT_TRUE(std::signbit(ParseNumber("-1e-400")));
    EXPECT_FALSE(std::signbit(ParseNumber("0")));
}

TEST(NumberText, ParseIsExactOnThousandsOfDigits) {
    // A late digit breaks the tie between two neighbours.
    const std::string tie_broken = "9007199254740993." + std::string(3000, '0') + "1";
    // 9007199254740993 lies midway between the doubles ending in 992 and 994, and the tie goes to
    // the even 992. The 1 after three thousand zeros puts the value above the middle, so a reader
    // that ignored late digits would answer 992.
    EXPECT_EQ(ParseNumber(tie_broken), 9007199254740994.0);
    const std::string tie_kept = "9007199254740993" + std::string(3000, '0');
    // The exponent cancels the added zeros exactly, which leaves the bare tie.
    EXPECT_EQ(ParseNumber(tie_kept + "e-3000"), 9007199254740992.0);
    // Leading zeros and a compensating exponent, each far beyond double range.
    EXPECT_EQ(ParseNumber("0." + std::string(100000, '0') + "15e100001"), 1.5);
    EXPECT_EQ(ParseNumber("1" + std::string(100000, '0') + "e-100000"), 1.0);
    EXPECT_EQ(ParseNumber(std::string(5000, '1')), kInf);
    EXPECT_EQ(ParseNumber("-0." + std::string(5000, '0') + "1"), -0.0);
    EXPECT_EQ(ParseNumber(std::string(5000, '0') + "42"), 42.0);
}

TEST(NumberText, ParseRejectsEverythingElse) {
    // The special names are matched with their exact case, without a plus sign or a blank after
    // the minus. Where a literal is split before the 5, the split ends the hex escape, which would
    // otherwise take in the 5 as another hex digit.
    const char* cases[] = {
        "",
        " ",
        ".",
        "-",
        "+",
        "3/4",
        "x",
        "1e",
        "1e+",
        "e5",
        ".e5",
        ",5",
        "-,5",
        "3,,5",
        "3.5,1",
        "1 2",
        "--1",
        "+-1",
        "1-",
        "nan",
        "NaN5",
        "inf",
        "+Infinity",
        "infinity",
        "- Infinity",
        "Infinity5",
        "0x10",
        "1e5.5",
        "1_000",
        "1.2.3",
        "√5",
        "\xC2\xA0"
        "5",
        "\xE2\x88\x92"
        "5",
        "5\xFF",
        "١",
    };
    for (const char* c : cases) {
        EXPECT_THROW(ParseNumber(c), NumberFormatError) << "input \"" << c << "\"";
    }
    EXPECT_THROW(ParseNumber(std::string(5000, '-')), NumberFormatError);
    // The length is passed because the text holds a NUL: without it the string would end there and
    // read as a valid 1. The literal is split so that \0 and 2 do not form one octal escape.
    EXPECT_THROW(ParseNumber(std::string("1\0"
                                         "2",
                                         3)),
                 NumberFormatError);
}

// Writing and reading ignore the process locale, even one with "," as its
// decimal point.
TEST(NumberText, LocaleWithDecimalCommaChangesNothing) {
    // A null argument only asks for the current locale. The answer is copied because later
    // setlocale calls may overwrite it.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* names[] = {"it_IT.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8",
                           "it_IT",       "de_DE",       "fr_FR"};
    const char* chosen = nullptr;
    for (const char* name : names) {
        // A locale that is not installed gives null and changes nothing, so the skip below leaves
        // the process as it was.
        if (std::setlocale(LC_ALL, name) != nullptr) {
            chosen = name;
            break;
        }
    }
    if (chosen == nullptr) GTEST_SKIP() << "no locale with a decimal comma is installed";
    const std::string written = FormatNumber(3.5);
    const std::string small = FormatNumber(-1.5e-5);
    // Under such a locale a C function like strtod would stop at the dot and read 3.
    const double read = ParseNumber("3.5");
    const double grouped = ParseNumber("1,000.25");
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(written, "3.5") << chosen;
    EXPECT_EQ(small, "-1.5E-05") << chosen;
    EXPECT_EQ(read, 3.5) << chosen;
    EXPECT_EQ(grouped, 1000.25) << chosen;
}

}  // namespace
