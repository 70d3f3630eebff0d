#pragma once
// The typesetter's maths tree back from QML data (as the screen state
// gives it, screens::math_json): each node a map of its kind's name
// ("number", "fraction", "radical", ...), its text, its index, its children
// and its operators, each missing one empty; for the item that draws it.
#include <QVariantMap>

#include "core/presentation/math_node.hpp"

namespace Orvanti::app {

// A map that is no node of a known kind reads as the empty Row.
presentation::MathNode math_node(const QVariantMap& tree);

}  // namespace Orvanti::app
