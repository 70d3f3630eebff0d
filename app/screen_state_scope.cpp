#include "app/screen_state_scope.hpp"

#include "app/json_variant.hpp"

namespace Orvanti::app {

const QJSValue& MadeState::value(QJSEngine* engine) const {
    if (value_.isUndefined() && engine != nullptr)
        value_ = engine->toScriptValue(to_variant(json_));
    return value_;
}

ScreenStateHolder::ScreenStateHolder(QQuickItem* root) : QObject(root) {
    if (QJSEngine* engine = qjsEngine(root)) empty_ = engine->newObject();
}

QJSValue ScreenStateHolder::value() const {
    return state_ ? state_->value(qjsEngine(parent())) : empty_;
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

void ScreenStateHolder::set(const std::shared_ptr<const MadeState>& state) {
    if (state == state_ || (state && state_ && state->json() == state_->json())) return;
    state_ = state;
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
