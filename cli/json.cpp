/*
 * Encodes values as JSON text. json_string first passes its input through valid_utf8, which walks
 * it with sequence_at and replaces ill-formed bytes, and then escapes what JSON requires.
 * json_object joins members whose values the caller has already encoded, for instance with
 * json_string or json_number.
 */
#include "cli/json.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/portability/float_text.hpp"

namespace Orvanti::cli {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

bool continuation(unsigned char c, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return c >= low && c <= high;
}

// Length of the well-formed sequence that starts at s[i], or 0 with `taken`
// set to how many bytes the ill-formed start spans (at least 1).
std::size_t sequence_at(std::string_view s, std::size_t i, std::size_t& taken) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = at(i);
    taken = 1;
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong forms
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        // The bounds test comes first so that at() is not called past the end. Just the second
        // byte has the narrowed range; later ones use the full 0x80 to 0xBF.
        const bool fits = i + k < s.size() &&
                          (k == 1 ? continuation(at(i + k), low, high) : continuation(at(i + k)));
        if (!fits) {
            // The bytes before k fitted and are replaced as one unit, while the byte at k is read
            // afresh as a possible start. E2 82 41 gives taken = 2, so the result is one U+FFFD
            // followed by "A".
            taken = k;
            return 0;
        }
    }
    return length;
}

}  // namespace

// The loop advances on each pass because taken is at least 1 when sequence_at returns 0.
std::string valid_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        std::size_t taken = 0;
        if (const std::size_t length = sequence_at(s, i, taken)) {
            out.append(s.substr(i, length));
            i += length;
        } else {
            out.append(replacement);
            i += taken;
        }
    }
    return out;
}

std::string json_number(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) return "null";
    // Negative zero compares equal to 0.0, so it is written without its sign here.
    if (*value == 0.0) return "0";
    std::array<char, 32> buf{};
    const auto res = portability::to_chars_shortest(buf.data(), buf.data() + buf.size(), *value);
    // to_chars-style output has no terminating null, so the length comes from res.ptr.
    return std::string(buf.data(), res.ptr);
}

std::string json_string(std::string_view raw) {
    const std::string s = valid_utf8(raw);
    std::string out = "\"";
    for (char ch : s) {
        // Without the unsigned conversion, bytes from 0x80 up could be negative where char is
        // signed, and would pass the c < 0x20 test below. As it is, multi-byte characters are
        // copied unchanged byte by byte.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

// Keys are escaped here but values are copied as given, so plain text must go through json_string
// first. Members keep their order, repeated keys are not merged, and an empty list gives "{}".
std::string json_object(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : members) {
        if (!first) out += ", ";
        first = false;
        out += json_string(key);
        out += ": ";
        out += value;
    }
    out += "}";
    return out;
}

}  // namespace Orvanti::cli
