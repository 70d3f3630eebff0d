#include "headless/memory_dump.hpp"

#include "core/history/history_file.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/text/json_value.hpp"

namespace Orvanti::headless {

std::string dump_screen(InMemoryPlatform& host) {
    namespace json = text::json;
    MemoryScreen& shown = host.screen();
    json::Value parts = json::Value::object();
    for (const screens::PartDecl& p : shown.layout().parts) {
        json::Value part = json::Value::object();
        if (p.kind == screens::PartKind::Label || p.kind == screens::PartKind::TextField)
            part.set("text", json::Value::string(shown.label_text(p.name)));
        part.set("visible", json::Value::boolean(shown.part_visible(p)));
        parts.set(p.name, std::move(part));
    }
    json::Value controls = json::Value::object();
    for (const screens::ControlDecl& c : shown.layout().controls) {
        json::Value control = json::Value::object();
        control.set("visible", json::Value::boolean(shown.control_visible(c)));
        controls.set(c.name, std::move(control));
    }
    json::Value out = json::Value::object();
    out.set("screen", json::Value::string(shown.name()))
        .set("parts", std::move(parts))
        .set("controls", std::move(controls));
    if (shown.name() == navigation::screen_names::Cronologia)
        out.set("history", history::history_dump(host.session().history.entries()));
    return json::write(out);
}

}  // namespace Orvanti::headless
