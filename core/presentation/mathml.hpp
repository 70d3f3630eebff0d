#pragma once
// A maths tree written as MathML, for the clipboard: a whole <math> element
// that office suites, browsers and editors paste as maths. Numbers are <mn>,
// letters <mi>, words <mtext>; a true minus, "·" for a product and its
// signed factors in brackets, fractions and radicals built up, a power as
// <msup>, lines as a table.
#include <string>

#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

std::string mathml(const MathNode& node);

}  // namespace Orvanti::presentation
