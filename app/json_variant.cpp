#include "app/json_variant.hpp"

#include <QVariantList>
#include <QVariantMap>

namespace Orvanti::app {

QVariant to_variant(const text::json::Value& value) {
    using Kind = text::json::Value::Kind;
    switch (value.kind()) {
        case Kind::Null:
            return QVariant::fromValue(nullptr);
        case Kind::Bool:
            return value.boolean();
        case Kind::Number:
            return value.number();
        case Kind::String:
            return QString::fromStdString(value.string());
        case Kind::Array: {
            QVariantList out;
            out.reserve(static_cast<qsizetype>(value.array().size()));
            for (const text::json::Value& v : value.array()) out.append(to_variant(v));
            return out;
        }
        case Kind::Object: {
            QVariantMap out;
            for (const text::json::Member& m : value.object())
                out.insert(QString::fromStdString(m.name), to_variant(m.value));
            return out;
        }
    }
    return {};
}

}  // namespace Orvanti::app
