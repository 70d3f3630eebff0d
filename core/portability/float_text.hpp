#pragma once
// Floating-point text conversions with the results of std::to_chars and
// std::from_chars. A standard library without their floating-point forms
// (the one the WebAssembly toolchain ships) gets the fallback, built on
// snprintf and strtod and independent of the process locale. The fallback
// is compiled everywhere, so it can be held against the standard forms.
#include <charconv>
#include <version>

namespace Orvanti::portability {

// "d.ddde+xx" with `precision` digits after the point, correctly rounded.
std::to_chars_result to_chars_scientific(char* first, char* last, double value, int precision);
// The shortest text that reads back as `value`, fixed or scientific,
// whichever is shorter (fixed on a tie), as std::to_chars(first, last, value).
std::to_chars_result to_chars_shortest(char* first, char* last, double value);
// A decimal number, as std::from_chars with chars_format::general: on
// result_out_of_range `value` is left as it was.
std::from_chars_result from_chars_general(const char* first, const char* last, double& value);

namespace fallback {
std::to_chars_result to_chars_scientific(char* first, char* last, double value, int precision);
std::to_chars_result to_chars_shortest(char* first, char* last, double value);
std::from_chars_result from_chars_general(const char* first, const char* last, double& value);
}  // namespace fallback

// True when the standard library's own forms are in use.
#if defined(__cpp_lib_to_chars)
inline constexpr bool standard_float_text = true;
#else
inline constexpr bool standard_float_text = false;
#endif

}  // namespace Orvanti::portability
