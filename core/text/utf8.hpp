#pragma once
// Character counting and replacement on UTF-8 text. Every symbol the system
// uses ("√", "─", "∙", "²") is one code point, so rules that count characters
// count code points; invalid bytes each count as one character.
#include <cstddef>
#include <string>
#include <string_view>

namespace Orvanti::text {

// Number of code points: every byte that is not a UTF-8 continuation byte.
std::size_t code_point_count(std::string_view s);

// `s` without its last code point (as code_point_count counts them); the
// empty text stays empty.
std::string_view without_last_code_point(std::string_view s);

// Every occurrence of `from` replaced by `to`, scanning left to right.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// `s` without any occurrence of `what`.
std::string remove_all(std::string_view s, std::string_view what);

inline bool contains(std::string_view s, std::string_view what) {
    return s.find(what) != std::string_view::npos;
}

// True when `s` is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool is_valid_utf8(std::string_view s);
// `s` with each byte that is not part of a well-formed sequence replaced by U+FFFD.
std::string to_valid_utf8(std::string_view s);

// Outside input made fit for one line of a message: at most `max_chars`
// code points, then "..."; every control character (a line break, a NUL
// that would end the message, an escape a terminal would act on) and every
// byte that is not part of valid UTF-8 becomes "?". The result is valid UTF-8.
std::string one_line(std::string_view s, std::size_t max_chars);

}  // namespace Orvanti::text
