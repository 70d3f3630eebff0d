#include "app/automation/screen_dump.hpp"

#include <QQuickItem>
#include <map>
#include <string>

#include "app/automation/item_facts.hpp"
#include "app/qml_screen.hpp"

namespace Orvanti::app {

namespace json = text::json;

namespace {

json::Value rect_json(const QRectF& r) {
    return json::Array{r.x(), r.y(), r.width(), r.height()};
}

json::Value rect_json(const QQuickItem* item) {
    if (item == nullptr) return nullptr;
    return rect_json(window_rect(item));
}

// An object of the members by name, in name order.
json::Value sorted(std::map<std::string, json::Value>&& members) {
    json::Value out = json::Object{};
    for (auto& [name, value] : members) out.set(name, std::move(value));
    return out;
}

}  // namespace

json::Value dump_screen(const QmlScreen& screen, int window_width, int window_height,
                        const WindowChrome& chrome, std::optional<double> tap_ms, json::Value state,
                        json::Array errors) {
    std::map<std::string, json::Value> parts;
    for (const screens::PartDecl& p : screen.layout().parts) {
        const QQuickItem* item = screen.item(p.name);
        json::Value part =
            json::Object{{"clipped", item != nullptr && p.kind == screens::PartKind::Label &&
                                         text_clipped(item)},
                         {"rect", rect_json(item)}};
        if (p.kind == screens::PartKind::Label) part.set("text", screen.label_text(p.name));
        part.set("visible", on_screen(item));
        parts[p.name] = std::move(part);
    }
    std::map<std::string, json::Value> controls;
    for (const screens::ControlDecl& c : screen.layout().controls) {
        const QQuickItem* item = screen.item(c.name);
        controls[c.name] =
            json::Object{{"name", item ? accessible_name(item).toStdString() : std::string()},
                         {"rect", rect_json(item)},
                         {"visible", on_screen(item)}};
    }
    return json::Object{
        {"chrome", json::Object{{"banner", chrome.banner ? rect_json(*chrome.banner) : nullptr},
                                {"interstitial", chrome.interstitial}}},
        {"controls", sorted(std::move(controls))},
        {"errors", std::move(errors)},
        {"parts", sorted(std::move(parts))},
        {"screen", screen.layout().name},
        {"state", std::move(state)},
        {"tap_ms", tap_ms},
        {"window", json::Array{window_width, window_height}},
    };
}

}  // namespace Orvanti::app
