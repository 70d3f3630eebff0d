#include "core/screens/screen_state.hpp"

#include <algorithm>

#include "core/entry/keypad_keys.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/entry/written_board.hpp"
#include "core/history/cronologia.hpp"
#include "core/localisation/app_words.hpp"
#include "core/localisation/languages.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/spoken_math.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/presentation/typesetter.hpp"
#include "core/results/risultato.hpp"
#include "core/screens/navigator.hpp"
#include "core/screens/screen_roles.hpp"
#include "core/session/session.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::screens {

namespace json = text::json;
using presentation::MathKind;
using presentation::MathNode;

namespace {

// The group of the language screens' controls, one for each language.
constexpr std::string_view languages_group = "lingue";
// The kind of component whose controls are a board's slots.
constexpr std::string_view slot_kind = "Pulsanti_Valori";
constexpr std::string_view slot_operation_prefix = "Valore_";

template <typename T>
const T* named(const std::vector<T>& items, std::string_view name) {
    const auto it =
        std::find_if(items.begin(), items.end(), [&](const T& i) { return i.name == name; });
    return it == items.end() ? nullptr : &*it;
}

template <typename T>
T* named(std::vector<T>& items, std::string_view name) {
    return const_cast<T*>(named(std::as_const(items), name));
}

Typeset typeset_in(MathNode tree, std::string_view lingua) {
    std::string words = localisation::spoken(tree, lingua);
    return {std::move(tree), std::move(words)};
}

// The verdict's closing mark, which the icon stands for: trailing spaces,
// then "✓" or "X", then the spaces before it.
std::string without_mark(std::string text) {
    const auto trim = [&] {
        while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    };
    trim();
    for (const std::string_view mark : {"✓", "X"}) {
        if (text.ends_with(mark)) {
            text.resize(text.size() - mark.size());
            trim();
            break;
        }
    }
    return text;
}

VerdictState verdict_of(const PartState& part, const session::Session& session,
                        const platform::Platform& platform, std::string_view lingua) {
    VerdictState v;
    v.part = part.name;
    v.kind = solving::verdict_shown(part.text, session.verifier.verdict, platform);
    const MathNode tree = presentation::typeset(part.text);
    const std::vector<MathNode> lines =
        tree.kind == MathKind::Lines ? tree.children : std::vector<MathNode>{tree};
    std::string sentence;
    for (const MathNode& line : lines) {
        if (line.kind == MathKind::Text) {
            sentence += (sentence.empty() ? "" : "\n") + line.text;
        } else if (!presentation::is_empty(line)) {
            v.formulas.push_back(line);
        }
    }
    v.sentence = v.kind == solving::Verdict::none ? sentence : without_mark(sentence);
    v.words = without_mark(localisation::spoken(tree, lingua));
    return v;
}

// A part as the screen shows it now, or, without a screen, as its layout
// builds it (before the opening handlers run).
PartState part_of(const PartDecl& decl, HostedScreen* screen) {
    PartState p;
    p.name = decl.name;
    p.kind = decl.kind;
    switch (decl.kind) {
        case PartKind::Label:
        case PartKind::TextField:
            p.text = screen != nullptr ? platform::text_of(screen->label(decl.name)) : decl.text;
            break;
        case PartKind::Element: {
            const platform::Element* e = screen != nullptr ? screen->element(decl.name) : nullptr;
            p.visible = screen != nullptr ? e != nullptr && e->visible() : decl.visible;
            break;
        }
        case PartKind::Image:
            if (const platform::Image* i = screen != nullptr ? screen->image(decl.name) : nullptr)
                p.tint = i->color();
            break;
    }
    return p;
}

// A control's name in words: its caption as it reads (one line, its
// spacing tidied), a glyph named in words.
std::string control_words(const ControlDecl& c, const ScreenState& s, std::string_view lingua) {
    const PartState* caption_part = named(s.parts, c.caption);
    const std::string caption = text::replace_all(
        text::tidy(caption_part != nullptr ? caption_part->text : std::string()), "\n", " ");
    return localisation::glyph_name(caption, lingua);
}

void add_screen(ScreenState& s, const ScreenLayout& layout, HostedScreen* screen,
                std::string_view chosen_language, std::string_view lingua) {
    for (const PartDecl& p : layout.parts)
        if (named(s.parts, p.name) == nullptr) s.parts.push_back(part_of(p, screen));
    for (const ControlDecl& c : layout.controls) {
        if (named(s.controls, c.name) != nullptr) continue;
        ControlState control{c.name, control_words(c, s, lingua), std::nullopt};
        if (c.parent == languages_group) control.checked = c.name == chosen_language;
        if (!c.image.empty()) {
            const PartState* image = named(s.parts, c.image);
            control.checked = image != nullptr && image->tint == results::Risultato::shown_colour;
            if (*control.checked) s.view = c.name;
        }
        s.controls.push_back(std::move(control));
    }
}

SlotFill fill_of(std::string_view shown, std::string_view letter) {
    const std::string value = text::tidy(shown);
    if (value == "x") return SlotFill::Unknown;
    if (presentation::is_empty(presentation::typeset(value)) || value == letter)
        return SlotFill::Empty;
    return SlotFill::Value;
}

void add_slots(ScreenState& s, const ScreenLayout& layout, std::string_view lingua) {
    for (const ControlDecl& c : layout.controls) {
        const ComponentDecl* component = layout.component(c.component);
        if (component == nullptr || component->kind != slot_kind ||
            !c.operation.starts_with(slot_operation_prefix))
            continue;
        const std::string letter(
            entry::slot_letter(std::string_view(c.operation).substr(slot_operation_prefix.size())));
        PartState* caption = named(s.parts, c.caption);
        if (letter.empty() || caption == nullptr) continue;
        caption->maths = typeset_in(presentation::typeset(caption->text), lingua);
        const SlotFill fill = fill_of(caption->text, letter);
        s.board_slots.push_back({c.name, c.caption, letter, fill,
                                 localisation::slot_name(letter, caption->text, lingua),
                                 fill != SlotFill::Unknown});
    }
}

void add_history_rows(ScreenState& s, const session::Session& session, std::string_view lingua) {
    using history::Cronologia;
    const auto& entries = session.history.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        PartState* proportion = named(s.parts, Cronologia::proportion_name(i + 1));
        PartState* result = named(s.parts, Cronologia::result_name(i + 1));
        ControlState* control = named(s.controls, Cronologia::control_name(i + 1));
        if (proportion == nullptr || result == nullptr || control == nullptr) break;
        proportion->maths = typeset_in(presentation::typeset(proportion->text), lingua);
        result->maths = typeset_in(presentation::typeset(result->text), lingua);
        control->words = proportion->maths->words + ", " + result->maths->words;
        s.rows.push_back({control->name, std::string(entry::board_kind_name(entries[i].kind)),
                          entries[i].verdict});
    }
}

void add_roles(ScreenState& s, const ScreenRoles& roles, const session::Session& session,
               const platform::Platform& platform, std::string_view lingua,
               std::string_view came_from) {
    for (const std::string_view name : roles.maths)
        if (PartState* p = named(s.parts, name))
            p->maths = typeset_in(presentation::typeset(p->text), lingua);
    for (const BuiltUp& b : roles.built_up) {
        PartState* central = named(s.parts, b.central);
        if (central == nullptr) continue;
        const PartState* numerator = named(s.parts, b.numerator);
        const PartState* denominator = named(s.parts, b.denominator);
        central->maths = typeset_in(
            presentation::typeset_built_up(numerator ? numerator->text : "", central->text,
                                           denominator ? denominator->text : ""),
            lingua);
    }
    if (PartState* display = named(s.parts, roles.display)) {
        display->words = localisation::slot_name(entry::slot_letter(session.selection.Tipo_valore),
                                                 display->text, lingua);
    }
    if (const PartState* label = named(s.parts, roles.verdict); label && !label->text.empty())
        s.verdict = verdict_of(*label, session, platform, lingua);
    const KeyRoles& k = roles.keys;
    s.keys = {std::string(k.primary), std::string(k.back), std::string(k.erase),
              std::string(k.clear),   std::string(k.send), {}};
    if (k.keypad) {
        for (const entry::KeypadKey& key : entry::keypad_keys)
            if (text::code_point_count(key.keyboard) == 1)
                s.keys.typed.emplace_back(key.keyboard, key.control);
    }
    if (roles.history_rows) add_history_rows(s, session, lingua);
    s.focus = roles.focus;
    // Back from the keypad, the focus is on the slot just filled, so that a
    // keyboard goes on from there rather than from the title.
    if (came_from == navigation::screen_names::Inserimento) {
        const std::string_view letter = entry::slot_letter(session.selection.Tipo_valore);
        for (const SlotState& slot : s.board_slots)
            if (!letter.empty() && slot.letter == letter) s.focus = slot.control;
    }
    for (const Figure& f : roles.figures) {
        s.figures.push_back({std::string(f.name), std::string(f.text),
                             typeset_in(presentation::typeset(f.text), lingua)});
    }
}

const std::string& named_words(const std::vector<std::pair<std::string, std::string>>& words,
                               std::string_view name) {
    static const std::string none;
    for (const auto& [n, w] : words)
        if (n == name) return w;
    return none;
}

// The words of a part said as it changes, as the state holds them.
std::string words_of(const ScreenState& s, const Live& live) {
    const std::string_view part = live.part;
    if (!live.shown_by.empty()) {
        const PartState* shown = s.part(live.shown_by);
        if (shown == nullptr || !shown->visible) return {};
    }
    if (s.verdict && s.verdict->part == part) return s.verdict->words;
    const PartState* p = s.part(part);
    if (p == nullptr) return {};
    if (p->maths) return p->maths->words;
    if (!p->words.empty()) return p->words;
    return text::tidy(p->text);
}

const char* fill_name(SlotFill fill) {
    switch (fill) {
        case SlotFill::Empty:
            return "empty";
        case SlotFill::Unknown:
            return "unknown";
        case SlotFill::Value:
            return "value";
    }
    return "empty";
}

json::Value typeset_json(const Typeset& t) {
    return json::Object{{"tree", math_json(t.tree)}, {"words", t.words}};
}

}  // namespace

json::Value math_json(const MathNode& node) {
    json::Value out = json::Object{{"kind", presentation::kind_name(node.kind)}};
    if (!node.text.empty()) out.set("text", node.text);
    if (node.index != 0) out.set("index", node.index);
    if (!node.operators.empty()) {
        json::Array ops(node.operators.begin(), node.operators.end());
        out.set("operators", std::move(ops));
    }
    if (!node.children.empty()) {
        json::Array children;
        children.reserve(node.children.size());
        for (const MathNode& c : node.children) children.push_back(math_json(c));
        out.set("children", std::move(children));
    }
    return out;
}

const PartState* ScreenState::part(std::string_view name) const {
    return named(parts, name);
}

const ControlState* ScreenState::control(std::string_view name) const {
    return named(controls, name);
}

const SlotState* ScreenState::slot(std::string_view control) const {
    const auto it = std::find_if(board_slots.begin(), board_slots.end(),
                                 [&](const SlotState& s) { return s.control == control; });
    return it == board_slots.end() ? nullptr : &*it;
}

json::Value ScreenState::to_json() const {
    json::Value parts_json = json::Object{};
    for (const PartState& p : parts) {
        json::Value v = json::Object{{"kind", screens::kind_name(p.kind)}};
        switch (p.kind) {
            case PartKind::Label:
            case PartKind::TextField:
                v.set("text", p.text);
                break;
            case PartKind::Element:
                v.set("visible", p.visible);
                break;
            case PartKind::Image:
                v.set("tint", json::Array{p.tint.r, p.tint.g, p.tint.b, p.tint.a});
                break;
        }
        if (p.maths) v.set("maths", typeset_json(*p.maths));
        if (!p.words.empty()) v.set("words", p.words);
        parts_json.set(p.name, std::move(v));
    }
    json::Value controls_json = json::Object{};
    for (const ControlState& c : controls) {
        json::Value v = json::Object{{"words", c.words}};
        if (c.checked) v.set("checked", *c.checked);
        controls_json.set(c.name, std::move(v));
    }
    json::Value slots_json = json::Object{};
    for (const SlotState& s : board_slots) {
        slots_json.set(s.control, json::Object{{"part", s.part},
                                               {"letter", s.letter},
                                               {"fill", fill_name(s.fill)},
                                               {"words", s.words},
                                               {"pressable", s.pressable}});
    }
    json::Value verdict_json;
    if (verdict) {
        json::Array formulas;
        for (const MathNode& f : verdict->formulas) formulas.push_back(math_json(f));
        verdict_json = json::Object{{"part", verdict->part},
                                    {"kind", solving::verdict_name(verdict->kind)},
                                    {"formulas", std::move(formulas)},
                                    {"sentence", verdict->sentence},
                                    {"words", verdict->words}};
    }
    json::Value typed = json::Object{};
    for (const auto& [key, control] : keys.typed) typed.set(key, control);
    json::Value figures_json = json::Object{};
    for (const FigureState& f : figures) {
        figures_json.set(f.name, json::Object{{"text", f.text},
                                              {"tree", math_json(f.maths.tree)},
                                              {"words", f.maths.words}});
    }
    json::Array rows_json;
    for (const HistoryRowState& r : rows) {
        rows_json.push_back(
            json::Object{{"control", r.control},
                         {"kind", r.kind},
                         {"verdict", r.verdict == solving::Verdict::none
                                         ? json::Value()
                                         : json::Value(solving::verdict_name(r.verdict))}});
    }
    json::Value names_json = json::Object{};
    for (const auto& [key, words] : names) names_json.set(key, words);
    return json::Object{
        {"screen", screen},
        {"language",
         json::Object{
             {"stored", language.stored}, {"tag", language.tag}, {"control", language.control}}},
        {"parts", std::move(parts_json)},
        {"controls", std::move(controls_json)},
        {"slots", std::move(slots_json)},
        {"verdict", std::move(verdict_json)},
        {"view", view},
        {"keys", json::Object{{"primary", keys.primary},
                              {"back", keys.back},
                              {"erase", keys.erase},
                              {"clear", keys.clear},
                              {"send", keys.send},
                              {"typed", std::move(typed)}}},
        {"focus", focus},
        {"announcement", json::Object{{"text", announcement.text},
                                      {"part", announcement.part},
                                      {"serial", announcement.serial}}},
        {"figures", std::move(figures_json)},
        {"rows", std::move(rows_json)},
        {"names", std::move(names_json)},
    };
}

void ScreenStateMaker::tapping(const Navigator& navigator, const session::Session& session,
                               const platform::Platform& platform, std::string_view control) {
    // No state was made since this screen opened: what the tap changes is
    // judged against the screen as it stands now.
    if (navigator.opened_count() != screen_serial_) {
        screen_serial_ = navigator.opened_count();
        live_ = live_words(describe(navigator, session, platform));
    }
    control_ = control;
    // What was said after the last tap is not said again after this one.
    announcement_.text.clear();
    announcement_.part.clear();
}

std::vector<std::pair<std::string, std::string>> ScreenStateMaker::live_words(
    const ScreenState& s) {
    std::vector<std::pair<std::string, std::string>> live;
    if (!s.screen.empty())
        for (const Live& l : roles_of(s.screen).live)
            live.emplace_back(std::string(l.part), words_of(s, l));
    return live;
}

ScreenState ScreenStateMaker::make(const Navigator& navigator, const session::Session& session,
                                   const platform::Platform& platform) {
    ScreenState s = describe(navigator, session, platform);
    std::vector<std::pair<std::string, std::string>> live = live_words(s);
    if (navigator.opened_count() != screen_serial_) {
        // A screen just shown says nothing yet: its focus is read first.
        screen_serial_ = navigator.opened_count();
        announcement_.text.clear();
        announcement_.part.clear();
    } else if (!s.screen.empty()) {
        for (const Live& l : roles_of(s.screen).live) {
            const std::string& now = named_words(live, l.part);
            const bool again = !l.after.empty() && l.after == control_;
            if (now.empty() || (now == named_words(live_, l.part) && !again)) continue;
            announcement_ = {now, std::string(l.part), announcement_.serial + 1};
            break;
        }
    }
    live_ = std::move(live);
    control_.clear();
    s.announcement = announcement_;
    return s;
}

namespace {

// `came_from` is the screen shown before this one, where it matters.
ScreenState described(const ScreenLayout* layout, HostedScreen* screen, HostedScreen* panel,
                      const session::Session& session, const platform::Platform& platform,
                      std::string_view came_from) {
    ScreenState s;
    const localisation::Language* chosen = localisation::Preferences::language(platform);
    // Before a language is chosen the translator reads the Italian keys.
    const localisation::Language& shown =
        chosen != nullptr ? *chosen : *localisation::find_language("Italiano");
    const std::string lingua(shown.stored);
    s.language = {lingua, std::string(shown.tag),
                  chosen != nullptr ? std::string(chosen->control) : std::string()};
    // The continued board reads by its own shape, with its fixed pair of x.
    const bool continued =
        layout != nullptr &&
        layout->name == navigation::screen_names::Risolutore_proporzioni_continue;
    s.names = {{"board", localisation::app_text(continued ? "Proporzione: a sta a x come x sta a d"
                                                          : "Proporzione: a sta a b come c sta a d",
                                                lingua)},
               {"ads", localisation::app_text("Pubblicità", lingua)},
               {"panel", localisation::app_text("Pannello sviluppatore", lingua)},
               {"close_ad", localisation::glyph_name("✕", lingua)}};
    if (layout != nullptr) {
        s.screen = layout->name;
        add_screen(s, *layout, screen, s.language.control, lingua);
        add_slots(s, *layout, lingua);
        add_roles(s, roles_of(layout->name), session, platform, lingua, came_from);
    }
    if (panel != nullptr) add_screen(s, panel->layout(), panel, s.language.control, lingua);
    return s;
}

}  // namespace

ScreenState ScreenStateMaker::describe(const Navigator& navigator, const session::Session& session,
                                       const platform::Platform& platform) const {
    HostedScreen* screen = navigator.screen();
    return described(screen != nullptr ? navigator.active_layout() : nullptr, screen,
                     navigator.overlay(), session, platform, navigator.previous_name());
}

ScreenState layout_state(const ScreenLayout& layout, const session::Session& session,
                         const platform::Platform& platform) {
    return described(&layout, nullptr, nullptr, session, platform, {});
}

}  // namespace Orvanti::screens
