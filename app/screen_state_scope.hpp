#pragma once
// The screen's state as each screen's items read it: `ScreenState.value` in
// QML, attached to any item, is the state of the screen the item belongs to
// (or of the window, for an item of no screen). A screen is kept hidden
// between its visits; its items keep the state of its last one and hear of
// nothing while another screen shows, so a change re-evaluates the bindings
// of the shown screen alone, and a screen shown again with the state it had
// re-evaluates none.
#include <QtQml/qqmlregistration.h>

#include <QJSEngine>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <cstdint>
#include <memory>

#include "core/text/json.hpp"

namespace Orvanti::app {

// A state the core made, as the screens' items read it: its JSON, and that
// JSON as a JavaScript value, made the first time an item reads it (most
// states a tap makes reach no item: the screen shown again has the one it had).
class MadeState {
  public:
    explicit MadeState(text::json::Value json) : json_(std::move(json)) {}

    const text::json::Value& json() const { return json_; }
    // The value in `engine`, the one engine every item of the app shares.
    const QJSValue& value(QJSEngine* engine) const;

  private:
    text::json::Value json_;
    mutable QJSValue value_;
};

// The state one screen (or the window) shows, a child of its root item.
class ScreenStateHolder final : public QObject {
    Q_OBJECT

  public:
    explicit ScreenStateHolder(QQuickItem* root);

    // The holder of the screen whose root is `root`, if it has one.
    static ScreenStateHolder* of(const QQuickItem* root);
    // The holder of the screen `item` belongs to: the nearest one up its
    // parents, or null.
    static ScreenStateHolder* above(const QQuickItem* item);

    QJSValue value() const;
    // The state made last: told to the screen's items only when it differs
    // from the one they have.
    void set(const std::shared_ptr<const MadeState>& state);

  signals:
    void changed();

  private:
    std::shared_ptr<const MadeState> state_;
    QJSValue empty_;
};

class ScreenStateAttached final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QJSValue value READ value NOTIFY valueChanged)

  public:
    explicit ScreenStateAttached(QObject* attachee);

    // An empty object until the item's screen is known: every field read
    // from it is absent, as on a screen that shows nothing of it.
    QJSValue value();

  signals:
    void valueChanged();

  private:
    // Finds the holder again: the item may have been moved under another
    // screen (or under one at all) since it was created.
    void resolve();

    QPointer<QQuickItem> item_;
    QPointer<ScreenStateHolder> holder_;
    QMetaObject::Connection heard_;
    QJSValue empty_;
};

// Only the attached property: `ScreenState.value`.
class ScreenStateScope : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ScreenState)
    QML_UNCREATABLE("ScreenState is read as an attached property")
    QML_ATTACHED(Orvanti::app::ScreenStateAttached)

  public:
    static ScreenStateAttached* qmlAttachedProperties(QObject* object) {
        return new ScreenStateAttached(object);
    }
};

}  // namespace Orvanti::app
