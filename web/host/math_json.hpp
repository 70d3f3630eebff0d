#pragma once
// A maths tree from the core's typesetter as JSON, for the page to draw as
// MathML: {"kind": "fraction", "children": [...]}, with "text", "index" and
// "operators" where the kind has them.
#include <string>

#include "core/presentation/math_node.hpp"

namespace Orvanti::web {

std::string math_json(const presentation::MathNode& node);

}  // namespace Orvanti::web
