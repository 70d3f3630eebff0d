#include "cli/proportion_values.hpp"

#include <ostream>
#include <string_view>

#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/entry/value_form.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::cli {

namespace {

// Only the spaces around the signs go; a value's own inner spaces ("- 3/4") stay.
std::string strip_spaces(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return std::string();
    // The length counts both ends: in " 3/4 " the first kept index is 1 and the last is 3, so 3
    // characters are taken.
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// "A : B" into its two sides; nothing unless there is exactly one ":".
std::optional<std::array<std::string, 2>> split_ratio(const std::string& side) {
    const auto colon = side.find(':');
    if (colon == std::string::npos || side.find(':', colon + 1) != std::string::npos)
        return std::nullopt;
    // A side with nothing in it is accepted as an empty text: "x : " gives "x" and "".
    return std::array<std::string, 2>{strip_spaces(side.substr(0, colon)),
                                      strip_spaces(side.substr(colon + 1))};
}

// "x : 3 = 4 : 6" gives x, 3, 4 and 6. "1 : 2 : 3 = 4" has one "=" but two ":" on its left side,
// so it is refused by split_ratio.
std::optional<ProportionValues> read_written(const std::string& text) {
    const auto equals = text.find('=');
    if (equals == std::string::npos || text.find('=', equals + 1) != std::string::npos)
        return std::nullopt;
    const auto left = split_ratio(text.substr(0, equals));
    const auto right = split_ratio(text.substr(equals + 1));
    if (!left || !right) return std::nullopt;
    return ProportionValues{(*left)[0], (*left)[1], (*right)[0], (*right)[1]};
}

}  // namespace

std::string value_form_error(const ProportionValues& values) {
    for (const std::string& v : values)
        if (v != "x" && !entry::is_value_form(v)) return "not a number: \"" + v + "\"";
    return {};
}

std::optional<ProportionValues> read_proportion(const std::vector<std::string>& values,
                                                bool one_argument_form) {
    // Separate values are passed on untouched, without the space stripping that the written form
    // gets.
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
        // The unknown and an empty position are not numbers to begin with, so neither can be the
        // value to blame.
        if (v.empty() || v == "x") continue;
        try {
            // Only the exception matters and the number is dropped. The call still overwrites the
            // shared decomposition fields of Operazioni_matematiche.
            Operazioni::Operazioni_matematiche::Creo_decimale_da_stringa(v);
        } catch (const Operazioni::NumberFormatError&) {
            return "not a number: \"" + v + "\"";
        }
    }
    return logged;
}

}  // namespace Orvanti::cli
