/*
 * Checks keypad text by scanning it byte by byte, with no state kept between calls. The shape
 * check accepts any beginning of a well-formed entry and names the first fault it meets. The
 * completeness check looks only for what a growing entry may still lack, so its answer means
 * something only for text whose shape is sound.
 */
#include "tests/support/keypad_shape.hpp"

namespace Orvanti::testing {

namespace {
// Several bytes long in UTF-8, hence the comparison over root.size() bytes instead of one char.
constexpr std::string_view root = "√";
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}
}  // namespace

std::string keypad_shape_fault(std::string_view d) {
    if (d.substr(0, 1) == "-") d.remove_prefix(1);
    if (d.substr(0, root.size()) == root) d.remove_prefix(root.size());
    const std::size_t slash = d.find('/');
    // Without a slash, find gives npos and the first part is the whole text; the empty second part
    // then passes the loop, as it does for "3/".
    const std::string_view parts[2] = {d.substr(0, slash),
                                       slash == std::string_view::npos ? "" : d.substr(slash + 1)};
    if (slash != std::string_view::npos && parts[0].empty()) return "\"/\" without a numerator";
    for (std::string_view part : parts) {
        int points = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            if (c == '.') {
                if (i == 0) return "a part begins with \".\"";
                if (++points > 1) return "two \".\" in one part";
            } else if (!is_digit(c)) {
                return "stray character";
            }
        }
        // "0.5" passes because a point follows the zero, while "05" fails.
        if (part.size() >= 2 && part[0] == '0' && is_digit(part[1])) return "a leading zero";
    }
    return "";
}

bool keypad_value_complete(std::string_view d) {
    if (d.empty() || d == "-" || d == root || d == "-√") return false;
    if (d.back() == '/') return false;
    // "3/0.0" has nothing but zeros and points after the slash and is refused; "3/0.5" is accepted
    // at the 5.
    const std::size_t slash = d.find('/');
    if (slash == std::string_view::npos) return true;
    // A denominator of zeros and points only reads as zero.
    return d.find_first_not_of("0.", slash + 1) != std::string_view::npos;
}

bool keypad_part_has_point(std::string_view d) {
    const std::size_t slash = d.find('/');
    // The slash stays in the part, which cannot affect a search for a point: "1.5/2" gives "/2",
    // so false.
    const std::string_view part = slash == std::string_view::npos ? d : d.substr(slash);
    return part.find('.') != std::string_view::npos;
}

}  // namespace Orvanti::testing
