#pragma once
// One screen (or the developer panel) as Qt Quick items. A screen's QML is
// built once and its items kept while the app runs: shown for a visit,
// hidden while another screen shows, and put back as a fresh build has them
// before each later visit (ScreenItems). The platform parts of one visit
// sit over those items (QmlScreen): the labels start with their layout
// texts; the QML binds none of them, so the logic alone writes what they
// show.
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/qml_parts.hpp"
#include "core/screens/hosted_screen.hpp"

namespace Orvanti::app {

class ScreenItems {
  public:
    // Takes `root`, as its QML build left it, for the screen `layout`
    // describes.
    ScreenItems(const screens::ScreenLayout& layout, QQuickItem* root);
    // Deletes the items: only when the platform goes, never inside a
    // handler of theirs.
    ~ScreenItems();
    ScreenItems(const ScreenItems&) = delete;
    ScreenItems& operator=(const ScreenItems&) = delete;

    QQuickItem* root() const { return root_; }
    // Whether the screen may be kept for its next visit (its QML says so).
    bool reusable() const;
    // Lets go of the items without deleting them, for a caller that deletes
    // them later (a screen left inside a handler of its own).
    QQuickItem* release();
    // The items under the root that carry `name` as their objectName, as
    // they were when the screen was built.
    std::vector<QQuickItem*> named(std::string_view name) const;
    QQuickItem* item(std::string_view name) const;
    // The same, looked up among the items as they are now: a list that makes
    // only the rows in view makes and drops its rows after the build.
    std::vector<QQuickItem*> named_now(std::string_view name) const;

    // Puts back what a visit changes, as the build left it: the text the
    // student typed, the images' tints, the scroll positions, the keyboard
    // focus kept inside the screen, and whatever the QML keeps of its own
    // (every item that declares resetAsFresh() is asked to forget it).
    void reset_as_fresh();
    void show();
    void hide();

  private:
    void index(QQuickItem* start);

    // A property a visit may change, and its value as built.
    struct Initial {
        QPointer<QQuickItem> item;
        const char* property;
        QVariant value;
    };

    QPointer<QQuickItem> root_;
    std::multimap<std::string, QPointer<QQuickItem>, std::less<>> items_;
    std::vector<Initial> initial_;
    std::vector<QPointer<QQuickItem>> focus_scopes_;
    std::vector<QPointer<QQuickItem>> flickables_;
    std::vector<QPointer<QQuickItem>> resettable_;
};

class QmlScreen final : public screens::HostedScreen {
  public:
    // The parts of one visit over `items`, which outlive them; `notice` is
    // told whenever a part changes what it shows.
    QmlScreen(const screens::ScreenLayout& layout, ScreenItems& items, bool overlay,
              screens::ChangeNotice notice = {});

    ScreenItems& items() const { return *items_; }
    QQuickItem* root() const { return items_->root(); }
    // The items under the root that carry `name` as their objectName now.
    std::vector<QQuickItem*> items_named(std::string_view name) const {
        return items_->named_now(name);
    }
    // The item of `name`: as the screen was built, else, once its parts are
    // made, as it is now (a list's row made as it scrolls into view).
    QQuickItem* item(std::string_view name) const;

    // While a screen opens, its labels only keep what the layout and the
    // opening handlers write; this draws their last texts, once, when the
    // opening is done. (A label drawn anew costs a text layout, and most
    // labels are written twice on the way: the layout text, then its
    // translation.) From then on, a label draws each text as it is set.
    void draw_labels();

    bool control_visible(const screens::ControlDecl& control) const override;

  private:
    std::unique_ptr<platform::Label> make_label(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Label> make_text_field(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Image> make_image(const screens::PartDecl& part) override;
    std::unique_ptr<screens::HostedElement> make_element(const screens::PartDecl& part) override;

    ScreenItems* items_;
    bool parts_made_ = false;
    bool opening_;
    std::vector<QuickLabel*> labels_;
};

}  // namespace Orvanti::app
