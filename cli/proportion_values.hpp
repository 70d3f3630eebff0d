#pragma once
// The four values of a proportion as the command line takes them.
#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entry/entry_record.hpp"

namespace Orvanti::cli {

// Values of positions a, b, c and d, exactly as given.
using ProportionValues = std::array<std::string, 4>;

// Four values, or (when `one_argument_form`) also one "A : B = C : D";
// nothing when the count or the form is wrong.
std::optional<ProportionValues> read_proportion(const std::vector<std::string>& values,
                                                bool one_argument_form);

// Writes the entry slots a, b, c and d as the board would.
void fill_entry_slots(entry::EntryRecord& entry, const ProportionValues& values);

// Students who write decimals with a comma get their value read with the
// comma as digit grouping ("1,5" is 15): a warning on `err`, once, when any
// value holds ",". The value itself is taken as it is.
void warn_about_commas(const ProportionValues& values, std::ostream& err);

// The number-format error naming the first value (other than "x") in none
// of the forms the keypad or the app writes (entry::is_value_form), or
// empty when every value is in one.
std::string value_form_error(const ProportionValues& values);

// The number-format error of a solve or a verification, naming the value as
// typed that does not read as a number rather than a text the arithmetic
// built from it; `logged` when each value reads on its own.
std::string typed_value_error(const ProportionValues& values, const std::string& logged);

}  // namespace Orvanti::cli
