#pragma once
// A maths tree written on one line of plain text, in the usual signs: a true
// minus "−", "·" for a product, a fraction "a/b" with parentheses where its
// parts need them, "2√2", "³√(2)".
#include <string>

#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

std::string plain_math(const MathNode& node);

}  // namespace Orvanti::presentation
