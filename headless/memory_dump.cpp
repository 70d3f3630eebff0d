#include "headless/memory_dump.hpp"

#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json.hpp"

namespace Orvanti::headless {

std::string dump_screen(InMemoryPlatform& host) {
    namespace json = text::json;
    MemoryScreen& shown = host.screen();
    json::Value parts = json::Object{};
    for (const screens::PartDecl& p : shown.layout().parts) {
        json::Value part = json::Object{};
        if (p.kind == screens::PartKind::Label || p.kind == screens::PartKind::TextField)
            part.set("text", json::Value(shown.label_text(p.name)));
        part.set("visible", json::Value(shown.part_visible(p)));
        parts.set(p.name, std::move(part));
    }
    json::Value controls = json::Object{};
    for (const screens::ControlDecl& c : shown.layout().controls) {
        json::Value control = json::Object{};
        control.set("visible", json::Value(shown.control_visible(c)));
        controls.set(c.name, std::move(control));
    }
    json::Value out = json::Object{};
    out.set("screen", json::Value(shown.name()))
        .set("parts", std::move(parts))
        .set("controls", std::move(controls));
    if (shown.name() == navigation::screen_names::Cronologia)
        out.set("history", history::history_dump(host.session().history.entries()));
    return json::write(out);
}

}  // namespace Orvanti::headless
