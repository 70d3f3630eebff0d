#include "app/automation/screen_dump.hpp"

#include <QQuickItem>
#include <map>
#include <string>

#include "app/automation/item_facts.hpp"
#include "app/qml_screen.hpp"
#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json.hpp"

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
                        json::Array errors, const std::deque<history::HistoryEntry>* history,
                        const std::optional<std::string>& shared) {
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
    std::map<std::string, json::Value> out;
    out.emplace("chrome",
                json::Object{{"banner", chrome.banner ? rect_json(*chrome.banner) : nullptr},
                             {"interstitial", chrome.interstitial}});
    out.emplace("controls", sorted(std::move(controls)));
    out.emplace("errors", std::move(errors));
    out.emplace("parts", sorted(std::move(parts)));
    out.emplace("screen", screen.layout().name);
    out.emplace("state", std::move(state));
    out.emplace("tap_ms", tap_ms);
    out.emplace("window", json::Array{window_width, window_height});
    if (history != nullptr && screen.layout().name == navigation::screen_names::Cronologia)
        out.emplace("history", history::history_dump(*history));
    out.emplace("shared", shared ? json::Value(*shared) : json::Value());
    return sorted(std::move(out));
}

}  // namespace Orvanti::app
