#pragma once
// UTF-8 text: its one decoder, character counting, replacement, and the
// forms outside text is made fit in (a message line, valid UTF-8). Every
// symbol the system uses ("√", "─", "∙", "²") is one code point, so rules
// that count characters count code points; invalid bytes each count as one
// character.
#include <cstddef>
#include <string>
#include <string_view>

namespace Orvanti::text {

// What one UTF-8 sequence at a position holds: its code point and length
// when it is well formed (no overlong forms, no surrogates, nothing above
// U+10FFFF); otherwise `valid` is false and `length` is the maximal part of
// a sequence that could have begun well there (at least one byte), which
// counts as one character replaced.
struct Decoded {
    char32_t code_point = 0;
    std::size_t length = 1;
    bool valid = false;
};

// The sequence at `at`, which must be inside `s`.
Decoded decode(std::string_view s, std::size_t at);

// True when every sequence of `s` is well formed, as decode() judges it.
bool is_valid_utf8(std::string_view s);
// `s` with every ill-formed part (as decode() takes it) replaced by U+FFFD.
std::string valid_utf8(std::string_view s);

// Number of code points: every byte that is not a UTF-8 continuation byte.
std::size_t code_point_count(std::string_view s);

// `s` without its last code point (as code_point_count counts them); the
// empty text stays empty.
std::string_view without_last_code_point(std::string_view s);

// Every occurrence of `from` replaced by `to`, scanning left to right.
std::string replace_all(std::string_view s, std::string_view from, std::string_view to);

// `s` without any occurrence of `what`.
std::string remove_all(std::string_view s, std::string_view what);

// The text as it is meant to be read: no white space at its ends, and a
// run of spaces as one ("x   =   3" reads "x = 3").
std::string tidy(std::string_view s);

inline bool contains(std::string_view s, std::string_view what) {
    return s.find(what) != std::string_view::npos;
}

// Outside input made fit for one line of a message: at most `max_chars`
// code points, then "..."; every control character (a line break, a NUL
// that would end the message, an escape a terminal would act on) and every
// byte that is not part of valid UTF-8 becomes "?". The result is valid UTF-8.
std::string one_line(std::string_view s, std::size_t max_chars);

}  // namespace Orvanti::text
