#include "core/session/snapshot.hpp"

#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/entry/value_form.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/session/host_base.hpp"
#include "core/text/json.hpp"

namespace Orvanti::session {

namespace {

namespace json = text::json;

// Longer than any text a screen shows.
constexpr std::size_t max_text = 4096;

// The kinds whose label the screen translates as it opens: the opening
// writes it again in the shown language, so it is not kept.
bool translated_label(const screens::ScreenLayout& layout, const std::string& part) {
    for (const screens::ComponentDecl& c : layout.components) {
        if (c.kind != "Traduttore_text" && c.kind != "AppWordsText") continue;
        for (const auto& [field, bound] : c.refs)
            if (bound == part) return true;
    }
    return false;
}

// A number, or the word for one JSON has no form of (a division by a
// zero written "0.0" leaves an infinity in a record).
json::Value number(double n) {
    if (std::isnan(n)) return json::Value("NaN");
    if (std::isinf(n)) return json::Value(n > 0 ? "Infinity" : "-Infinity");
    return json::Value(n);
}

struct Snapshot {
    std::string screen;
    entry::EntryRecord entry;
    entry::SlotSelection selection;
    navigation::NavigationMemory scene;
    solving::SolveRecord classic;
    solving::SolveRecord continued;
    solving::VerifierRecord verifier;
    std::map<std::string, std::string> labels;
    std::map<std::string, bool> elements;
    std::map<std::string, platform::Rgba> images;
};

// The fields of each record by name, written and read by the same table.
template <class Record>
struct Field {
    const char* name;
    std::string Record::*text = nullptr;
    double Record::*decimal = nullptr;
    bool Record::*flag = nullptr;
};

constexpr Field<solving::CopiedValues> copied_fields[] = {
    {"Esterno_sx_str", &solving::CopiedValues::Esterno_sx_str},
    {"Esterno_dx_str", &solving::CopiedValues::Esterno_dx_str},
    {"Interno_sx_str", &solving::CopiedValues::Interno_sx_str},
    {"Interno_dx_str", &solving::CopiedValues::Interno_dx_str},
    {"Esterno_sx", nullptr, &solving::CopiedValues::Esterno_sx},
    {"Esterno_dx", nullptr, &solving::CopiedValues::Esterno_dx},
    {"Interno_sx", nullptr, &solving::CopiedValues::Interno_sx},
    {"Interno_dx", nullptr, &solving::CopiedValues::Interno_dx},
};
constexpr Field<solving::ResultRecord> result_fields[] = {
    {"Proporzione", &solving::ResultRecord::Proporzione},
    {"x1_numeratore", &solving::ResultRecord::x1_numeratore},
    {"x1_centrale", &solving::ResultRecord::x1_centrale},
    {"x1_denominatore", &solving::ResultRecord::x1_denominatore},
    {"Risultato_x1_decimale", &solving::ResultRecord::Risultato_x1_decimale},
    {"decimale_totale", nullptr, nullptr, &solving::ResultRecord::decimale_totale},
};
constexpr Field<entry::EntryRecord> entry_fields[] = {
    {"Esterno_sx_str", &entry::EntryRecord::Esterno_sx_str},
    {"Esterno_dx_str", &entry::EntryRecord::Esterno_dx_str},
    {"Interno_sx_str", &entry::EntryRecord::Interno_sx_str},
    {"Interno_dx_str", &entry::EntryRecord::Interno_dx_str},
    {"decimale", nullptr, nullptr, &entry::EntryRecord::decimale},
};
constexpr Field<entry::SlotSelection> selection_fields[] = {
    {"Tipo_valore", &entry::SlotSelection::Tipo_valore},
    {"Scena_attuale", &entry::SlotSelection::Scena_attuale},
};
constexpr Field<navigation::NavigationMemory> scene_fields[] = {
    {"Scena_indietro_da_impostazioni",
     &navigation::NavigationMemory::Scena_indietro_da_impostazioni},
    {"Scena_indietro_da_risultato", &navigation::NavigationMemory::Scena_indietro_da_risultato},
    {"Scena_indietro_da_cronologia", &navigation::NavigationMemory::Scena_indietro_da_cronologia},
};

template <class Record, std::size_t N>
void write_fields(json::Value& out, const Record& r, const Field<Record> (&fields)[N]) {
    for (const Field<Record>& f : fields) {
        if (f.text) out.set(f.name, json::Value(r.*f.text));
        if (f.decimal) out.set(f.name, number(r.*f.decimal));
        if (f.flag) out.set(f.name, json::Value(r.*f.flag));
    }
}

json::Value solve_record(const solving::SolveRecord& r) {
    json::Value out = json::Object{};
    write_fields<solving::CopiedValues>(out, r, copied_fields);
    write_fields<solving::ResultRecord>(out, r, result_fields);
    out.set("exact", json::Value(r.solved_x.exact));
    out.set("decimal", r.solved_x.decimal ? number(*r.solved_x.decimal) : json::Value());
    return out;
}

// Reads a snapshot whole before anything of it is used: the first fault
// makes it no snapshot.
class Reader {
  public:
    explicit Reader(const HostBase& host) : host_(host) {}

    std::optional<Snapshot> read(const json::Value& root) {
        const json::Value* format = root.find("format");
        const json::Value* version = root.find("version");
        if (format == nullptr || format->as_string() == nullptr ||
            *format->as_string() != snapshot_format || version == nullptr ||
            version->as_number() != double{snapshot_version})
            return std::nullopt;
        Snapshot s;
        const std::string* screen = text(root, "screen");
        if (screen == nullptr || *screen == screens::developer_panel) return std::nullopt;
        const screens::ScreenLayout* layout = host_.navigator().layout_named(*screen);
        if (layout == nullptr) return std::nullopt;
        s.screen = *screen;
        if (!fields(root.find("entry"), s.entry, entry_fields) ||
            !fields(root.find("selection"), s.selection, selection_fields) ||
            !fields(root.find("scene"), s.scene, scene_fields) ||
            !solve(root.find("classic"), s.classic) ||
            !solve(root.find("continued"), s.continued) ||
            !fields<solving::CopiedValues>(root.find("verifier"), s.verifier, copied_fields) ||
            !verdict(root.find("verifier"), s.verifier) || !parts(root.find("parts"), *layout, s))
            return std::nullopt;
        // The board takes only what the keypad or a written board could put there.
        for (const std::string* slot : {&s.entry.Esterno_sx_str, &s.entry.Esterno_dx_str,
                                        &s.entry.Interno_sx_str, &s.entry.Interno_dx_str})
            if (*slot != "x" && !entry::is_value_form(*slot)) return std::nullopt;
        return s;
    }

  private:
    static const std::string* text(const json::Value& v, std::string_view name) {
        const json::Value* m = v.find(name);
        const std::string* s = m ? m->as_string() : nullptr;
        return s != nullptr && s->size() <= max_text ? s : nullptr;
    }
    static std::optional<double> decimal(const json::Value* m) {
        if (m == nullptr) return std::nullopt;
        if (const auto n = m->as_number()) return n;
        const std::string* word = m->as_string();
        if (word == nullptr) return std::nullopt;
        if (*word == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (*word == "Infinity") return std::numeric_limits<double>::infinity();
        if (*word == "-Infinity") return -std::numeric_limits<double>::infinity();
        return std::nullopt;
    }

    template <class Record, std::size_t N>
    static bool fields(const json::Value* v, Record& r, const Field<Record> (&table)[N]) {
        if (v == nullptr) return false;
        for (const Field<Record>& f : table) {
            if (f.text) {
                const std::string* s = text(*v, f.name);
                if (s == nullptr) return false;
                r.*f.text = *s;
            }
            if (f.decimal) {
                const std::optional<double> d = decimal(v->find(f.name));
                if (!d) return false;
                r.*f.decimal = *d;
            }
            if (f.flag) {
                const json::Value* m = v->find(f.name);
                const std::optional<bool> b = m ? m->as_boolean() : std::nullopt;
                if (!b) return false;
                r.*f.flag = *b;
            }
        }
        return true;
    }

    static bool solve(const json::Value* v, solving::SolveRecord& r) {
        if (!fields<solving::CopiedValues>(v, r, copied_fields) ||
            !fields<solving::ResultRecord>(v, r, result_fields))
            return false;
        const std::string* exact = text(*v, "exact");
        const json::Value* d = v->find("decimal");
        if (exact == nullptr || d == nullptr) return false;
        r.solved_x.exact = *exact;
        if (!d->is_null()) {
            r.solved_x.decimal = decimal(d);
            if (!r.solved_x.decimal) return false;
        }
        return true;
    }

    static bool verdict(const json::Value* v, solving::VerifierRecord& r) {
        const json::Value* m = v->find("verdict");
        if (m == nullptr) return false;
        if (m->is_null()) return true;
        for (const solving::Verdict k :
             {solving::Verdict::correct, solving::Verdict::wrong, solving::Verdict::impossible}) {
            if (m->as_string() != nullptr && *m->as_string() == solving::verdict_name(k)) {
                r.verdict = k;
                return true;
            }
        }
        return false;
    }

    // Parts the layout no longer has (an older version's) are passed over.
    static bool parts(const json::Value* v, const screens::ScreenLayout& layout, Snapshot& s) {
        if (v == nullptr) return false;
        const json::Value* labels = v->find("labels");
        const json::Value* elements = v->find("elements");
        const json::Value* images = v->find("images");
        if (labels == nullptr || elements == nullptr || images == nullptr) return false;
        const json::Object* label_list = labels->as_object();
        const json::Object* element_list = elements->as_object();
        const json::Object* image_list = images->as_object();
        if (label_list == nullptr || element_list == nullptr || image_list == nullptr) return false;
        for (const json::Member& m : *label_list) {
            const std::string* t = m.value.as_string();
            if (t == nullptr || t->size() > max_text) return false;
            if (layout.part(m.name) != nullptr) s.labels[m.name] = *t;
        }
        for (const json::Member& m : *element_list) {
            const std::optional<bool> shown = m.value.as_boolean();
            if (!shown) return false;
            if (layout.part(m.name) != nullptr) s.elements[m.name] = *shown;
        }
        for (const json::Member& m : *image_list) {
            const json::Array* rgba = m.value.as_array();
            if (rgba == nullptr || rgba->size() != 4) return false;
            std::uint8_t channel[4] = {};
            for (std::size_t i = 0; i < 4; ++i) {
                const std::optional<double> c = (*rgba)[i].as_number();
                if (!c || *c < 0 || *c > 255 || *c != std::floor(*c)) return false;
                channel[i] = static_cast<std::uint8_t>(*c);
            }
            if (layout.part(m.name) != nullptr)
                s.images[m.name] = {channel[0], channel[1], channel[2], channel[3]};
        }
        return true;
    }

    const HostBase& host_;
};

}  // namespace

std::string write_snapshot(const HostBase& host) {
    const Session& s = host.session();
    json::Value out = json::Object{};
    out.set("format", json::Value(std::string(snapshot_format)))
        .set("version", json::Value(snapshot_version))
        .set("screen", json::Value(host.navigator().active_name()));
    json::Value entry = json::Object{};
    write_fields(entry, s.entry, entry_fields);
    json::Value selection = json::Object{};
    write_fields(selection, s.selection, selection_fields);
    json::Value scene = json::Object{};
    write_fields(scene, s.scene, scene_fields);
    json::Value verifier = json::Object{};
    write_fields<solving::CopiedValues>(verifier, s.verifier, copied_fields);
    const std::string_view verdict = solving::verdict_name(s.verifier.verdict);
    verifier.set("verdict", verdict.empty() ? json::Value() : json::Value(std::string(verdict)));
    out.set("entry", std::move(entry))
        .set("selection", std::move(selection))
        .set("scene", std::move(scene))
        .set("classic", solve_record(s.classic))
        .set("continued", solve_record(s.continued))
        .set("verifier", std::move(verifier));

    json::Value labels = json::Object{};
    json::Value elements = json::Object{};
    json::Value images = json::Object{};
    if (screens::HostedScreen* shown = host.navigator().screen()) {
        const screens::ScreenLayout& layout = shown->layout();
        screens::HostedScreen& parts = *shown;
        for (const screens::PartDecl& p : layout.parts) {
            switch (p.kind) {
                case screens::PartKind::Label:
                case screens::PartKind::TextField:
                    if (!translated_label(layout, p.name))
                        labels.set(p.name, json::Value(shown->label_text(p.name)));
                    break;
                case screens::PartKind::Element:
                    if (const platform::Element* e = parts.element(p.name))
                        elements.set(p.name, json::Value(e->visible()));
                    break;
                case screens::PartKind::Image:
                    if (const platform::Image* i = parts.image(p.name)) {
                        const platform::Rgba c = i->color();
                        json::Value rgba = json::Array{};
                        for (const std::uint8_t ch : {c.r, c.g, c.b, c.a})
                            rgba.push(json::Value(ch));
                        images.set(p.name, std::move(rgba));
                    }
                    break;
            }
        }
    }
    json::Value parts = json::Object{};
    parts.set("labels", std::move(labels))
        .set("elements", std::move(elements))
        .set("images", std::move(images));
    out.set("parts", std::move(parts));
    return json::write(out);
}

bool restore_snapshot(HostBase& host, std::string_view text) {
    const json::Parsed parsed = json::parse(text, {max_snapshot_text, 8});
    if (!parsed.value) return false;
    std::optional<Snapshot> s = Reader(host).read(*parsed.value);
    if (!s) return false;
    host.new_session();
    Session& session = host.session();
    session.entry = s->entry;
    session.selection = s->selection;
    session.scene = s->scene;
    session.classic = s->classic;
    session.continued = s->continued;
    session.verifier = s->verifier;
    host.open_first(s->screen);
    // An opening that sent the student on (the first start's questions)
    // shows another screen: what the snapshot says of its own is not for it.
    screens::HostedScreen* shown = host.navigator().screen();
    if (shown == nullptr || shown->name() != s->screen) return true;
    for (const auto& [name, text] : s->labels) platform::set_text(shown->label(name), text);
    for (const auto& [name, visible] : s->elements) {
        platform::Element* e = shown->element(name);
        if (e == nullptr) continue;
        if (visible) {
            e->show();
        } else {
            e->hide();
        }
    }
    for (const auto& [name, colour] : s->images)
        if (platform::Image* i = shown->image(name)) i->set_color(colour);
    return true;
}

}  // namespace Orvanti::session
