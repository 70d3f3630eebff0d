/*
 * Rebuilds a three-line fraction for the terminal: built_up strips the old indent from numerator
 * and denominator, finds the bar in the central line, and centres both over its width. Widths are
 * counted in code points, because "─" takes three bytes in UTF-8.
 */
#include "cli/fraction_lines.hpp"

#include <string_view>

#include "core/text/utf8.hpp"

namespace Orvanti::cli {

namespace {

// The screens indent these lines by a fixed amount that does not centre them;
// the terminal lays them out afresh.
std::string_view without_indent(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

std::string centred(std::string_view text, std::size_t column, std::size_t bar_width) {
    const std::size_t width = text::code_point_count(text);
    // The comparison guards the unsigned subtraction, which would wrap for a text wider than the
    // bar.
    const std::size_t shift = width < bar_width ? (bar_width - width) / 2 : 0;
    return std::string(column + shift, ' ') + std::string(text) + "\n";
}

}  // namespace

std::string built_up(const std::string& numerator, const std::string& central,
                     const std::string& denominator) {
    const std::string_view num = without_indent(numerator);
    const std::string_view den = without_indent(denominator);
    if (num.empty() && den.empty()) return central.empty() ? std::string() : central + "\n";
    const std::size_t bar = central.find("─");
    if (bar == std::string::npos) return numerator + "\n" + central + "\n" + denominator + "\n";
    const std::string_view head = std::string_view(central).substr(0, bar);
    // With the central line "x   =   ───" the column is 8 and the bar width 3, so a numerator "5"
    // gets 8 + 1 spaces.
    const std::size_t column = text::code_point_count(head);
    const std::size_t bar_width = text::code_point_count(std::string_view(central).substr(bar));
    return centred(num, column, bar_width) + central + "\n" + centred(den, column, bar_width);
}

}  // namespace Orvanti::cli
