#include "app/qml_screen.hpp"

#include <set>

namespace Orvanti::app {

QmlScreen::QmlScreen(const screens::ScreenLayout& layout, QQuickItem* root, bool overlay)
    : layout_(&layout), root_(root), overlay_(overlay) {
    index(root);
    for (const screens::PartDecl& p : layout.parts) {
        QQuickItem* it = item(p.name);
        switch (p.kind) {
            case screens::PartKind::Label: {
                auto label = std::make_unique<QuickLabel>(it);
                label->set_text(p.text);
                labels_[p.name] = std::move(label);
                break;
            }
            case screens::PartKind::TextField:
                labels_[p.name] = std::make_unique<QuickTextField>(it);
                break;
            case screens::PartKind::Image:
                images_[p.name] = std::make_unique<QuickImage>(it);
                break;
            case screens::PartKind::Element:
                elements_[p.name] = std::make_unique<QuickElement>(it, p.visible, overlay);
                break;
        }
    }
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

std::vector<std::pair<std::string, QQuickItem*>> QmlScreen::named_items() const {
    std::vector<std::pair<std::string, QQuickItem*>> out;
    for (const auto& [name, it] : items_)
        if (it) out.emplace_back(name, it.data());
    return out;
}

std::string QmlScreen::label_text(std::string_view name) const {
    return platform::text_of(screens::part_named(labels_, name));
}

platform::Label* QmlScreen::label(std::string_view name) {
    return screens::part_named(labels_, name);
}

platform::Image* QmlScreen::image(std::string_view name) {
    return screens::part_named(images_, name);
}

platform::Element* QmlScreen::element(std::string_view name) {
    return screens::part_named(elements_, name);
}

bool QmlScreen::control_visible(const screens::ControlDecl& control) const {
    const QQuickItem* it = item(control.name);
    return it != nullptr && it->isVisible() && it->isEnabled();
}

}  // namespace Orvanti::app
