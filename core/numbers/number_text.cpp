#include "core/numbers/number_text.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/numbers/number_format_error.hpp"
#include "core/portability/float_text.hpp"

namespace Orvanti::Operazioni {

namespace {

// ---- Writing ---------------------------------------------------------------

constexpr int kSignificant = 15;

// A few digits past the 16th, to tell a possible half from the rest.
constexpr int kShortPrecision = 20;

// A double's exact decimal expansion has at most 767 significant digits, so
// this precision never rounds.
constexpr int kExactPrecision = 766;

using Buffer = std::array<char, kExactPrecision + 32>;

// "d.ddd...e+xx" with `precision` digits after the point, correctly rounded.
std::string_view scientific(double magnitude, int precision, Buffer& buf) {
    auto res =
        portability::to_chars_scientific(buf.data(), buf.data() + buf.size(), magnitude, precision);
    return {buf.data(), static_cast<std::size_t>(res.ptr - buf.data())};
}

// Digits 1 to 16 of the short form are the exact ones unless its own rounding
// carried into digit 16, which leaves only zeros behind it. That changes the
// outcome only for a 5 there (a possible half), so only then are all the
// exact digits needed.
std::string_view digits_for_rounding(double magnitude, Buffer& buf) {
    std::string_view text = scientific(magnitude, kShortPrecision, buf);
    const std::string_view tail = text.substr(kSignificant + 2, kShortPrecision - kSignificant);
    if (text[kSignificant + 1] == '5' && tail.find_first_not_of('0') == std::string_view::npos) {
        text = scientific(magnitude, kExactPrecision, buf);
    }
    return text;
}

// Significant digits without trailing zeros, and the decimal exponent of the
// first: the value is d.ddd x 10^exponent.
struct Decimal {
    std::array<char, kSignificant> digits{};
    std::size_t count = 0;  // never 0
    int exponent = 0;

    void drop_trailing_zeros() {
        while (count > 1 && digits[count - 1] == '0') --count;
    }
};

// Rounds a finite, positive magnitude to 15 significant digits, a half away
// from zero.
Decimal round_to_significant(double magnitude) {
    Buffer buf;
    const std::string_view text = digits_for_rounding(magnitude, buf);
    const std::size_t e_pos = text.find('e');
    Decimal d;
    std::from_chars(text.data() + e_pos + 2, text.data() + text.size(), d.exponent);
    if (text[e_pos + 1] == '-') d.exponent = -d.exponent;

    d.digits[0] = text[0];
    std::copy_n(text.data() + 2, kSignificant - 1, d.digits.begin() + 1);
    d.count = kSignificant;
    // The rest is at least half a unit exactly when the 16th digit is 5 or more.
    if (text[kSignificant + 1] >= '5') {
        std::size_t i = d.count;
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        if (i == 0) {
            d.digits[0] = '1';  // 99...9 carries into 10...0
            ++d.exponent;
        } else {
            ++d.digits[i - 1];
        }
    }
    d.drop_trailing_zeros();
    return d;
}

using u128 = unsigned __int128;

// Every power of ten below 2^128.
constexpr std::array<u128, 39> kPowers128 = [] {
    std::array<u128, 39> powers{};
    powers[0] = 1;
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

// Decimal digits of n >= 1.
int digit_count(u128 n) {
    const int high =
        static_cast<int>(n >> 64 != 0 ? 128 - std::countl_zero(static_cast<std::uint64_t>(n >> 64))
                                      : 64 - std::countl_zero(static_cast<std::uint64_t>(n)));
    const int guess = (high * 1233) >> 12;  // about log10 of 2^high
    return guess + (n >= kPowers128[static_cast<std::size_t>(guess)] ? 1 : 0);
}

// n / d, a half rounded away from zero.
u128 rounded_quotient(u128 n, u128 d) {
    const u128 q = n / d;
    const u128 r = n - q * d;
    return r >= d - r ? q + 1 : q;
}

// The 15 significant digits of a magnitude from 10^-5 to 2^127, in integer
// arithmetic on its exact value m * 2^e: a half rounds away from zero, and
// nothing is rounded on the way. Nothing outside that range.
std::optional<Decimal> exact_digits(double magnitude) {
    constexpr u128 kDigits = kPowers128[kSignificant];
    int binary = 0;
    const double fraction = std::frexp(magnitude, &binary);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int e = binary - 53;  // magnitude = m * 2^e
    u128 q = 0;                 // the digits, 10^14 <= q <= 10^15
    int exponent = 0;           // of the first digit
    if (e >= 0) {
        if (e > 127 - 53) return std::nullopt;
        const u128 whole = static_cast<u128>(m) << e;
        const int count = digit_count(whole);
        exponent = count - 1;
        q = count <= kSignificant
                ? whole * kPowers128[static_cast<std::size_t>(kSignificant - count)]
                : rounded_quotient(whole,
                                   kPowers128[static_cast<std::size_t>(count - kSignificant)]);
    } else {
        const int s = -e;  // magnitude = m / 2^s
        if (s > 53 + 17) return std::nullopt;
        if (const std::uint64_t integer = s < 64 ? m >> s : 0; integer > 0) {
            exponent = digit_count(integer) - 1;
        } else {
            // Below 1: the first k with m * 10^k >= 2^s places the first digit.
            const u128 unit = static_cast<u128>(1) << s;
            exponent = -1;
            while (static_cast<u128>(m) * kPowers128[static_cast<std::size_t>(-exponent)] < unit) {
                if (--exponent < -5) return std::nullopt;
            }
        }
        const int scale = kSignificant - 1 - exponent;  // q = magnitude * 10^scale, rounded
        if (scale >= 0) {
            const u128 scaled = static_cast<u128>(m) * kPowers128[static_cast<std::size_t>(scale)];
            const u128 rest = scaled & ((static_cast<u128>(1) << s) - 1);
            q = (scaled >> s) + (rest >= (static_cast<u128>(1) << (s - 1)) ? 1 : 0);
        } else {
            q = rounded_quotient(m, kPowers128[static_cast<std::size_t>(-scale)] << s);
        }
    }
    if (q == kDigits) {  // 99...9 carried into 10...0
        q = kDigits / 10;
        ++exponent;
    }
    Decimal d;
    const auto res = std::to_chars(d.digits.data(), d.digits.data() + d.digits.size(),
                                   static_cast<std::uint64_t>(q));
    d.count = static_cast<std::size_t>(res.ptr - d.digits.data());
    d.exponent = exponent;
    d.drop_trailing_zeros();
    return d;
}

// The 15 significant digits of a finite, positive magnitude: in integer
// arithmetic where the exact value fits, else from its exact expansion
// written out in full.
Decimal significant_digits(double magnitude) {
    if (const std::optional<Decimal> d = exact_digits(magnitude)) return *d;
    return round_to_significant(magnitude);
}

// A whole value below 10^15 has at most 15 digits: they are written as they are.
bool small_whole(double magnitude) {
    return magnitude < 1e15 && std::trunc(magnitude) == magnitude;
}

// Fixed notation for decimal exponents -5 < e < 15, else "1.5E-05" form.
std::string written(const Decimal& d, bool negative) {
    std::array<char, 32> out{};  // at most a sign, "0.0000" and 15 digits
    std::size_t n = 0;
    const auto put = [&](char c) { out[n++] = c; };
    const auto put_digits = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) put(d.digits[i]);
    };
    if (negative) put('-');
    if (d.exponent > -5 && d.exponent < 15) {
        if (d.exponent < 0) {
            put('0');
            put('.');
            for (int k = 1; k < -d.exponent; ++k) put('0');
            put_digits(0, d.count);
        } else {
            const auto integer_digits = static_cast<std::size_t>(d.exponent) + 1;
            for (std::size_t i = 0; i < integer_digits; ++i) put(i < d.count ? d.digits[i] : '0');
            if (d.count > integer_digits) {
                put('.');
                put_digits(integer_digits, d.count);
            }
        }
    } else {
        put(d.digits[0]);
        if (d.count > 1) {
            put('.');
            put_digits(1, d.count);
        }
        put('E');
        put(d.exponent < 0 ? '-' : '+');
        const int magnitude = d.exponent < 0 ? -d.exponent : d.exponent;
        if (magnitude < 10) put('0');
        n = static_cast<std::size_t>(
            std::to_chars(out.data() + n, out.data() + out.size(), magnitude).ptr - out.data());
    }
    return {out.data(), n};
}

// ---- Reading ---------------------------------------------------------------

bool is_white(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim_white(std::string_view s) {
    while (!s.empty() && is_white(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_white(s.back())) s.remove_suffix(1);
    return s;
}

[[noreturn]] void fail(std::string_view text) {
    throw NumberFormatError("not a number: \"" + std::string(text) + "\"");
}

// The number split into its parts as they stand in the text.
struct Scanned {
    bool negative = false;
    std::string_view integer;  // digits and the grouping commas among them
    std::string_view fraction;
    bool exponent_negative = false;
    std::string_view exponent;  // empty when there is no exponent
};

std::size_t skip_digits(std::string_view s, std::size_t i) {
    while (i < s.size() && is_digit(s[i])) ++i;
    return i;
}

// Reads the grammar; false on any other text.
bool scan(std::string_view s, Scanned& out) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) out.negative = s[i++] == '-';
    const std::size_t integer_start = i;
    i = skip_digits(s, i);
    // A comma is a group mark only straight after a digit.
    while (i > integer_start && i < s.size() && s[i] == ',' && is_digit(s[i - 1])) {
        i = skip_digits(s, i + 1);
    }
    out.integer = s.substr(integer_start, i - integer_start);
    if (i < s.size() && s[i] == '.') {
        const std::size_t fraction_start = ++i;
        i = skip_digits(s, i);
        out.fraction = s.substr(fraction_start, i - fraction_start);
    }
    if (out.integer.empty() && out.fraction.empty()) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) out.exponent_negative = s[i++] == '-';
        const std::size_t exponent_start = i;
        i = skip_digits(s, i);
        out.exponent = s.substr(exponent_start, i - exponent_start);
        if (out.exponent.empty()) return false;
    }
    return i == s.size();
}

std::int64_t written_exponent(const Scanned& n) {
    constexpr std::int64_t kCap = std::int64_t{1} << 40;
    std::int64_t exponent = 0;
    for (char c : n.exponent) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > kCap) return n.exponent_negative ? -kCap : kCap;
    }
    return n.exponent_negative ? -exponent : exponent;
}

std::string digits_without_commas(std::string_view integer) {
    std::string digits;
    digits.reserve(integer.size());
    while (!integer.empty()) {
        const std::size_t comma = std::min(integer.find(','), integer.size());
        digits.append(integer.substr(0, comma));
        integer.remove_prefix(std::min(comma + 1, integer.size()));
    }
    return digits;
}

// Beyond these decimal exponents every double is an infinity or a zero.
constexpr std::int64_t kOverflowExponent = 400;
constexpr std::int64_t kUnderflowExponent = -400;

// The powers of ten that are doubles exactly.
constexpr std::array<double, 23> kPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The text most numbers have, read in one pass: a sign, at most 15 digits
// and a point among them. Such digits make an integer below 2^53 and the
// power of ten is exact, so the one division is rounded once, to the
// nearest double. False for any other text, which the full reading takes.
bool read_short(std::string_view s, double& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;  // digits after the point; -1 before a point
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (is_digit(c)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++count;
            if (fraction >= 0) ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
        if (count > kSignificant) return false;
    }
    if (count == 0) return false;
    double magnitude = static_cast<double>(digits);
    if (fraction > 0) magnitude /= kPowers[static_cast<std::size_t>(fraction)];
    value = negative ? -magnitude : magnitude;
    return true;
}

// Most numbers have few digits: their digits make an integer below 2^53 and
// their power of ten is exact (10^22 at most), so one multiplication or
// division, rounded once, is the nearest double. False for any other number.
bool exact_small_value(const Scanned& n, double& value) {
    constexpr std::uint64_t kExactInteger = std::uint64_t{1} << 53;
    if (n.exponent.size() > 3) return false;
    std::uint64_t digits = 0;
    int significant = 0;
    const auto take = [&](std::string_view part) {
        for (const char c : part) {
            if (c == ',') continue;
            if (significant > 0 || c != '0') ++significant;
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (significant > 16) return false;
        }
        return true;
    };
    if (!take(n.integer) || !take(n.fraction) || digits > kExactInteger) return false;
    const auto power = written_exponent(n) - static_cast<std::int64_t>(n.fraction.size());
    if (power < -22 || power > 22) return false;
    double magnitude = static_cast<double>(digits);
    if (power < 0) {
        magnitude /= kPowers[static_cast<std::size_t>(-power)];
    } else {
        magnitude *= kPowers[static_cast<std::size_t>(power)];
    }
    value = n.negative ? -magnitude : magnitude;
    return true;
}

// The significant digits are handed on as d.ddd with an exponent of our own,
// so that neither thousands of leading zeros nor an exponent of many digits
// can push the conversion outside the range it computes exactly.
double to_double(const Scanned& n) {
    const double inf = std::numeric_limits<double>::infinity();
    std::string digits = digits_without_commas(n.integer);
    const auto integer_digits = static_cast<std::int64_t>(digits.size());
    digits.append(n.fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return n.negative ? -0.0 : 0.0;
    const std::size_t last = digits.find_last_not_of('0');
    const std::int64_t exponent =
        integer_digits - static_cast<std::int64_t>(first) - 1 + written_exponent(n);
    double magnitude = 0.0;
    if (exponent > kOverflowExponent) {
        magnitude = inf;
    } else if (exponent >= kUnderflowExponent) {
        std::string clean;
        clean.reserve(last - first + 16);
        clean += digits[first];
        if (last > first) clean.append(".").append(digits, first + 1, last - first);
        clean.append("e").append(std::to_string(exponent));
        auto res =
            portability::from_chars_general(clean.data(), clean.data() + clean.size(), magnitude);
        // Out of range leaves the value untouched: the nearest double is then
        // an infinity or a zero.
        if (res.ec == std::errc::result_out_of_range) magnitude = exponent > 0 ? inf : 0.0;
    }
    return n.negative ? -magnitude : magnitude;
}

}  // namespace

std::string FormatNumber(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0.0) return "0";
    if (small_whole(std::fabs(value))) {
        std::array<char, 24> buf;
        const auto res =
            std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<std::int64_t>(value));
        return std::string(buf.data(), res.ptr);
    }
    return written(significant_digits(std::fabs(value)), value < 0);
}

double FormattedValue(double value) {
    if (std::isnan(value) || std::isinf(value)) return value;
    if (value == 0.0) return 0.0;
    const double magnitude = std::fabs(value);
    if (small_whole(magnitude)) return value;
    const Decimal d = significant_digits(magnitude);
    // Read back as the text would be: its digits are an integer below 10^15,
    // and within 10^22 of it the one rounded operation is the nearest double.
    const int power = d.exponent - static_cast<int>(d.count) + 1;
    if (power < -22 || power > 22) return ParseNumber(written(d, value < 0));
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i < d.count; ++i)
        digits = digits * 10 + static_cast<std::uint64_t>(d.digits[i] - '0');
    double read = static_cast<double>(digits);
    if (power < 0) {
        read /= kPowers[static_cast<std::size_t>(-power)];
    } else {
        read *= kPowers[static_cast<std::size_t>(power)];
    }
    return value < 0 ? -read : read;
}

double RoundedToSignificant(double value, int digits) {
    if (!std::isfinite(value) || value == 0.0) return value;
    std::array<char, 40> buf;
    const int precision = std::clamp(digits, 1, 17) - 1;
    const auto res =
        portability::to_chars_scientific(buf.data(), buf.data() + buf.size(), value, precision);
    double rounded = value;
    portability::from_chars_general(buf.data(), res.ptr, rounded);
    return rounded;
}

double ParseNumber(std::string_view text) {
    if (double value = 0.0; read_short(text, value)) return value;
    const std::string_view body = trim_white(text);
    if (body == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (body == "Infinity") return std::numeric_limits<double>::infinity();
    if (body == "-Infinity") return -std::numeric_limits<double>::infinity();
    Scanned n;
    if (!scan(body, n)) fail(text);
    double value = 0.0;
    return exact_small_value(n, value) ? value : to_double(n);
}

}  // namespace Orvanti::Operazioni
