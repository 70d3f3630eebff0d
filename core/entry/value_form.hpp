#pragma once
// The forms in which a value of a proportion is written: those a student
// types on the keypad and those the app itself writes for terms. A value
// that comes from outside the keypad (a written proportion, a stored
// history) is taken only in one of them; anything else the arithmetic
// would misread ("√√16" as 4, "1e308" as an infinity).
#include <string_view>

namespace Orvanti::entry {

// A signed integer or decimal ("-3", "2.5", "5.", "1,5" with "," as digit
// grouping), a fraction ("-3/4", "- 3/4"), a square root with an optional
// coefficient and denominator ("√5", "-√2.5/3", "3√5", "(- 3/4)√5",
// "(2)√(3)"); every number of at most 15 digits, as the keypad allows. The
// empty value (an empty slot) is one too.
bool is_value_form(std::string_view value);

}  // namespace Orvanti::entry
