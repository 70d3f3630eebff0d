#include "core/presentation/plain_math.hpp"

#include <cstddef>

namespace Orvanti::presentation {

namespace {

bool is_atom(const MathNode& n) {
    return n.kind == MathKind::Number || n.kind == MathKind::Identifier;
}

std::string grouped(const MathNode& n) {
    return "(" + plain_math(n) + ")";
}

// A fraction's part is set in parentheses unless it is a number, a letter
// or a bare radical: "(−18)/5" is the fraction of a negative numerator, and
// "−18/5" the negative of a fraction.
std::string fraction_part(const MathNode& n) {
    const bool plain = is_atom(n) || (n.kind == MathKind::Radical && coefficient_of(n) == nullptr);
    return plain ? plain_math(n) : grouped(n);
}

std::string index_mark(int index) {
    if (index == 3) return "³";
    if (index == 4) return "⁴";
    return "";
}

std::string radical(const MathNode& n) {
    std::string out;
    if (const MathNode* c = coefficient_of(n)) out = is_atom(*c) ? plain_math(*c) : grouped(*c);
    const MathNode& r = radicand_of(n);
    return out + index_mark(n.index) + "√" + (is_atom(r) ? plain_math(r) : grouped(r));
}

std::string joined(const MathNode& n, const char* between) {
    std::string out;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0) out += between;
        out += plain_math(n.children[i]);
    }
    return out;
}

}  // namespace

std::string plain_math(const MathNode& n) {
    switch (n.kind) {
        case MathKind::Number:
        case MathKind::Identifier:
        case MathKind::Text:
            return n.text;
        case MathKind::Sign: {
            const MathNode& operand = n.children.front();
            const bool loose = operand.kind == MathKind::Product ||
                               operand.kind == MathKind::Relation || operand.kind == MathKind::Sign;
            return n.text + (loose ? grouped(operand) : plain_math(operand));
        }
        case MathKind::Fraction:
            return fraction_part(n.children[0]) + "/" + fraction_part(n.children[1]);
        case MathKind::Radical:
            return radical(n);
        case MathKind::Product: {
            std::string out;
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                const MathNode& f = n.children[i];
                if (i > 0) out += " · ";
                // A signed factor after the first is set in parentheses: 3 · (−2).
                out += i > 0 && f.kind == MathKind::Sign ? grouped(f) : plain_math(f);
            }
            return out;
        }
        case MathKind::Relation: {
            std::string out = plain_math(n.children.front());
            for (std::size_t i = 1; i < n.children.size(); ++i) {
                out += " " + n.operators[i - 1];
                if (!is_empty(n.children[i])) out += " " + plain_math(n.children[i]);
            }
            return out;
        }
        case MathKind::Row:
            // As wide a gap as the labels part their formulas by.
            return joined(n, "      ");
        case MathKind::Lines:
            break;
    }
    return joined(n, "\n");
}

}  // namespace Orvanti::presentation
