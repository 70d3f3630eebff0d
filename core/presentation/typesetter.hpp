#pragma once
// Reads the texts the logic writes into labels (term strings, result and
// step lines, the written proportion, the theory formulas) into maths trees,
// so that every front end sets them the same way.
#include <string_view>

#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

// One label's text as a tree. Terms read as the arithmetic writes them:
// "(2)√(2)" a radical with a coefficient, "√(1/6)" a radical over a
// fraction, "√5/3" a root over 3, "- 3/4" a negative fraction, "3/4  ∙  5"
// a product, "x   :   9   =   12   :   30" a relation. A wide gap of six or
// more spaces separates formulas set on one line (a Row), line breaks
// separate lines (Lines; empty lines are left out), and a line that does not
// read as maths is a Text node. The empty text gives the empty Row.
MathNode typeset(std::string_view text);

// The three stacked lines of a built-up result or step (numerator line,
// central line with its bar of "─" and any "x   =   " before it,
// denominator line) as one tree: the relation before the bar with the
// fraction as its last operand ("x = 18/5" built up). When the numerator and
// denominator lines are empty, the central line alone is read.
MathNode typeset_built_up(std::string_view numerator, std::string_view central,
                          std::string_view denominator);

}  // namespace Orvanti::presentation
