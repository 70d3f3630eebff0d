#include "app/qml_screen.hpp"

#include <set>

namespace Orvanti::app {

ScreenItems::ScreenItems(const screens::ScreenLayout& layout, QQuickItem* root) : root_(root) {
    index(root);
    // What the logic writes into a label is seeded anew at every visit; a
    // text field and an image keep what the last visit left.
    for (const screens::PartDecl& part : layout.parts) {
        const char* property = part.kind == screens::PartKind::TextField ? "text"
                               : part.kind == screens::PartKind::Image   ? "tint"
                                                                         : nullptr;
        QQuickItem* it = property != nullptr ? item(part.name) : nullptr;
        if (it != nullptr) initial_.push_back({it, property, it->property(property)});
    }
}

ScreenItems::~ScreenItems() {
    delete root_.data();
}

bool ScreenItems::reusable() const {
    if (!root_) return false;
    const QVariant flag = root_->property("reusable");
    return !flag.isValid() || flag.toBool();
}

QQuickItem* ScreenItems::release() {
    QQuickItem* root = root_.data();
    root_ = nullptr;
    return root;
}

// Items reach a screen as visual children, and some (a Flickable's content,
// a Repeater's delegates) only through QObject children: look at both once.
void ScreenItems::index(QQuickItem* start) {
    std::set<QQuickItem*> seen;
    std::vector<QQuickItem*> todo{start};
    while (!todo.empty()) {
        QQuickItem* it = todo.back();
        todo.pop_back();
        if (it == nullptr || !seen.insert(it).second) continue;
        if (!it->objectName().isEmpty()) items_.emplace(it->objectName().toStdString(), it);
        if (it->isFocusScope()) focus_scopes_.emplace_back(it);
        if (it->inherits("QQuickFlickable")) {
            flickables_.emplace_back(it);
            for (const char* property : {"contentX", "contentY"})
                initial_.push_back({it, property, it->property(property)});
        }
        if (it->metaObject()->indexOfMethod("resetAsFresh()") >= 0) resettable_.emplace_back(it);
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
        for (QObject* child : it->children())
            if (auto* quick = qobject_cast<QQuickItem*>(child)) todo.push_back(quick);
    }
}

std::vector<QQuickItem*> ScreenItems::named(std::string_view name) const {
    std::vector<QQuickItem*> out;
    const auto [first, last] = items_.equal_range(name);
    for (auto it = first; it != last; ++it)
        if (it->second) out.push_back(it->second);
    return out;
}

QQuickItem* ScreenItems::item(std::string_view name) const {
    const auto it = items_.find(name);
    return it == items_.end() ? nullptr : it->second.data();
}

std::vector<QQuickItem*> ScreenItems::named_now(std::string_view name) const {
    std::vector<QQuickItem*> out;
    std::set<QQuickItem*> seen;
    std::vector<QQuickItem*> todo{root_.data()};
    const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    while (!todo.empty()) {
        QQuickItem* it = todo.back();
        todo.pop_back();
        if (it == nullptr || !seen.insert(it).second) continue;
        if (it->objectName() == wanted) out.push_back(it);
        for (QQuickItem* child : it->childItems()) todo.push_back(child);
        for (QObject* child : it->children())
            if (auto* quick = qobject_cast<QQuickItem*>(child)) todo.push_back(quick);
    }
    return out;
}

void ScreenItems::reset_as_fresh() {
    // A fresh build gives no item the focus inside its scope; the item that
    // had it last time would otherwise take it back with the scope.
    for (const QPointer<QQuickItem>& scope : focus_scopes_) {
        if (!scope) continue;
        if (QQuickItem* focused = scope->scopedFocusItem()) focused->setFocus(false);
    }
    for (const QPointer<QQuickItem>& flickable : flickables_)
        if (flickable) QMetaObject::invokeMethod(flickable, "cancelFlick");
    for (const Initial& initial : initial_)
        if (initial.item) initial.item->setProperty(initial.property, initial.value);
    for (const QPointer<QQuickItem>& item : resettable_)
        if (item) QMetaObject::invokeMethod(item, "resetAsFresh");
}

void ScreenItems::show() {
    if (root_) root_->setVisible(true);
}

void ScreenItems::hide() {
    if (root_) root_->setVisible(false);
}

QmlScreen::QmlScreen(const screens::ScreenLayout& layout, ScreenItems& items, bool overlay,
                     screens::ChangeNotice notice)
    : HostedScreen(layout, overlay, std::move(notice)), items_(&items), opening_(!overlay) {
    build_parts();
    parts_made_ = true;
}

QQuickItem* QmlScreen::item(std::string_view name) const {
    if (QQuickItem* it = items_->item(name)) return it;
    // While the parts are made every name is asked once, and most that are
    // missing then are rows not made yet: only a later ask looks again.
    if (!parts_made_) return nullptr;
    const std::vector<QQuickItem*> now = items_->named_now(name);
    return now.empty() ? nullptr : now.front();
}

void QmlScreen::draw_labels() {
    opening_ = false;
    for (QuickLabel* label : labels_) label->draw();
}

std::unique_ptr<platform::Label> QmlScreen::make_label(const screens::PartDecl& part) {
    auto label = std::make_unique<QuickLabel>(item(part.name), &opening_, change_notice());
    labels_.push_back(label.get());
    return label;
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

bool QmlScreen::control_visible(const screens::ControlDecl& control) const {
    const QQuickItem* it = item(control.name);
    // Qt counts the parents in both answers, so a control inside a hidden or disabled group is not
    // visible here.
    return it != nullptr && it->isVisible() && it->isEnabled();
}

}  // namespace Orvanti::app
