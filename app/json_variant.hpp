#pragma once
// The core's JSON values as QML data: an object a QVariantMap, an array a
// QVariantList, a string a QString, a number a double. The screen state
// reaches QML this way, under the names the core gives it.
#include <QVariant>

#include "core/text/json.hpp"

namespace Orvanti::app {

QVariant to_variant(const text::json::Value& value);

}  // namespace Orvanti::app
