#pragma once
// The typesetter's maths tree as QML data: each node a map of its kind's
// name ("number", "fraction", "radical", ...), its text, its index, its
// children and its operators, for the QML that draws it.
#include <QVariantMap>

#include "core/presentation/math_node.hpp"

namespace Orvanti::app {

QVariantMap math_tree(const presentation::MathNode& node);

}  // namespace Orvanti::app
