#include "app/qml_parts.hpp"

namespace Orvanti::app {

namespace {

void tell(const screens::ChangeNotice& notice) {
    if (notice) notice();
}

}  // namespace

void QuickLabel::set_text(const std::string& text) {
    const bool changed = text != text_;
    text_ = text;
    if (!*holding_) draw();
    if (changed) tell(notice_);
}

// An item given the text it already shows changes nothing.
void QuickLabel::draw() {
    if (item_) item_->setProperty("value", QString::fromStdString(text_));
}

std::string QuickTextField::text() const {
    // No copy is kept, so without its item the field reads as empty.
    return item_ ? item_->property("text").toString().toStdString() : std::string();
}

void QuickTextField::set_text(const std::string& text) {
    if (item_) item_->setProperty("text", QString::fromStdString(text));
    tell(notice_);
}

void QuickImage::set_color(platform::Rgba color) {
    const bool changed = !(color == color_);
    color_ = color;
    if (item_) item_->setProperty("tint", QColor(color.r, color.g, color.b, color.a));
    if (changed) tell(notice_);
}

QuickElement::QuickElement(QQuickItem* item, bool visible, bool on_overlay,
                           screens::ChangeNotice notice)
    : HostedElement(on_overlay), item_(item), visible_(visible), notice_(std::move(notice)) {
    if (item_) item_->setVisible(visible);
}

void QuickElement::set(bool visible) {
    const bool changed = visible != visible_;
    visible_ = visible;
    if (item_) item_->setVisible(visible);
    if (changed) tell(notice_);
}

}  // namespace Orvanti::app
