#pragma once
// The shape of a maths text as a small tree, for front ends to draw (QML
// items, MathML, plain text) and to read aloud. The labels keep the texts the
// logic writes; a tree is only how one of them is set.
#include <string>
#include <string_view>
#include <vector>

namespace Orvanti::presentation {

enum class MathKind {
    // `text`: the number as written, without a sign: "18", "0.666667",
    // "1E-05", "Infinity", "NaN".
    Number,
    // `text`: a letter that stands for a value: "x", "a".
    Identifier,
    // `text`: words, or anything else that is not maths, as written.
    Text,
    // `text`: "−" (U+2212) or "+"; children: {operand}.
    Sign,
    // children: {numerator, denominator}, drawn built up.
    Fraction,
    // `index`: 2, 3 or 4; children: {radicand}, or {coefficient, radicand}
    // for a coefficient written before the root (2√2).
    Radical,
    // children: two or more factors.
    Product,
    // children: {base, exponent}, the exponent set raised: the 10⁻⁷ of a
    // number in exponent form, 2.76699 · 10⁻⁷.
    Power,
    // children: two or more operands; `operators`: one "=", ":" or "≠" (a
    // shared answer also "≈" and "→") between each pair of neighbours. An
    // operand may be an empty Row ("x = ").
    Relation,
    // children: separate formulas set side by side, or words (Text) with a
    // formula among them; none for the empty text.
    Row,
    // children: the lines of a text of several lines, stacked.
    Lines,
};

struct MathNode {
    MathKind kind = MathKind::Row;
    std::string text;
    int index = 0;
    std::vector<MathNode> children;
    std::vector<std::string> operators;

    bool operator==(const MathNode&) const = default;
};

// The kind as a word ("number", "identifier", "text", "sign", "fraction",
// "radical", "product", "power", "relation", "row", "lines"), for bridges that pass
// the tree on as data.
std::string_view kind_name(MathKind kind);

// A radical's radicand, and its coefficient or nullptr.
const MathNode& radicand_of(const MathNode& radical);
const MathNode* coefficient_of(const MathNode& radical);

// True for the empty Row, which an empty text or a missing operand gives.
inline bool is_empty(const MathNode& node) {
    return node.kind == MathKind::Row && node.children.empty();
}

}  // namespace Orvanti::presentation
