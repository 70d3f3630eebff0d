#include "app/math_tree.hpp"

#include <QStringList>
#include <QVariantList>

namespace Orvanti::app {

namespace {

// The number of children each kind has, as the typesetter makes it: the
// drawing reads them without asking again.
bool well_formed(const presentation::MathNode& n) {
    using presentation::MathKind;
    const std::size_t c = n.children.size();
    switch (n.kind) {
        case MathKind::Number:
        case MathKind::Identifier:
        case MathKind::Text:
            return c == 0;
        case MathKind::Sign:
            return c == 1;
        case MathKind::Fraction:
        case MathKind::Power:
            return c == 2;
        case MathKind::Radical:
            return c == 1 || c == 2;
        case MathKind::Product:
            return c >= 2;
        case MathKind::Relation:
            return c >= 2 && n.operators.size() + 1 == c;
        case MathKind::Row:
        case MathKind::Lines:
            break;
    }
    return true;
}

}  // namespace

presentation::MathNode math_node(const QVariantMap& tree) {
    using presentation::MathKind;
    presentation::MathNode out;
    const QString kind = tree.value("kind").toString();
    bool known = false;
    for (const MathKind k : {MathKind::Number, MathKind::Identifier, MathKind::Text, MathKind::Sign,
                             MathKind::Fraction, MathKind::Radical, MathKind::Product,
                             MathKind::Power, MathKind::Relation, MathKind::Row, MathKind::Lines}) {
        const std::string_view name = presentation::kind_name(k);
        if (kind == QLatin1StringView(name.data(), static_cast<qsizetype>(name.size()))) {
            out.kind = k;
            known = true;
        }
    }
    if (!known) return {};
    out.text = tree.value("text").toString().toStdString();
    out.index = tree.value("index").toInt();
    for (const QVariant& child : tree.value("children").toList())
        out.children.push_back(math_node(child.toMap()));
    for (const QString& op : tree.value("operators").toStringList())
        out.operators.push_back(op.toStdString());
    return well_formed(out) ? out : presentation::MathNode{};
}

}  // namespace Orvanti::app
