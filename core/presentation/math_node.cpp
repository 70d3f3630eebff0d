#include "core/presentation/math_node.hpp"

namespace Orvanti::presentation {

std::string_view kind_name(MathKind kind) {
    switch (kind) {
        case MathKind::Number:
            return "number";
        case MathKind::Identifier:
            return "identifier";
        case MathKind::Text:
            return "text";
        case MathKind::Sign:
            return "sign";
        case MathKind::Fraction:
            return "fraction";
        case MathKind::Radical:
            return "radical";
        case MathKind::Product:
            return "product";
        case MathKind::Power:
            return "power";
        case MathKind::Relation:
            return "relation";
        case MathKind::Row:
            return "row";
        case MathKind::Lines:
            break;
    }
    return "lines";
}

// The radicand comes last with or without a coefficient; children must not be empty.
const MathNode& radicand_of(const MathNode& radical) {
    return radical.children.back();
}

const MathNode* coefficient_of(const MathNode& radical) {
    return radical.children.size() == 2 ? &radical.children.front() : nullptr;
}

}  // namespace Orvanti::presentation
