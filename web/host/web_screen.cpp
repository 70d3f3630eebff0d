#include "web/host/web_screen.hpp"

#include <cstdio>

namespace Orvanti::web {

void WebLabel::set_text(const std::string& text) {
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

WebScreen::WebScreen(const screens::ScreenLayout& layout, bool overlay, const ChangeNotice& notice)
    : layout_(&layout) {
    for (const screens::PartDecl& p : layout.parts) {
        switch (p.kind) {
            case screens::PartKind::Label:
            case screens::PartKind::TextField:
                labels_[p.name] = std::make_unique<WebLabel>(p.text, notice);
                break;
            case screens::PartKind::Image:
                images_[p.name] = std::make_unique<WebImage>(notice);
                break;
            case screens::PartKind::Element:
                elements_[p.name] = std::make_unique<WebElement>(p.visible, overlay, notice);
                break;
        }
    }
}

platform::Label* WebScreen::label(std::string_view name) {
    return screens::part_named(labels_, name);
}

platform::Image* WebScreen::image(std::string_view name) {
    return screens::part_named(images_, name);
}

platform::Element* WebScreen::element(std::string_view name) {
    return screens::part_named(elements_, name);
}

bool WebScreen::group_visible(const std::string& parent) const {
    std::string group = parent;
    // Groups nest a few levels at most; the bound guards a faulty layout.
    for (int depth = 0; !group.empty() && depth < 16; ++depth) {
        const auto it = elements_.find(group);
        if (it == elements_.end() || !it->second->visible()) return false;
        const screens::PartDecl* decl = layout_->part(group);
        group = decl == nullptr ? std::string() : decl->parent;
    }
    return true;
}

bool WebScreen::control_visible(const screens::ControlDecl& control) const {
    return group_visible(control.parent);
}

std::string WebScreen::state_json() const {
    std::string out = "{\"labels\":{";
    const char* sep = "";
    for (const auto& [name, l] : labels_) {
        out.append(sep).append(json_quoted(name)).append(":").append(json_quoted(l->text()));
        sep = ",";
    }
    out += "},\"elements\":{";
    sep = "";
    for (const auto& [name, e] : elements_) {
        out.append(sep).append(json_quoted(name)).append(e->visible() ? ":true" : ":false");
        sep = ",";
    }
    out += "},\"images\":{";
    sep = "";
    for (const auto& [name, i] : images_) {
        const platform::Rgba c = i->color();
        out.append(sep).append(json_quoted(name)).append(":[");
        out.append(std::to_string(c.r)).append(",").append(std::to_string(c.g)).append(",");
        out.append(std::to_string(c.b)).append(",").append(std::to_string(c.a)).append("]");
        sep = ",";
    }
    out += "}}";
    return out;
}

namespace {

const char* kind_name(screens::PartKind kind) {
    switch (kind) {
        case screens::PartKind::Label:
            return "label";
        case screens::PartKind::Image:
            return "image";
        case screens::PartKind::Element:
            return "element";
        case screens::PartKind::TextField:
            return "field";
    }
    return "label";
}

}  // namespace

std::string layout_json(const screens::ScreenLayout& layout) {
    std::string out = "{\"name\":" + json_quoted(layout.name) + ",\"parts\":[";
    const char* sep = "";
    for (const screens::PartDecl& p : layout.parts) {
        out.append(sep).append("{\"name\":").append(json_quoted(p.name));
        out.append(",\"kind\":\"").append(kind_name(p.kind)).append("\"");
        out.append(",\"text\":").append(json_quoted(p.text));
        out.append(",\"visible\":").append(p.visible ? "true" : "false");
        out.append(",\"parent\":").append(json_quoted(p.parent)).append("}");
        sep = ",";
    }
    out += "],\"controls\":[";
    sep = "";
    for (const screens::ControlDecl& c : layout.controls) {
        out.append(sep).append("{\"name\":").append(json_quoted(c.name));
        out.append(",\"caption\":").append(json_quoted(c.caption));
        out.append(",\"image\":").append(json_quoted(c.image));
        out.append(",\"parent\":").append(json_quoted(c.parent)).append("}");
        sep = ",";
    }
    out += "]}";
    return out;
}

// The logic writes valid UTF-8; only quotes, backslashes and control
// characters need escapes.
std::string json_quoted(std::string_view text) {
    std::string out = "\"";
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c == '\n') {
            out += "\\n";
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

}  // namespace Orvanti::web
