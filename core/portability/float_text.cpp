#include "core/portability/float_text.hpp"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>

namespace Orvanti::portability {

namespace fallback {

namespace {

// snprintf and strtod write and read the locale's decimal point; the text
// here always has ".".
std::string_view locale_point() {
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && *point != '\0' ? point : ".";
}

std::string printed(const char* format, int precision, double value) {
    std::string out(static_cast<std::size_t>(precision) + 400, '\0');
    const int n = std::snprintf(out.data(), out.size(), format, precision, value);
    out.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    const std::string_view point = locale_point();
    if (point != ".") {
        if (const auto at = out.find(point); at != std::string::npos)
            out.replace(at, point.size(), ".");
    }
    return out;
}

double read_back(std::string text) {
    const std::string_view point = locale_point();
    if (point != ".") {
        if (const auto at = text.find('.'); at != std::string::npos) text.replace(at, 1, point);
    }
    return std::strtod(text.c_str(), nullptr);
}

std::to_chars_result put(char* first, char* last, std::string_view text) {
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// Scientific text "d.ddde+xx" split into its digits and its exponent.
struct Digits {
    std::string digits;
    int exponent = 0;
};

Digits split(const std::string& scientific) {
    Digits d;
    const std::size_t e = scientific.find('e');
    for (std::size_t i = 0; i < e; ++i)
        if (scientific[i] >= '0' && scientific[i] <= '9') d.digits += scientific[i];
    d.exponent = std::atoi(scientific.c_str() + e + 1);
    return d;
}

std::string scientific_text(const Digits& d) {
    std::string out(1, d.digits[0]);
    if (d.digits.size() > 1) out.append(".").append(d.digits, 1);
    const int magnitude = std::abs(d.exponent);
    out += d.exponent < 0 ? "e-" : "e+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Fixed text of the same digits. Where the digits end before the point the
// places up to it are not padded with zeros: of the texts of that length
// the standard form takes the one nearest the value, which is the value's
// own exact integer.
std::string fixed_text(const Digits& d, double magnitude) {
    const auto count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
    if (count <= d.exponent + 1) return printed("%.*f", 0, magnitude);
    return d.digits.substr(0, static_cast<std::size_t>(d.exponent) + 1) + "." +
           d.digits.substr(static_cast<std::size_t>(d.exponent) + 1);
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::to_chars_result to_chars_scientific(char* first, char* last, double value, int precision) {
    return put(first, last, printed("%.*e", precision, value));
}

std::to_chars_result to_chars_shortest(char* first, char* last, double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return put(first, last, sign + "nan");
    if (std::isinf(value)) return put(first, last, sign + "inf");
    if (value == 0.0) return put(first, last, sign + "0");
    const double magnitude = std::fabs(value);
    // 17 significant digits always read back.
    std::string text;
    for (int precision = 0; precision <= 16; ++precision) {
        text = printed("%.*e", precision, magnitude);
        if (read_back(text) == magnitude) break;
    }
    const Digits d = split(text);
    const std::string scientific = scientific_text(d);
    const std::string fixed = fixed_text(d, magnitude);
    return put(first, last, sign + (fixed.size() <= scientific.size() ? fixed : scientific));
}

// Reads [-]digits[.digits][e[+-]digits], the decimal form of
// chars_format::general, with at least one digit before the exponent.
std::from_chars_result from_chars_general(const char* first, const char* last, double& value) {
    const char* p = first;
    if (p != last && *p == '-') ++p;
    bool nonzero = false;
    int digits = 0;
    for (; p != last && is_digit(*p); ++p, ++digits) nonzero = nonzero || *p != '0';
    if (p != last && *p == '.') {
        ++p;
        for (; p != last && is_digit(*p); ++p, ++digits) nonzero = nonzero || *p != '0';
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    if (p != last && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != last && (*q == '+' || *q == '-')) ++q;
        if (q != last && is_digit(*q)) {
            while (q != last && is_digit(*q)) ++q;
            p = q;
        }
    }
    errno = 0;
    const double read = read_back(std::string(first, p));
    // Out of range is a finite text read as an infinity, or digits that are
    // not all zero read as a zero; a subnormal result is in range.
    if (std::isinf(read) || (read == 0.0 && nonzero)) return {p, std::errc::result_out_of_range};
    value = read;
    return {p, std::errc{}};
}

}  // namespace fallback

#if defined(__cpp_lib_to_chars)

std::to_chars_result to_chars_scientific(char* first, char* last, double value, int precision) {
    return std::to_chars(first, last, value, std::chars_format::scientific, precision);
}

std::to_chars_result to_chars_shortest(char* first, char* last, double value) {
    return std::to_chars(first, last, value);
}

std::from_chars_result from_chars_general(const char* first, const char* last, double& value) {
    return std::from_chars(first, last, value, std::chars_format::general);
}

#else

std::to_chars_result to_chars_scientific(char* first, char* last, double value, int precision) {
    return fallback::to_chars_scientific(first, last, value, precision);
}

std::to_chars_result to_chars_shortest(char* first, char* last, double value) {
    return fallback::to_chars_shortest(first, last, value);
}

std::from_chars_result from_chars_general(const char* first, const char* last, double& value) {
    return fallback::from_chars_general(first, last, value);
}

#endif

}  // namespace Orvanti::portability
