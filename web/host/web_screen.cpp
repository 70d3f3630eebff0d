/*
 * Holds what the logic last set on a screen's labels, images and elements, and turns it into JSON
 * for the page. A setter that really changes a value stores it and then calls the notice that the
 * screen handed to the part when making it. The notice carries no data, so current values are read
 * back through state_json. layout_json instead describes the declared parts and controls, with
 * their initial text and visibility. Both pass names and texts through json_quoted.
 */
#include "web/host/web_screen.hpp"

#include <cstdio>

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
    : HostedScreen(layout, overlay), notice_(std::move(notice)) {
    // Runs in this constructor's body because virtual calls made while the base is being
    // constructed would not reach the make_ overrides below, and notice_, which they copy, is not
    // yet set then.
    build_parts();
}

std::unique_ptr<platform::Label> WebScreen::make_label(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebLabel>(notice_);
}

std::unique_ptr<platform::Label> WebScreen::make_text_field(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebLabel>(notice_);
}

std::unique_ptr<platform::Image> WebScreen::make_image(const screens::PartDecl& /*part*/) {
    return std::make_unique<WebImage>(notice_);
}

std::unique_ptr<screens::HostedElement> WebScreen::make_element(const screens::PartDecl& part) {
    // The declared visibility goes in through the constructor, not show or hide, so creating an
    // element sends no notice.
    return std::make_unique<WebElement>(part.visible, overlay(), notice_);
}

bool WebScreen::control_visible(const screens::ControlDecl& control) const {
    return groups_visible(control.parent);
}

std::string WebScreen::state_json() {
    std::string labels;
    std::string elements;
    std::string images;
    const auto add = [](std::string& to, const std::string& name, const std::string& value) {
        // The value is appended as it stands, so callers must pass finished JSON: a quoted string,
        // true or false, or an array.
        to.append(to.empty() ? "" : ",").append(json_quoted(name)).append(":").append(value);
    };
    for (const screens::PartDecl& p : layout().parts) {
        switch (p.kind) {
            case screens::PartKind::Label:
            case screens::PartKind::TextField:
                // Text fields share the "labels" object with labels.
                add(labels, p.name, json_quoted(platform::text_of(label(p.name))));
                break;
            case screens::PartKind::Element: {
                const platform::Element* e = element(p.name);
                // An element that can't be found is reported as hidden.
                add(elements, p.name, e != nullptr && e->visible() ? "true" : "false");
                break;
            }
            case screens::PartKind::Image: {
                const platform::Rgba c = image(p.name)->color();
                add(images, p.name,
                    "[" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                        std::to_string(c.b) + "," + std::to_string(c.a) + "]");
                break;
            }
        }
    }
    return "{\"labels\":{" + labels + "},\"elements\":{" + elements + "},\"images\":{" + images +
           "}}";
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
    // Reached only if kind holds a value outside the four enumerators.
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
    // Reset so that the first control gets no leading comma after the parts loop left one here.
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
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61, pass the test below 0x20
        // and be escaped wrongly.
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
