#pragma once
// The four values of a proportion as the command line takes them.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Orvanti::cli {

// Values of positions a, b, c and d, exactly as given.
using ProportionValues = std::array<std::string, 4>;

// Four values, or (when `one_argument_form`) also one "A : B = C : D";
// nothing when the count or the form is wrong.
std::optional<ProportionValues> read_proportion(const std::vector<std::string>& values,
                                                bool one_argument_form);

// Writes the entry slots a, b, c and d as the board would.
void fill_entry_slots(const ProportionValues& values);

}  // namespace Orvanti::cli
