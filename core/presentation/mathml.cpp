#include "core/presentation/mathml.hpp"

#include <cstddef>
#include <string_view>

namespace Orvanti::presentation {

namespace {

std::string escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            out += c;
        }
    }
    return out;
}

std::string element(std::string_view name, const std::string& content) {
    return "<" + std::string(name) + ">" + content + "</" + std::string(name) + ">";
}

std::string mo(std::string_view op) {
    return element("mo", escaped(op));
}

std::string written(const MathNode& n);

std::string fenced(const MathNode& n) {
    return element("mrow", mo("(") + written(n) + mo(")"));
}

bool is_atom(const MathNode& n) {
    return n.kind == MathKind::Number || n.kind == MathKind::Identifier;
}

std::string row_of(const MathNode& n) {
    std::string out;
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        if (i > 0) {
            const bool words =
                n.children[i - 1].kind == MathKind::Text || n.children[i].kind == MathKind::Text;
            out += words ? "<mspace width=\"0.3em\"/>" : "<mspace width=\"2em\"/>";
        }
        out += written(n.children[i]);
    }
    return element("mrow", out);
}

std::string written(const MathNode& n) {
    switch (n.kind) {
        case MathKind::Number:
            return element("mn", escaped(n.text));
        case MathKind::Identifier:
            return element("mi", escaped(n.text));
        case MathKind::Text:
            return element("mtext", escaped(n.text));
        case MathKind::Sign: {
            const MathNode& operand = n.children.front();
            const bool loose = operand.kind == MathKind::Product ||
                               operand.kind == MathKind::Relation || operand.kind == MathKind::Sign;
            return element("mrow", mo(n.text) + (loose ? fenced(operand) : written(operand)));
        }
        case MathKind::Fraction:
            return element("mfrac", element("mrow", written(n.children[0])) +
                                        element("mrow", written(n.children[1])));
        case MathKind::Radical: {
            const std::string radicand = element("mrow", written(radicand_of(n)));
            std::string root =
                n.index > 2 ? element("mroot", radicand + element("mn", std::to_string(n.index)))
                            : element("msqrt", radicand);
            const MathNode* c = coefficient_of(n);
            if (c == nullptr) return root;
            // An invisible times: 2√2 is a product.
            return element("mrow", (is_atom(*c) ? written(*c) : fenced(*c)) + mo("\u2062") + root);
        }
        case MathKind::Product: {
            std::string out;
            for (std::size_t i = 0; i < n.children.size(); ++i) {
                const MathNode& f = n.children[i];
                if (i > 0) out += mo("·");
                out += i > 0 && f.kind == MathKind::Sign ? fenced(f) : written(f);
            }
            return element("mrow", out);
        }
        case MathKind::Power: {
            const MathNode& base = n.children[0];
            return element("msup", (is_atom(base) ? written(base) : fenced(base)) +
                                       element("mrow", written(n.children[1])));
        }
        case MathKind::Relation: {
            std::string out = written(n.children.front());
            for (std::size_t i = 1; i < n.children.size(); ++i) {
                out += mo(n.operators[i - 1]);
                if (!is_empty(n.children[i])) out += written(n.children[i]);
            }
            return element("mrow", out);
        }
        case MathKind::Row:
            return row_of(n);
        case MathKind::Lines:
            break;
    }
    std::string rows;
    for (const MathNode& line : n.children) rows += element("mtr", element("mtd", written(line)));
    return "<mtable columnalign=\"left\">" + rows + "</mtable>";
}

}  // namespace

std::string mathml(const MathNode& node) {
    return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">" + written(node) +
           "</math>";
}

}  // namespace Orvanti::presentation
