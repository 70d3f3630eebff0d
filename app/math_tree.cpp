#include "app/math_tree.hpp"

#include <QStringList>
#include <QVariantList>

namespace Orvanti::app {

QVariantMap math_tree(const presentation::MathNode& node) {
    QVariantList children;
    children.reserve(static_cast<qsizetype>(node.children.size()));
    for (const presentation::MathNode& child : node.children) children.append(math_tree(child));
    QStringList operators;
    for (const std::string& op : node.operators) operators.append(QString::fromStdString(op));
    const std::string_view kind = presentation::kind_name(node.kind);
    return {{"kind", QString::fromUtf8(kind.data(), static_cast<qsizetype>(kind.size()))},
            {"text", QString::fromStdString(node.text)},
            {"index", node.index},
            {"children", children},
            {"operators", operators}};
}

}  // namespace Orvanti::app
