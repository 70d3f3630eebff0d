#pragma once
// The typesetter's maths tree as QML data: each node a map of its kind's
// name ("number", "fraction", "radical", ...), its text, its index, its
// children and its operators; and back, for the item that draws it.
#include <QVariantMap>

#include "core/presentation/math_node.hpp"

namespace Orvanti::app {

QVariantMap math_tree(const presentation::MathNode& node);
// A map that is no node of a known kind reads as the empty Row.
presentation::MathNode math_node(const QVariantMap& tree);

}  // namespace Orvanti::app
