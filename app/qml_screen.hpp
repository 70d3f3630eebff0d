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
#include "core/screens/hosted_screen.hpp"

namespace Orvanti::app {

class QmlScreen final : public screens::HostedScreen {
  public:
    // `notice` is told whenever a part changes what it shows.
    QmlScreen(const screens::ScreenLayout& layout, QQuickItem* root, bool overlay,
              screens::ChangeNotice notice = {});
    // Hides the items at once and deletes them once the running event is
    // over: a button may be inside its own click handler.
    ~QmlScreen() override;

    QQuickItem* root() const { return root_; }
    // The items under the root that carry `name` as their objectName.
    std::vector<QQuickItem*> items_named(std::string_view name) const;
    QQuickItem* item(std::string_view name) const;

    bool control_visible(const screens::ControlDecl& control) const override;

  private:
    void index(QQuickItem* item);
    std::unique_ptr<platform::Label> make_label(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Label> make_text_field(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Image> make_image(const screens::PartDecl& part) override;
    std::unique_ptr<screens::HostedElement> make_element(const screens::PartDecl& part) override;

    QPointer<QQuickItem> root_;
    std::multimap<std::string, QPointer<QQuickItem>, std::less<>> items_;
};

}  // namespace Orvanti::app
