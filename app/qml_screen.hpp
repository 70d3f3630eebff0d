#pragma once
// One shown screen (or the developer panel) as Qt Quick items: the item tree
// a screen's QML file builds, and the platform parts over the items that
// carry the layout's names. The labels start with their layout texts; the
// QML binds none of them, so the logic alone writes what they show.
#include <QPointer>
#include <QQuickItem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/qml_parts.hpp"
#include "core/screens/navigator.hpp"

namespace Orvanti::app {

class QmlScreen final : public screens::HostedScreen {
  public:
    QmlScreen(const screens::ScreenLayout& layout, QQuickItem* root, bool overlay);
    // Hides the items at once and deletes them once the running event is
    // over: a button may be inside its own click handler.
    ~QmlScreen() override;

    const screens::ScreenLayout& layout() const { return *layout_; }
    QQuickItem* root() const { return root_; }
    bool overlay() const { return overlay_; }
    // The items under the root that carry `name` as their objectName.
    std::vector<QQuickItem*> items_named(std::string_view name) const;
    QQuickItem* item(std::string_view name) const;
    // Every named item under the root (name, item), for the layout checks.
    std::vector<std::pair<std::string, QQuickItem*>> named_items() const;
    // A label's text as the logic set it.
    std::string label_text(std::string_view name) const;

    platform::Label* label(std::string_view name) override;
    platform::Image* image(std::string_view name) override;
    platform::Element* element(std::string_view name) override;
    bool control_visible(const screens::ControlDecl& control) const override;

  private:
    void index(QQuickItem* item);

    const screens::ScreenLayout* layout_;
    QPointer<QQuickItem> root_;
    bool overlay_;
    std::multimap<std::string, QPointer<QQuickItem>, std::less<>> items_;
    std::map<std::string, std::unique_ptr<platform::Label>, std::less<>> labels_;
    std::map<std::string, std::unique_ptr<QuickImage>, std::less<>> images_;
    std::map<std::string, std::unique_ptr<QuickElement>, std::less<>> elements_;
};

}  // namespace Orvanti::app
