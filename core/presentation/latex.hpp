#pragma once
// A maths tree written as LaTeX, for notes typeset with it: a formula for a
// display ("x = \frac{18}{5}"), its words in \text, lines as a left-aligned
// array. Only what core LaTeX has: \frac, \sqrt, \cdot, \neq, \approx, \to.
#include <string>

#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

std::string latex(const MathNode& node);

}  // namespace Orvanti::presentation
