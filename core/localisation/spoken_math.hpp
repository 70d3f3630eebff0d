#pragma once
// Maths read aloud: a tree from the typesetter in words of the shown
// language, for screen readers ("x equals 18 over 5", "x è uguale a 18
// fratto 5", "2 times the square root of 2", "x is to 9 as 12 is to 30").
#include <string>
#include <string_view>

#include "core/presentation/math_node.hpp"

namespace Orvanti::localisation {

// `node` in words of `lingua`, a stored-language value ("English",
// "Español", "Français"; any other value is Italian). Numbers are spoken with
// the language's decimal sign; a text that is not maths is kept as it is.
std::string spoken(const presentation::MathNode& node, std::string_view lingua);

// A board slot read by its letter and what it shows: "a: 9", "b: 3 over 4",
// "c: x", and "d: empty" for a slot that shows nothing or its own letter.
std::string slot_name(std::string_view letter, std::string_view shown, std::string_view lingua);

}  // namespace Orvanti::localisation
