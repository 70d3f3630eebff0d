#pragma once
// A maths tree written in plain text, in the usual signs: a true minus "−",
// "·" for a product, a fraction "a/b" with parentheses where its parts need
// them, "2√2", "³√2". The typesetter reads the text back into the same tree.
#include <string>

#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

std::string plain_math(const MathNode& node);

}  // namespace Orvanti::presentation
