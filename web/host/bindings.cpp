// The module's face to the page: the page starts the app with an object
// that draws it (the Page), taps controls by name and reads what the
// platform set. Everything else the page does is drawing.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "core/entry/keypad_keys.hpp"
#include "core/localisation/app_words.hpp"
#include "core/localisation/languages.hpp"
#include "core/localisation/preferences.hpp"
#include "core/localisation/spoken_math.hpp"
#include "core/presentation/typesetter.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/session/session.hpp"
#include "core/solving/verdict.hpp"
#include "web/host/math_json.hpp"
#include "web/host/web_platform.hpp"
#include "web/host/web_screen.hpp"

namespace Orvanti::web {

namespace {

class JsPage final : public Page {
  public:
    explicit JsPage(emscripten::val page) : page_(std::move(page)) {}
    void screen_opened(const std::string& name) override { page_.call<void>("screenOpened", name); }
    void changed() override { page_.call<void>("changed"); }
    void want_frame() override { page_.call<void>("wantFrame"); }
    void keep_screen_before() override { page_.call<void>("keepScreenBefore"); }
    void send_report(int id, const std::string& description) override {
        page_.call<void>("sendReport", id, description);
    }

  private:
    emscripten::val page_;
};

struct App {
    std::unique_ptr<JsPage> page;
    std::unique_ptr<WebPlatform> platform;
};

App& app() {
    static App instance;
    return instance;
}

void start(emscripten::val page, bool developer) {
    App& a = app();
    a.platform.reset();
    a.page = std::make_unique<JsPage>(std::move(page));
    a.platform = std::make_unique<WebPlatform>(*a.page);
    a.platform->start(developer);
}

// "" when the tap ran; otherwise why it did not.
std::string tap(const std::string& control, bool on_panel) {
    if (!app().platform) return "the app has not started";
    const platform::Outcome outcome = app().platform->tap(control, on_panel);
    return outcome.ok() ? std::string() : outcome.message;
}

void frame() {
    if (app().platform) app().platform->frame();
}

std::string screen_name() {
    return app().platform ? app().platform->active_screen_name() : std::string();
}

std::string layout(const std::string& name) {
    const screens::ScreenLayout* l = screens::find_layout(name);
    return l == nullptr ? std::string("null") : layout_json(*l);
}

// What the page draws: the shown screen's parts, the panel's, and the ads.
std::string state() {
    WebPlatform* p = app().platform.get();
    if (p == nullptr) return "null";
    std::string out = "{\"screen\":" + json_quoted(p->active_screen_name());
    out += ",\"parts\":" + (p->shown() ? p->shown()->state_json() : std::string("null"));
    out += ",\"panel\":" + (p->panel() ? p->panel()->state_json() : std::string("null"));
    out += std::string(",\"banner\":") + (p->stand_in().banner_shown() ? "true" : "false");
    out +=
        std::string(",\"interstitial\":") + (p->stand_in().interstitial_shown() ? "true" : "false");
    out += std::string(",\"bannerRequested\":") +
           (p->stand_in().banner_requested() ? "true" : "false");
    out += ",\"lingua\":" + json_quoted(p->pref_get(localisation::Preferences::language_key));
    out += "}";
    return out;
}

// The shown language as the stored preference has it ("English"); before
// the platform starts, Italian, as the translator reads an unset value.
std::string lingua() {
    return app().platform ? app().platform->pref_get(localisation::Preferences::language_key)
                          : std::string();
}

// The page's lang attribute for the shown language.
std::string lang_tag() {
    const localisation::Language* l = localisation::find_language(lingua());
    switch (l == nullptr ? platform::DeviceLanguage::Italian : l->device) {
        case platform::DeviceLanguage::English:
            return "en";
        case platform::DeviceLanguage::Spanish:
            return "es";
        case platform::DeviceLanguage::French:
            return "fr";
        default:
            return "it";
    }
}

std::string drawn(const presentation::MathNode& tree) {
    return "{\"tree\":" + math_json(tree) +
           ",\"words\":" + json_quoted(localisation::spoken(tree, lingua())) + "}";
}

// A label's text as the typesetter reads it, and in words: {"tree", "words"}.
std::string maths(const std::string& text) {
    return drawn(presentation::typeset(text));
}

// The three lines of a built-up result or step as one tree, and in words.
std::string built_up(const std::string& numerator, const std::string& central,
                     const std::string& denominator) {
    return drawn(presentation::typeset_built_up(numerator, central, denominator));
}

std::string slot_name(const std::string& letter, const std::string& shown) {
    return localisation::slot_name(letter, shown, lingua());
}

// A control's name in words when its caption is a glyph, else the caption.
std::string glyph_name(const std::string& caption) {
    return localisation::glyph_name(caption, lingua());
}

// One of the app's own words in the shown language.
std::string word(const std::string& key) {
    return localisation::app_text(key, lingua());
}

// The verdict a verifier label shows ("correct", "wrong", "impossible"),
// or "" when it shows none.
std::string verdict(const std::string& shown) {
    WebPlatform* p = app().platform.get();
    if (p == nullptr) return {};
    return std::string(solving::verdict_shown(shown, p->session().verifier.verdict, *p));
}

// The keypad's keyboard keys as the page's key names have them: {"7":
// "tasto_7", ..., "Enter": "tasto_invio"}.
std::string keyboard_keys() {
    std::string out = "{";
    const char* sep = "";
    for (const entry::KeypadKey& k : entry::keypad_keys) {
        out.append(sep).append(json_quoted(k.keyboard)).append(":").append(json_quoted(k.control));
        sep = ",";
    }
    return out + "}";
}

void set_field(const std::string& name, const std::string& text) {
    WebPlatform* p = app().platform.get();
    if (p == nullptr || p->shown() == nullptr) return;
    const screens::PartDecl* decl = p->shown()->layout().part(name);
    if (decl == nullptr || decl->kind != screens::PartKind::TextField) return;
    if (platform::Label* field = p->shown()->label(name)) field->set_text(text);
}

void close_interstitial() {
    if (app().platform) app().platform->stand_in().close_interstitial();
}

void report_done(int id, bool sent) {
    if (app().platform) app().platform->report_done(id, sent);
}

bool idle() {
    return !app().platform || app().platform->idle();
}

}  // namespace

}  // namespace Orvanti::web

EMSCRIPTEN_BINDINGS(proporzioni) {
    using namespace Orvanti::web;
    emscripten::function("start", &start);
    emscripten::function("tap", &tap);
    emscripten::function("frame", &frame);
    emscripten::function("screenName", &screen_name);
    emscripten::function("layout", &layout);
    emscripten::function("state", &state);
    emscripten::function("setField", &set_field);
    emscripten::function("closeInterstitial", &close_interstitial);
    emscripten::function("reportDone", &report_done);
    emscripten::function("idle", &idle);
    emscripten::function("langTag", &lang_tag);
    emscripten::function("maths", &maths);
    emscripten::function("builtUp", &built_up);
    emscripten::function("slotName", &slot_name);
    emscripten::function("glyphName", &glyph_name);
    emscripten::function("word", &word);
    emscripten::function("verdict", &verdict);
    emscripten::function("keyboardKeys", &keyboard_keys);
}
