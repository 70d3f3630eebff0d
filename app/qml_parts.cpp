#include "app/qml_parts.hpp"

namespace Orvanti::app {

void QuickLabel::set_text(const std::string& text) {
    text_ = text;
    if (!*holding_) draw();
}

// An item given the text it already shows changes nothing.
void QuickLabel::draw() {
    if (item_) item_->setProperty("value", QString::fromStdString(text_));
}

std::string QuickTextField::text() const {
    return item_ ? item_->property("text").toString().toStdString() : std::string();
}

void QuickTextField::set_text(const std::string& text) {
    if (item_) item_->setProperty("text", QString::fromStdString(text));
}

void QuickImage::set_color(platform::Rgba color) {
    color_ = color;
    if (item_) item_->setProperty("tint", QColor(color.r, color.g, color.b, color.a));
}

QuickElement::QuickElement(QQuickItem* item, bool visible, bool on_overlay)
    : HostedElement(on_overlay), item_(item), visible_(visible) {
    if (item_) item_->setVisible(visible);
}

void QuickElement::show() {
    visible_ = true;
    if (item_) item_->setVisible(true);
}

void QuickElement::hide() {
    visible_ = false;
    if (item_) item_->setVisible(false);
}

}  // namespace Orvanti::app
