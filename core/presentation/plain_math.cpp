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

// A raised exponent in the raised digits and signs: ⁻⁷.
std::string raised(const MathNode& exponent) {
    static constexpr const char* digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const MathNode* digits_of = &exponent;
    std::string out;
    if (exponent.kind == MathKind::Sign) {
        out = exponent.text == "+" ? "⁺" : "⁻";
        digits_of = &exponent.children.front();
    }
    if (digits_of->kind != MathKind::Number ||
        digits_of->text.find_first_not_of("0123456789") != std::string::npos)
        return "^" + grouped(exponent);
    for (const char c : digits_of->text) out += digits[c - '0'];
    return out;
}

// Formulas of a row are set a wide gap apart, a word beside a formula a space.
std::string row(const MathNode& n) {
    std::string out;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0) {
            const bool words =
                n.children[i - 1].kind == MathKind::Text || n.children[i].kind == MathKind::Text;
            out += words ? " " : "      ";
        }
        out += plain_math(n.children[i]);
    }
    return out;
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
        case MathKind::Power: {
            const MathNode& base = n.children[0];
            return (is_atom(base) ? plain_math(base) : grouped(base)) + raised(n.children[1]);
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
            return row(n);
        case MathKind::Lines:
            break;
    }
    return joined(n, "\n");
}

}  // namespace Orvanti::presentation
