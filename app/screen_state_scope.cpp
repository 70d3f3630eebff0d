#include "app/screen_state_scope.hpp"

#include <utility>

#include "app/json_variant.hpp"

namespace Orvanti::app {

const QJSValue& MadeState::value(QJSEngine* engine) const {
    if (value_.isUndefined() && engine != nullptr)
        value_ = engine->toScriptValue(to_variant(json_));
    return value_;
}

QJSValue MadeState::member(QJSEngine* engine, std::string_view name) const {
    const text::json::Value* member = json_.find(name);
    if (member == nullptr || engine == nullptr) return {};
    if (!value_.isUndefined()) return value_.property(QString::fromUtf8(name.data(), name.size()));
    return engine->toScriptValue(to_variant(*member));
}

ScreenStateHolder::ScreenStateHolder(QQuickItem* root) : QObject(root) {
    if (QJSEngine* engine = qjsEngine(root)) empty_ = engine->newObject();
}

QJSValue ScreenStateHolder::value() const {
    return state_ ? state_->value(qjsEngine(parent())) : empty_;
}

QJSValue ScreenStateHolder::member(std::string_view name) const {
    return state_ ? state_->member(qjsEngine(parent()), name) : QJSValue();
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

namespace {

bool same_member(const text::json::Value& a, const text::json::Value& b, std::string_view name) {
    const text::json::Value* x = a.find(name);
    const text::json::Value* y = b.find(name);
    return x == nullptr || y == nullptr ? x == y : *x == *y;
}

// Whether the two states differ beyond their focus and announcement.
bool differ_beyond(const text::json::Value& a, const text::json::Value& b) {
    const text::json::Object* x = a.as_object();
    const text::json::Object* y = b.as_object();
    if (x == nullptr || y == nullptr) return !(a == b);
    const auto told_apart = [](const text::json::Member& m) {
        return m.name == "focus" || m.name == "announcement";
    };
    auto i = x->begin();
    auto j = y->begin();
    for (;; ++i, ++j) {
        while (i != x->end() && told_apart(*i)) ++i;
        while (j != y->end() && told_apart(*j)) ++j;
        if (i == x->end() || j == y->end()) return i != x->end() || j != y->end();
        if (i->name != j->name || !(i->value == j->value)) return true;
    }
}

}  // namespace

void ScreenStateHolder::set(const std::shared_ptr<const MadeState>& state) {
    if (state == state_ || (state && state_ && state->json() == state_->json())) return;
    const std::shared_ptr<const MadeState> before = std::exchange(state_, state);
    if (!before || !state) {
        emit changed();
        emit focusChanged();
        emit announcementChanged();
        return;
    }
    if (differ_beyond(before->json(), state->json())) emit changed();
    if (!same_member(before->json(), state->json(), "focus")) emit focusChanged();
    if (!same_member(before->json(), state->json(), "announcement")) emit announcementChanged();
}

ScreenStateAttached::ScreenStateAttached(QObject* attachee)
    : QObject(attachee), item_(qobject_cast<QQuickItem*>(attachee)) {
    if (item_)
        connect(item_, &QQuickItem::parentChanged, this, [this] {
            ScreenStateHolder* before = holder_;
            resolve();
            if (holder_ == before) return;
            emit valueChanged();
            emit focusChanged();
            emit announcementChanged();
        });
    resolve();
}

void ScreenStateAttached::resolve() {
    ScreenStateHolder* holder = ScreenStateHolder::above(item_);
    if (holder == holder_) return;
    for (const QMetaObject::Connection& c : heard_) disconnect(c);
    heard_.clear();
    holder_ = holder;
    if (holder == nullptr) return;
    heard_.push_back(
        connect(holder, &ScreenStateHolder::changed, this, &ScreenStateAttached::valueChanged));
    heard_.push_back(connect(holder, &ScreenStateHolder::focusChanged, this,
                             &ScreenStateAttached::focusChanged));
    heard_.push_back(connect(holder, &ScreenStateHolder::announcementChanged, this,
                             &ScreenStateAttached::announcementChanged));
}

QJSValue ScreenStateAttached::member(std::string_view name) {
    if (!holder_) resolve();
    return holder_ ? holder_->member(name) : QJSValue();
}

QJSValue ScreenStateAttached::value() {
    if (!holder_) resolve();
    if (holder_) return holder_->value();
    if (empty_.isUndefined())
        if (QJSEngine* engine = qjsEngine(parent())) empty_ = engine->newObject();
    return empty_;
}

}  // namespace Orvanti::app
