/*
 * Holds the fallback number conversions against the standard library's to_chars and from_chars,
 * which serve as the reference where the feature macro announces them. Writing is compared as
 * text, reading as error, length taken and exact bits, first on chosen hard values and then on
 * random doubles. Where the macro is absent, one skipped test stands in for the comparison. The
 * last test runs on either kind of toolchain and checks the selected forms against literal
 * results.
 */
#include "core/portability/float_text.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <system_error>

namespace {

namespace fallback = Orvanti::portability::fallback;

#if defined(__cpp_lib_to_chars)

std::string standard_scientific(double v, int precision) {
    // The longest text asked for has 766 decimals: with sign, first digit, point and an exponent
    // such as "e-308" that makes 774 characters, so 900 are enough.
    char buf[900];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, precision);
    return std::string(buf, res.ptr);
}

std::string fallback_scientific(double v, int precision) {
    char buf[900];
    const auto res = fallback::to_chars_scientific(buf, buf + sizeof buf, v, precision);
    // On an error the marker is returned, which equals no written number, so the comparison fails
    // with a readable message.
    return res.ec == std::errc{} ? std::string(buf, res.ptr) : "(too large)";
}

std::string standard_shortest(double v) {
    // The shortest form of a double takes at most 24 characters, as in "-2.2250738585072014e-308".
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::string fallback_shortest(double v) {
    char buf[64];
    const auto res = fallback::to_chars_shortest(buf, buf + sizeof buf, v);
    return res.ec == std::errc{} ? std::string(buf, res.ptr) : "(too large)";
}

// What a reading did: the error, how much it took and the value it left.
struct Reading {
    std::errc ec;
    std::ptrdiff_t taken;
    // The bits are compared instead of the double because 0.0 == -0.0 would hide a lost sign.
    std::uint64_t bits;
    friend bool operator==(const Reading&, const Reading&) = default;
};

// Runs either reader over the whole text. The starting value shows whether a failed reading
// touched its output, and the length taken tells a partial reading from a full one: "2e-3x" takes
// four characters and leaves the "x".
template <class Read>
Reading read_with(Read read, const std::string& text) {
    double value = 42.0;  // left as it is out of range
    const auto res = read(text.data(), text.data() + text.size(), value);
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return {res.ec, res.ptr - text.data(), bits};
}

Reading standard_read(const std::string& text) {
    // The lambda fixes the general format and picks the double overload of std::from_chars, giving
    // it the same three-argument shape as the fallback.
    return read_with([](const char* f, const char* l,
                        double& v) { return std::from_chars(f, l, v, std::chars_format::general); },
                     text);
}

Reading fallback_read(const std::string& text) {
    return read_with(fallback::from_chars_general, text);
}

void expect_same_writing(double v) {
    EXPECT_EQ(fallback_shortest(v), standard_shortest(v))
        << "shortest of " << standard_scientific(v, 20);
    // Precision 0 writes no decimal point. At 766 decimals, 767 significant digits, every finite
    // double is written exactly, so no rounding can hide a wrong digit.
    for (const int precision : {0, 1, 14, 15, 16, 20, 766})
        EXPECT_EQ(fallback_scientific(v, precision), standard_scientific(v, precision))
            << "precision " << precision << " of " << standard_scientific(v, 20);
}

TEST(FloatText, FallbackWritesTheHardCasesAsTheStandardDoes) {
    // At precision 14 the value 1234567890123445 lies exactly between two results and goes to the
    // even digit, 1.23456789012344e+15. Integer literals in this list must be exactly
    // representable as double, since braces refuse a narrowing conversion; 123456789012345678 is
    // not, so it needs its ".0".
    const double cases[] = {
        // Halves at the 16th digit, and just off them.
        1234567890123445, 1000000000000005, 1000000000000025, std::ldexp(1.0, -22),
        4830100738893.125, 1234567890123444, 0.1234567890123455, 1.382683151203145,
        // Subnormals and the ends of the range.
        std::numeric_limits<double>::denorm_min(), 3 * std::numeric_limits<double>::denorm_min(),
        2.2250738585072009e-308, DBL_MIN, 1e-308, 1e308, DBL_MAX,
        // 15 and 17 significant digits.
        123456789012345, 0.123456789012345, 0.1 + 0.2, 1.2345678901234567, 2.0 / 3.0,
        // Integers at 2^53 and past it, where fixed text is the exact integer.
        std::ldexp(1.0, 53), std::ldexp(1.0, 53) + 2, std::ldexp(1.0, 60), std::ldexp(1.0, 64),
        1e21, 1e22, 1e23, 123456789012345678.0, 9.999999999999999e22,
        // Small and plain values, both signs, both zeros.
        0.0, -0.0, 1, -1, 0.5, 0.001, 1e-5, 1e-7, 100, 1e15, 1e16, 3.6, -18.0 / 5};
    for (const double v : cases) {
        expect_same_writing(v);
        expect_same_writing(-v);
    }
}

TEST(FloatText, FallbackReadsTheHardCasesAsTheStandardDoes) {
    // Several texts sit on either side of a rounding limit. 1.7976931348623158e308 still rounds to
    // DBL_MAX, while the same text ending in 9 overflows. 2.4703282292062327e-324 is just under
    // half the smallest subnormal and the one ending in 8 just over it. 9007199254740993 is 2^53 +
    // 1, a tie that goes to 9007199254740992.
    const char* const cases[] = {"0",
                                 "-0",
                                 "0.0e5",
                                 "1",
                                 "-1.5",
                                 "3.6",
                                 "1e308",
                                 "1.7976931348623157e308",
                                 "1.7976931348623158e308",
                                 "1.7976931348623159e308",
                                 "1e309",
                                 "1e-400",
                                 "1e400",
                                 "4.9406564584124654e-324",
                                 "2.4703282292062327e-324",
                                 "2.4703282292062328e-324",
                                 "2.2250738585072011e-308",
                                 "2.2250738585072009e-308",
                                 "1e-5",
                                 "1234567890123445",
                                 "9007199254740993",
                                 "123456789012345678901234567890",
                                 "0.30000000000000004",
                                 "1.5e",
                                 "1.5e+",
                                 "2e-3x",
                                 ".5",
                                 "5.",
                                 "-",
                                 "",
                                 "x",
                                 "+5",
                                 " 5",
                                 "1e-2147483649",
                                 "1.00000000000000011102230246251565404236316680908203125",
                                 "1.00000000000000011102230246251565404236316680908203124"};
    for (const char* text : cases)
        EXPECT_EQ(fallback_read(text), standard_read(text)) << "\"" << text << "\"";
}

TEST(FloatText, FallbackMatchesTheStandardOnRandomDoubles) {
    // The fixed seed repeats the same run with one standard library. The distribution may draw
    // differently in another, and as it shares the generator, the doubles that follow then differ
    // too.
    std::mt19937_64 rng(20250611);
    std::uniform_int_distribution<int> precision(0, 20);
    int compared = 0;
    for (int i = 0; i < 200'000; ++i) {
        // Raw bits spread the values evenly over the exponents, from subnormal to huge, which a
        // uniform range of doubles would not do.
        const std::uint64_t bits = rng();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        // Infinities and NaNs have all exponent bits set, about 1 pattern in 2048, so roughly 98
        // of the 200,000 are passed over.
        if (!std::isfinite(v)) continue;
        const int p = precision(rng);
        const std::string shortest = standard_shortest(v);
        const std::string scientific = standard_scientific(v, p);
        ASSERT_EQ(fallback_shortest(v), shortest);
        ASSERT_EQ(fallback_scientific(v, p), scientific) << "precision " << p;
        ASSERT_EQ(fallback_read(shortest), standard_read(shortest)) << shortest;
        // Text rounded to few digits can leave the range: DBL_MAX at precision 0 becomes "2e+308",
        // and both readers must then report the same error.
        ASSERT_EQ(fallback_read(scientific), standard_read(scientific)) << scientific;
        ++compared;
    }
    EXPECT_GT(compared, 190'000);
}

#else

TEST(FloatText, FallbackMatchesTheStandard) {
    GTEST_SKIP()
        << "this standard library has no floating-point to_chars to hold the fallback against";
}

#endif

// What both forms must give on any toolchain: the text the number writer reads.
TEST(FloatText, ChosenFormsWriteAndReadBack) {
    char buf[64];
    auto res = Orvanti::portability::to_chars_scientific(buf, buf + sizeof buf, 2.0 / 3.0, 4);
    EXPECT_EQ(std::string(buf, res.ptr), "6.6667e-01");
    res = Orvanti::portability::to_chars_shortest(buf, buf + sizeof buf, 0.1 + 0.2);
    EXPECT_EQ(std::string(buf, res.ptr), "0.30000000000000004");
    // Written out in full, 1e22 takes 23 characters against five here, so the shortest form is the
    // one with an exponent.
    res = Orvanti::portability::to_chars_shortest(buf, buf + sizeof buf, 1e22);
    EXPECT_EQ(std::string(buf, res.ptr), "1e+22");
    double v = 0;
    const std::string text = "1.5e-3";
    EXPECT_EQ(
        Orvanti::portability::from_chars_general(text.data(), text.data() + text.size(), v).ec,
        std::errc{});
    EXPECT_EQ(v, 1.5e-3);
    const std::string huge = "1e999";
    // A value other than zero shows that an out-of-range reading leaves its output alone.
    v = 7;
    EXPECT_EQ(
        Orvanti::portability::from_chars_general(huge.data(), huge.data() + huge.size(), v).ec,
        std::errc::result_out_of_range);
    EXPECT_EQ(v, 7);
}

}  // namespace
