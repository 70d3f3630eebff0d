#include "app/screen_state_scope.hpp"

#include <QJSEngine>

namespace Orvanti::app {

ScreenStateHolder::ScreenStateHolder(QQuickItem* root) : QObject(root) {
    if (QJSEngine* engine = qjsEngine(root)) value_ = engine->newObject();
}

ScreenStateHolder* ScreenStateHolder::of(const QQuickItem* root) {
    if (root == nullptr) return nullptr;
    return root->findChild<ScreenStateHolder*>(QString(), Qt::FindDirectChildrenOnly);
}

ScreenStateHolder* ScreenStateHolder::above(const QQuickItem* item) {
    for (const QQuickItem* it = item; it != nullptr; it = it->parentItem())
        if (ScreenStateHolder* holder = of(it)) return holder;
    return nullptr;
}

void ScreenStateHolder::set(const QJSValue& value,
                            const std::shared_ptr<const text::json::Value>& json) {
    if (json == json_ || (json && json_ && *json == *json_)) return;
    json_ = json;
    value_ = value;
    emit changed();
}

ScreenStateAttached::ScreenStateAttached(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    if (item_)
        connect(item_, &QQuickItem::parentChanged, this, [this] {
            ScreenStateHolder* before = holder_;
            resolve();
            if (holder_ != before) emit valueChanged();
        });
    resolve();
}

void ScreenStateAttached::resolve() {
    ScreenStateHolder* holder = ScreenStateHolder::above(item_);
    if (holder == holder_) return;
    disconnect(heard_);
    holder_ = holder;
    if (holder != nullptr)
        heard_ =
            connect(holder, &ScreenStateHolder::changed, this, &ScreenStateAttached::valueChanged);
}

QJSValue ScreenStateAttached::value() {
    if (!holder_) resolve();
    if (holder_) return holder_->value();
    if (empty_.isUndefined())
        if (QJSEngine* engine = qjsEngine(parent())) empty_ = engine->newObject();
    return empty_;
}

}  // namespace Orvanti::app
