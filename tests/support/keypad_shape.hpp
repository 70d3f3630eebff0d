#pragma once
// The grammar of what the keypad may show and store, as an oracle for the
// property test and the keypad fuzz target.
#include <string>
#include <string_view>

namespace Orvanti::testing {

// What is wrong with a display that must still be able to grow into
// [-][√]part[/part] (a part: digits with at most one ".", never beginning
// with "." nor with a zero followed by another digit); "" when nothing is.
std::string keypad_shape_fault(std::string_view display);

// A display that the enter key may store: not empty, not a lone "-", "√" or
// "-√", not ending in "/", and no denominator that reads as zero ("0", "0.",
// "0.00").
bool keypad_value_complete(std::string_view display);

// The part being typed holds a "." (the keypad's flag must agree).
bool keypad_part_has_point(std::string_view display);

}  // namespace Orvanti::testing
