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
#include <string_view>
#include <vector>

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
    // One member of it alone, undefined when the state has none.
    QJSValue member(QJSEngine* engine, std::string_view name) const;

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
    QJSValue member(std::string_view name) const;
    // The state made last: told to the screen's items only when it differs
    // from the one they have. The focus and the announcement change alone
    // more often than not (back on a board, the focus is on the slot just
    // filled; a key pressed is said): a change of theirs alone is told to
    // their readers alone.
    void set(const std::shared_ptr<const MadeState>& state);

  signals:
    // Something other than the focus or the announcement changed.
    void changed();
    void focusChanged();
    void announcementChanged();

  private:
    std::shared_ptr<const MadeState> state_;
    QJSValue empty_;
};

class ScreenStateAttached final : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    // The whole state; its focus and announcement are read apart, below,
    // since the value is not told of their changes alone.
    Q_PROPERTY(QJSValue value READ value NOTIFY valueChanged)
    Q_PROPERTY(QJSValue focus READ focus NOTIFY focusChanged)
    Q_PROPERTY(QJSValue announcement READ announcement NOTIFY announcementChanged)

  public:
    explicit ScreenStateAttached(QObject* attachee);

    // An empty object until the item's screen is known: every field read
    // from it is absent, as on a screen that shows nothing of it.
    QJSValue value();
    QJSValue focus() { return member("focus"); }
    QJSValue announcement() { return member("announcement"); }

  signals:
    void valueChanged();
    void focusChanged();
    void announcementChanged();

  private:
    // Finds the holder again: the item may have been moved under another
    // screen (or under one at all) since it was created.
    void resolve();
    QJSValue member(std::string_view name);

    QPointer<QQuickItem> item_;
    QPointer<ScreenStateHolder> holder_;
    std::vector<QMetaObject::Connection> heard_;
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
