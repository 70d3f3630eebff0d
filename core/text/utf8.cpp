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
    if (from.empty()) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t pos = 0;
    while (true) {
        std::size_t hit = s.find(from, pos);
        if (hit == std::string_view::npos) break;
        out.append(s.substr(pos, hit - pos));
        out.append(to);
        pos = hit + from.size();
    }
    out.append(s.substr(pos));
    return out;
}

std::string remove_all(std::string_view s, std::string_view what) {
    return replace_all(s, what, "");
}

namespace {

// Length of the well-formed UTF-8 sequence at `i` (overlong forms and
// surrogates are not), 0 when there is none; its code point in `cp`.
std::size_t sequence_at(std::string_view s, std::size_t i, char32_t& cp) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80U) {
        cp = lead;
        return 1;
    }
    struct Form {
        unsigned char mask, bits;  // the lead byte's marker
        std::size_t length;
        char32_t min;  // below it, the form is overlong
    };
    constexpr Form forms[] = {
        {0xE0U, 0xC0U, 2, 0x80}, {0xF0U, 0xE0U, 3, 0x800}, {0xF8U, 0xF0U, 4, 0x10000}};
    std::size_t length = 0;
    char32_t min = 0;
    for (const Form& f : forms) {
        if ((lead & f.mask) != f.bits) continue;
        length = f.length;
        min = f.min;
        cp = lead & static_cast<unsigned char>(~f.mask);
    }
    if (length == 0) return 0;
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0U) != 0x80U) return 0;
        cp = (cp << 6U) | (byte(i + k) & 0x3FU);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

bool control(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

bool is_valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t length = sequence_at(s, i, cp);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string to_valid_utf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = 0;
        const std::size_t length = sequence_at(s, i, cp);
        if (length == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(s.substr(i, length));
            i += length;
        }
    }
    return out;
}

std::string one_line(std::string_view s, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++chars) {
        if (chars == max_chars) return out + "...";
        char32_t cp = 0;
        const std::size_t length = sequence_at(s, i, cp);
        if (length == 0 || control(cp)) {
            out += '?';
            i += length == 0 ? 1 : length;
        } else {
            out.append(s.substr(i, length));
            i += length;
        }
    }
    return out;
}

}  // namespace Orvanti::text
