#include "web/host/web_screen.hpp"

namespace Orvanti::web {

void WebLabel::set_text(const std::string& text) {
    // Setting the same text again stops here, so logic that rewrites a label repeatedly causes no
    // needless redraw.
    if (text == text_) return;
    text_ = text;
    if (notice_) notice_();
}

void WebImage::set_color(platform::Rgba color) {
    if (color == color_) return;
    color_ = color;
    if (notice_) notice_();
}

void WebElement::set(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    if (notice_) notice_();
}

WebScreen::WebScreen(const screens::ScreenLayout& layout, bool overlay, ChangeNotice notice)
    : HostedScreen(layout, overlay, std::move(notice)) {
    build_parts();
}

std::unique_ptr<platform::Label> WebScreen::make_label(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebLabel>(change_notice());
}

std::unique_ptr<platform::Label> WebScreen::make_text_field(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebLabel>(change_notice());
}

std::unique_ptr<platform::Image> WebScreen::make_image(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebImage>(change_notice());
}

std::unique_ptr<screens::HostedElement> WebScreen::make_element(const screens::PartDecl& part) {
    return std::make_unique<WebElement>(part.visible, overlay(), change_notice());
}

bool WebScreen::control_visible(const screens::ControlDecl& control) const {
    return groups_visible(control.parent);
}

text::json::Value layout_json(const screens::ScreenLayout& layout) {
    namespace json = text::json;
    json::Array parts;
    for (const screens::PartDecl& p : layout.parts) {
        parts.emplace_back(json::Object{{"name", p.name},
                                        {"kind", screens::kind_name(p.kind)},
                                        {"text", p.text},
                                        {"visible", p.visible},
                                        {"parent", p.parent}});
    }
    json::Array controls;
    for (const screens::ControlDecl& c : layout.controls) {
        controls.emplace_back(json::Object{
            {"name", c.name}, {"caption", c.caption}, {"image", c.image}, {"parent", c.parent}});
    }
    return json::Object{
        {"name", layout.name}, {"parts", std::move(parts)}, {"controls", std::move(controls)}};
}

}  // namespace Orvanti::web
