#include "cli/proportion_values.hpp"

#include <ostream>
#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::cli {

namespace {

// Only the spaces around the signs go; a value's own inner spaces ("- 3/4") stay.
std::string strip_spaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "A : B" into its two sides; nothing unless there is exactly one ":".
std::optional<std::array<std::string, 2>> split_ratio(const std::string& side) {
    const auto colon = side.find(':');
    if (colon == std::string::npos || side.find(':', colon + 1) != std::string::npos)
        return std::nullopt;
    return std::array<std::string, 2>{strip_spaces(side.substr(0, colon)),
                                      strip_spaces(side.substr(colon + 1))};
}

std::optional<ProportionValues> read_written(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || text.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    const auto left = split_ratio(text.substr(0, equals));
    const auto right = split_ratio(text.substr(equals + 1));
    if (!left || !right) return std::nullopt;
    return ProportionValues{(*left)[0], (*left)[1], (*right)[0], (*right)[1]};
}

// Reads a value from the front, one part of the form at a time; each part
// says whether it was there, and takes it only then.
class FormReader {
  public:
    explicit FormReader(std::string_view text) : rest_(text) {}

    bool at_end() const { return rest_.empty(); }
    bool take(std::string_view what) {
        if (!rest_.starts_with(what)) return false;
        rest_.remove_prefix(what.size());
        return true;
    }
    // "-", or the library's "- ".
    bool sign() {
        if (!take("-")) return false;
        take(" ");
        return true;
    }
    // Digits with at most one ".", which may end the number ("5."), and ","
    // only between digits before it. At most 15 digits, as the keypad
    // allows, a lone "0" before the "." aside ("0.333333333333333", as the
    // app writes a third).
    bool number() {
        const auto is = [this](std::size_t at, char c) {
            return at < rest_.size() && rest_[at] == c;
        };
        const auto digit = [this](std::size_t at) {
            return at < rest_.size() && rest_[at] >= '0' && rest_[at] <= '9';
        };
        std::size_t digits = 0;
        std::size_t i = 0;
        for (; digit(i) || (i > 0 && is(i, ',') && digit(i - 1) && digit(i + 1)); ++i)
            if (!is(i, ',')) ++digits;
        if (i == 0) return false;
        if (is(i, '.')) {
            if (i == 1 && is(0, '0')) digits = 0;
            for (++i; digit(i); ++i) ++digits;
        }
        rest_.remove_prefix(i);
        return digits <= max_digits;
    }
    // A number, or one in parentheses as the root operations write a radicand.
    bool radicand() { return take("(") ? number() && take(")") : number(); }
    // What may end a value: nothing, or "/" and an unsigned number.
    bool end_with_denominator() { return at_end() || (take("/") && number() && at_end()); }

  private:
    static constexpr std::size_t max_digits = 15;
    std::string_view rest_;
};

constexpr std::string_view root = "√";

}  // namespace

// [sign] number ["/" number], or [sign] [coefficient] "√" radicand
// ["/" number]; a coefficient is a number, or "(" [sign] number ["/" number]
// ")", and the sign stands before the value or in the parentheses, not in
// both. No denominator follows a fraction coefficient's root: the reading
// would take "(3/4)√5/2" for the numerator "3/4".
bool is_value_form(std::string_view text) {
    if (text.empty()) return true;
    FormReader r(text);
    const bool signed_value = r.sign();
    bool fraction_coefficient = false;
    if (r.take("(")) {
        if (r.sign() && signed_value) return false;
        if (!r.number()) return false;
        fraction_coefficient = r.take("/");
        if (fraction_coefficient && !r.number()) return false;
        if (!r.take(")") || !r.take(root)) return false;
    } else if (!r.take(root)) {
        if (!r.number()) return false;
        if (!r.take(root)) return r.end_with_denominator();
    }
    if (!r.radicand()) return false;
    return fraction_coefficient ? r.at_end() : r.end_with_denominator();
}

std::string value_form_error(const ProportionValues& values) {
    for (const std::string& v : values)
        if (v != "x" && !is_value_form(v)) return "not a number: \"" + v + "\"";
    return {};
}

std::optional<ProportionValues> read_proportion(const std::vector<std::string>& values,
                                                bool one_argument_form) {
    if (values.size() == 4) return ProportionValues{values[0], values[1], values[2], values[3]};
    if (values.size() == 1 && one_argument_form) return read_written(values[0]);
    return std::nullopt;
}

void fill_entry_slots(entry::EntryRecord& entry, const ProportionValues& v) {
    entry.set_entry_slots(v[0], v[1], v[2], v[3]);
}

void warn_about_commas(const ProportionValues& values, std::ostream& err) {
    for (const std::string& v : values) {
        if (text::contains(v, ",")) {
            err << ", is read as digit grouping; write decimals with a point (0.5)\n";
            return;
        }
    }
}

std::string typed_value_error(const ProportionValues& values, const std::string& logged) {
    for (const std::string& v : values) {
        if (v.empty() || v == "x") continue;
        try {
            Operazioni::Operazioni_matematiche::Creo_decimale_da_stringa(v);
        } catch (const Operazioni::NumberFormatError&) {
            return "not a number: \"" + v + "\"";
        }
    }
    return logged;
}

}  // namespace Orvanti::cli
