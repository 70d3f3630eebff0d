// The module's face to the page: the page starts the app with an object
// that draws it (the Page), taps controls by name and reads the shown
// screen's state, under the names the Qt bridge gives QML (tap,
// closeInterstitial, screenState). Everything else the page does is drawing.
// Every JSON that crosses is the core's writer's.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>
#include <string>

#include "core/history/history_file.hpp"
#include "core/localisation/app_words.hpp"
#include "core/localisation/preferences.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/screens/screen_state.hpp"
#include "core/session/snapshot.hpp"
#include "core/text/json.hpp"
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

// `place` is the snapshot the page kept before a reload ("" for none): the
// app starts where it was, or, when the text is no snapshot of this
// version's, on its first screen. `link` and `value`: the first of the
// address's board parameters it has (board_link_parameters) and its value,
// or two empty texts.
void start(emscripten::val page, bool developer, const std::string& place, const std::string& link,
           const std::string& value) {
    App& a = app();
    a.platform.reset();
    a.page = std::make_unique<JsPage>(std::move(page));
    a.platform = std::make_unique<WebPlatform>(*a.page);
    if (place.empty() || !session::restore_snapshot(*a.platform, place)) {
        a.platform->start(developer, read_board_link(link, value));
    } else if (developer) {
        a.platform->mount_overlay();
    }
}

// The place the app has reached, for the page to keep until a reload.
std::string snapshot() {
    return app().platform ? session::write_snapshot(*app().platform) : std::string();
}

// A text of the app's own words table in the shown language (the update
// notice, which no screen holds).
std::string app_text(const std::string& key) {
    WebPlatform* p = app().platform.get();
    const localisation::Language* chosen =
        p == nullptr ? nullptr : localisation::Preferences::language(*p);
    return localisation::app_text(key, chosen != nullptr ? chosen->stored : "Italiano");
}

// The parameters a board is read from, for the page to look for.
std::string board_parameters() {
    text::json::Array out;
    for (const std::string_view p : board_link_parameters) out.emplace_back(std::string(p));
    return text::json::write(std::move(out));
}

// "" when the tap ran; otherwise why it did not. `typed` for a key of the
// keyboard, which a screen reader echoes itself.
std::string tap(const std::string& control, bool on_panel, bool typed) {
    WebPlatform* p = app().platform.get();
    if (p == nullptr) return "the app has not started";
    const platform::Outcome outcome =
        p->tap(control, on_panel, typed ? screens::Input::Typed : screens::Input::Pressed);
    // The other failures are in the developer log already.
    if (outcome.failure == platform::Failure::Hidden) p->log_error(outcome.message);
    return outcome.ok() ? std::string() : outcome.message;
}

// A fault of the page's own (a screen it cannot arrange) in the developer
// log, where the app's own faults go.
void log_error(const std::string& line) {
    if (app().platform) app().platform->log_error(line);
}

void frame() {
    if (app().platform) app().platform->frame();
}

std::string screen_name() {
    return app().platform ? app().platform->active_screen_name() : std::string();
}

std::string layout(const std::string& name) {
    const screens::ScreenLayout* l = screens::find_layout(name);
    return l == nullptr ? std::string("null") : text::json::write(layout_json(*l));
}

// What the page draws of the shown screen, as the Qt bridge hands it to
// QML: made once for each change the page draws, since what a screen reader
// is to hear is judged against the state made before.
std::string screen_state() {
    WebPlatform* p = app().platform.get();
    return p == nullptr ? std::string("null") : text::json::write(p->screen_state().to_json());
}

// The state of the screen `name` as it is built, before it is first shown:
// for the page to prepare its view while it is idle.
std::string layout_state(const std::string& name) {
    WebPlatform* p = app().platform.get();
    const screens::ScreenLayout* l = screens::find_layout(name);
    if (p == nullptr || l == nullptr) return "null";
    return text::json::write(screens::layout_state(*l, p->session(), *p).to_json());
}

// What the window draws around and over the screens: the banner once its
// ad has loaded, the room kept for it while it loads, the interstitial.
std::string chrome() {
    WebPlatform* p = app().platform.get();
    if (p == nullptr) return "null";
    WebAdStandIn& ads = p->stand_in();
    return text::json::write(text::json::Object{{"bannerShown", ads.banner_shown()},
                                                {"bannerRequested", ads.banner_requested()},
                                                {"interstitialShown", ads.interstitial_shown()}});
}

void set_field(const std::string& name, const std::string& text) {
    WebPlatform* p = app().platform.get();
    if (p == nullptr || p->shown() == nullptr) return;
    const screens::PartDecl* decl = p->shown()->layout().part(name);
    if (decl == nullptr || decl->kind != screens::PartKind::TextField) return;
    if (platform::Label* field = p->shown()->label(name)) field->set_text(text);
}

// What the dumps add: the history's entries on the history screen (else
// null), and the last answer shared in the run (else null).
std::string dump_extras() {
    WebPlatform* p = app().platform.get();
    if (p == nullptr) return "null";
    const bool on_history = p->active_screen_name() == navigation::screen_names::Cronologia;
    const auto& shared = p->last_shared();
    return text::json::write(text::json::Object{
        {"history",
         on_history ? history::history_dump(p->session().history.entries()) : text::json::Value()},
        {"shared", shared ? text::json::Value(shared->text) : text::json::Value()}});
}

// A warning of the page's own about the device (a share the browser refused).
void host_warning(const std::string& line) {
    if (app().platform) app().platform->host_warning(line);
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
    emscripten::function("screenState", &screen_state);
    emscripten::function("chrome", &chrome);
    emscripten::function("layoutState", &layout_state);
    emscripten::function("logError", &log_error);
    emscripten::function("hostWarning", &host_warning);
    emscripten::function("boardParameters", &board_parameters);
    emscripten::function("dumpExtras", &dump_extras);
    emscripten::function("setField", &set_field);
    emscripten::function("closeInterstitial", &close_interstitial);
    emscripten::function("reportDone", &report_done);
    emscripten::function("idle", &idle);
    emscripten::function("snapshot", &snapshot);
    emscripten::function("appText", &app_text);
}
