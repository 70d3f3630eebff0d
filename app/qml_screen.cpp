#include "app/qml_screen.hpp"

#include <set>

namespace Orvanti::app {

QmlScreen::QmlScreen(const screens::ScreenLayout& layout, QQuickItem* root, bool overlay,
                     screens::ChangeNotice notice)
    : HostedScreen(layout, overlay, std::move(notice)), root_(root) {
    index(root);
    build_parts();
}

std::unique_ptr<platform::Label> QmlScreen::make_label(const screens::PartDecl& part) {
    return std::make_unique<QuickLabel>(item(part.name), change_notice());
}

std::unique_ptr<platform::Label> QmlScreen::make_text_field(const screens::PartDecl& part) {
    return std::make_unique<QuickTextField>(item(part.name), change_notice());
}

std::unique_ptr<platform::Image> QmlScreen::make_image(const screens::PartDecl& part) {
    return std::make_unique<QuickImage>(item(part.name), change_notice());
}

std::unique_ptr<screens::HostedElement> QmlScreen::make_element(const screens::PartDecl& part) {
    return std::make_unique<QuickElement>(item(part.name), part.visible, overlay(),
                                          change_notice());
}

QmlScreen::~QmlScreen() {
    if (!root_) return;
    root_->setVisible(false);
    root_->setParentItem(nullptr);
    root_->deleteLater();
}

// Items reach a screen as visual children, and some (a Flickable's content,
// a Repeater's delegates) only through QObject children: look at both once.
void QmlScreen::index(QQuickItem* start) {
    std::set<QQuickItem*> seen;
    std::vector<QQuickItem*> todo{start};
    while (!todo.empty()) {
        QQuickItem* it = todo.back();
        todo.pop_back();
        if (it == nullptr || !seen.insert(it).second) continue;
        if (!it->objectName().isEmpty()) items_.emplace(it->objectName().toStdString(), it);
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
        for (QObject* child : it->children())
            if (auto* quick = qobject_cast<QQuickItem*>(child)) todo.push_back(quick);
    }
}

std::vector<QQuickItem*> QmlScreen::items_named(std::string_view name) const {
    std::vector<QQuickItem*> out;
    const auto [first, last] = items_.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second) out.push_back(it->second);
    return out;
}

QQuickItem* QmlScreen::item(std::string_view name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.data();
}

bool QmlScreen::control_visible(const screens::ControlDecl& control) const {
    const QQuickItem* it = item(control.name);
    return it != nullptr && it->isVisible() && it->isEnabled();
}

}  // namespace Orvanti::app
