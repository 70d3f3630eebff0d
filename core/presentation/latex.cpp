#include "core/presentation/latex.hpp"

#include <cstddef>
#include <string_view>

namespace Orvanti::presentation {

namespace {

// Words in \text, with the characters LaTeX gives a meaning escaped.
std::string text_of(std::string_view words) {
    std::string out = "\\text{";
    for (const char c : words) {
        switch (c) {
            case '\\':
                out += "\\textbackslash{}";
                break;
            case '~':
                out += "\\textasciitilde{}";
                break;
            case '^':
                out += "\\textasciicircum{}";
                break;
            case '#':
            case '$':
            case '%':
            case '&':
            case '_':
            case '{':
            case '}':
                out += '\\';
                out += c;
                break;
            default:
                out += c;
        }
    }
    return out + "}";
}

// A digit grouping comma stays a comma, without the space LaTeX puts after
// a punctuation comma in maths.
std::string number_of(std::string_view text) {
    if (text == "Infinity") return "\\infty";
    if (text == "NaN") return "\\text{NaN}";
    std::string out;
    for (const char c : text) out += c == ',' ? std::string("{,}") : std::string(1, c);
    return out;
}

std::string operator_of(std::string_view op) {
    if (op == "≠") return "\\neq";
    if (op == "≈") return "\\approx";
    if (op == "→") return "\\to";
    return std::string(op);
}

std::string written(const MathNode& n);

std::string fenced(const MathNode& n) {
    return "\\left(" + written(n) + "\\right)";
}

bool is_atom(const MathNode& n) {
    return n.kind == MathKind::Number || n.kind == MathKind::Identifier;
}

std::string written(const MathNode& n) {
    switch (n.kind) {
        case MathKind::Number:
            return number_of(n.text);
        case MathKind::Identifier:
            return n.text;
        case MathKind::Text:
            return text_of(n.text);
        case MathKind::Sign: {
            const MathNode& operand = n.children.front();
            const bool loose = operand.kind == MathKind::Product ||
                               operand.kind == MathKind::Relation || operand.kind == MathKind::Sign;
            return (n.text == "+" ? "+" : "-") + (loose ? fenced(operand) : written(operand));
        }
        case MathKind::Fraction:
            return "\\frac{" + written(n.children[0]) + "}{" + written(n.children[1]) + "}";
        case MathKind::Radical: {
            std::string out;
            if (const MathNode* c = coefficient_of(n)) out = is_atom(*c) ? written(*c) : fenced(*c);
            out += n.index > 2 ? "\\sqrt[" + std::to_string(n.index) + "]{" : "\\sqrt{";
            return out + written(radicand_of(n)) + "}";
        }
        case MathKind::Product: {
            std::string out;
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                const MathNode& f = n.children[i];
                if (i > 0) out += " \\cdot ";
                out += i > 0 && f.kind == MathKind::Sign ? fenced(f) : written(f);
            }
            return out;
        }
        case MathKind::Power: {
            const MathNode& base = n.children[0];
            return (is_atom(base) ? written(base) : fenced(base)) + "^{" + written(n.children[1]) +
                   "}";
        }
        case MathKind::Relation: {
            std::string out = written(n.children.front());
            for (std::size_t i = 1; i < n.children.size(); ++i) {
                out += " " + operator_of(n.operators[i - 1]);
                if (!is_empty(n.children[i])) out += " " + written(n.children[i]);
            }
            return out;
        }
        case MathKind::Row: {
            std::string out;
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                if (i > 0) {
                    const bool words = n.children[i - 1].kind == MathKind::Text ||
                                       n.children[i].kind == MathKind::Text;
                    // Spaces in maths are not set: words take a control space.
                    out += words ? "\\ " : " \\qquad ";
                }
                out += written(n.children[i]);
            }
            return out;
        }
        case MathKind::Lines:
            break;
    }
    std::string out = "\\begin{array}{l}\n";
    for (std::size_t i = 0; i < n.children.size(); ++i)
        out += written(n.children[i]) + (i + 1 < n.children.size() ? " \\\\\n" : "\n");
    return out + "\\end{array}";
}

}  // namespace

std::string latex(const MathNode& node) {
    return written(node);
}

}  // namespace Orvanti::presentation
