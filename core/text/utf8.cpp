#include "core/text/utf8.hpp"

namespace Orvanti::text {

std::size_t code_point_count(std::string_view s) {
    std::size_t n = 0;
    for (unsigned char c : s) {
        if ((c & 0xC0U) != 0x80U) ++n;
    }
    return n;
}

std::string_view without_last_code_point(std::string_view s) {
    std::size_t end = s.size();
    // Back over continuation bytes to the byte that starts the code point.
    while (end > 0 && (static_cast<unsigned char>(s[end - 1]) & 0xC0U) == 0x80U) --end;
    return s.substr(0, end == 0 ? 0 : end - 1);
}

std::string replace_all(std::string_view s, std::string_view from, std::string_view to) {
    // An empty `from` is found at every position with length zero, so `pos` would never advance
    // and the loop would not end.
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        // The search resumes behind the match in `s` and never looks into `to`, so replacing "a"
        // by "aa" ends.
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string remove_all(std::string_view s, std::string_view what) {
    return replace_all(s, what, "");
}

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

bool in(unsigned char c, unsigned char low, unsigned char high) {
    return c >= low && c <= high;
}

bool control(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

Decoded decode(std::string_view s, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80U) return {lead, 1, true};
    // The second byte's range excludes overlong forms (E0, F0), surrogates
    // (ED) and code points above U+10FFFF (F4).
    std::size_t length = 0;
    unsigned char low = 0x80U;
    unsigned char high = 0xBFU;
    char32_t cp = 0;
    if (in(lead, 0xC2U, 0xDFU)) {
        length = 2;
        cp = lead & 0x1FU;
    } else if (in(lead, 0xE0U, 0xEFU)) {
        length = 3;
        cp = lead & 0x0FU;
        if (lead == 0xE0U) low = 0xA0U;
        if (lead == 0xEDU) high = 0x9FU;
    } else if (in(lead, 0xF0U, 0xF4U)) {
        length = 4;
        cp = lead & 0x07U;
        if (lead == 0xF0U) low = 0x90U;
        if (lead == 0xF4U) high = 0x8FU;
    } else {
        return {};
    }
    for (std::size_t k = 1; k < length; ++k) {
        const bool fits = at + k < s.size() &&
                          (k == 1 ? in(byte(at + k), low, high) : in(byte(at + k), 0x80U, 0xBFU));
        if (!fits) return {0, k, false};
        cp = (cp << 6U) | (byte(at + k) & 0x3FU);
    }
    return {cp, length, true};
}

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = decode(s, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

std::string valid_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const Decoded d = decode(s, i);
        if (d.valid) {
            out.append(s.substr(i, d.length));
        } else {
            out.append(replacement);
        }
        i += d.length;
    }
    return out;
}

std::string one_line(std::string_view s, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        if (chars == max_chars) return out + "...";
        const Decoded d = decode(s, i);
        if (!d.valid || control(d.code_point)) {
            out += '?';
        } else {
            out.append(s.substr(i, d.length));
        }
        i += d.length;
    }
    return out;
}

std::string tidy(std::string_view s) {
    constexpr std::string_view blank = " \t\r\n";
    const std::size_t first = s.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    s = s.substr(first, s.find_last_not_of(blank) - first + 1);
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == ' ' && i > 0 && s[i - 1] == ' ') continue;
        out += s[i];
    }
    return out;
}

}  // namespace Orvanti::text
