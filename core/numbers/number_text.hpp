#pragma once
// Number text: how one double is written inside a term and read back.
// Independent of the process locale: "." is the decimal point, "," a
// digit-group mark that reading skips.
#include <string>
#include <string_view>

namespace Orvanti::Operazioni {

// 15 significant digits, a half rounding away from zero on the exact decimal
// value; fixed notation for decimal exponents -5 < e < 15, else "1.5E-05" form;
// "NaN", "Infinity", "-Infinity"; "0" for both zeros.
std::string FormatNumber(double value);

// ParseNumber(FormatNumber(value)), without writing the text: the value
// kept to 15 significant digits, a zero without its sign.
double FormattedValue(double value);

// `value` rounded to `digits` significant digits (1 to 17), correctly, on
// its exact decimal value; zeros, infinities and NaN as they are.
double RoundedToSignificant(double value, int digits);

// The nearest double to the decimal value; NumberFormatError for any text
// outside the grammar (the empty text included).
double ParseNumber(std::string_view text);

}  // namespace Orvanti::Operazioni
