#pragma once
// The three display lines of a value (numerator, central, denominator) drawn
// for a terminal as a built-up fraction.
#include <string>

namespace Orvanti::cli {

// The numerator and the denominator centred on the bar, with the central
// line's head ("x   =   ") on the bar's line; one line per "\n". Without a
// numerator and a denominator only the central line is drawn (nothing when it
// is empty too).
std::string built_up(const std::string& numerator, const std::string& central,
                     const std::string& denominator);

}  // namespace Orvanti::cli
