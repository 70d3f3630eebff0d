/*
 * Runs the app's screens in memory: the navigator decides what opens and closes, and this platform
 * builds the screens for it and records what components ask for in public members that a test
 * reads. Components reach it through the process-wide platform, set in the constructor and cleared
 * in the destructor. A load_screen call only files a request, which is carried out when the
 * navigator settles. Preferences pass through the overlay and reach `prefs` when a save calls
 * Store::write.
 */
#include "headless/in_memory_platform.hpp"

#include <stdexcept>
#include <utility>

namespace Orvanti::headless {

MemoryScreen::MemoryScreen(const screens::ScreenLayout& layout, bool overlay)
    : HostedScreen(layout, overlay) {
    // Called here and not left to the base constructor, during which the make_ overrides below
    // could not be reached yet.
    build_parts();
}

std::unique_ptr<platform::Label> MemoryScreen::make_label(const screens::PartDecl& /*part*/) {
    return std::make_unique<MemoryLabel>();
}

std::unique_ptr<platform::Label> MemoryScreen::make_text_field(const screens::PartDecl& /*part*/) {
    return std::make_unique<MemoryLabel>();
}

std::unique_ptr<platform::Image> MemoryScreen::make_image(const screens::PartDecl& /*part*/) {
    return std::make_unique<MemoryImage>();
}

std::unique_ptr<screens::HostedElement> MemoryScreen::make_element(const screens::PartDecl& part) {
    return std::make_unique<MemoryElement>(part.visible, overlay());
}

bool MemoryScreen::control_visible(const screens::ControlDecl& control) const {
    return groups_visible(control.parent);
}

InMemoryPlatform::InMemoryPlatform(const platform::Registry& registry,
                                   screens::LayoutSource layouts)
    : navigator_(*this, registry, std::move(layouts)) {
    // Installed last, once every member is ready for calls.
    platform::set_platform(this);
}

InMemoryPlatform::~InMemoryPlatform() {
    // Components are destroyed while this platform is still installed.
    navigator_.close_all();
    // Sets null and does not bring back an earlier platform, so the lifetimes of two instances
    // must not overlap.
    platform::set_platform(nullptr);
}

std::unique_ptr<screens::HostedScreen> InMemoryPlatform::build(const screens::ScreenLayout& layout,
                                                               bool overlay) {
    return std::make_unique<MemoryScreen>(layout, overlay);
}

void InMemoryPlatform::start(std::string_view screen) {
    if (navigator_.layout_named(screen) == nullptr)
        throw std::logic_error("no screen named " + std::string(screen));
    load_screen(screen);
    // Carries out the request just filed, so the screen is open when start returns.
    navigator_.settle();
}

void InMemoryPlatform::mount_developer_panel() {
    navigator_.mount_overlay();
}

platform::Outcome InMemoryPlatform::tap(std::string_view control) {
    return navigator_.tap(control);
}

platform::Outcome InMemoryPlatform::tap_panel(std::string_view control) {
    return navigator_.tap_overlay(control);
}

platform::Outcome InMemoryPlatform::run(std::string_view component_id, std::string_view operation) {
    return navigator_.run(component_id, operation);
}

void InMemoryPlatform::advance_frame() {
    // Raised before the waiting tasks resume, so a task that reads `frame` sees the new number.
    ++frame;
    frames_.run_frame([this] { navigator_.settle(); });
}

int InMemoryPlatform::advance_frames_until_idle(int limit) {
    int passed = 0;
    // The limit stops tasks that keep waiting for yet another frame. A result equal to `limit` can
    // therefore mean that some still wait, and 0 that none did.
    for (; passed < limit && !frames_.idle(); ++passed) advance_frame();
    return passed;
}

void InMemoryPlatform::capture_screen(const std::filesystem::path& png) {
    Capture c{png, active_screen_name(), {}};
    // No image is written; the path, screen name and label texts are kept instead. The guard is
    // needed because screen() throws when nothing is shown.
    if (navigator_.screen() != nullptr) c.labels = screen().label_texts();
    captures.push_back(std::move(c));
}

void InMemoryPlatform::create_folder(const std::filesystem::path& folder) {
    folder_requests.push_back(folder);
    folders.insert(folder);
}

void InMemoryPlatform::send_report(const std::string& description,
                                   std::function<void(bool sent)> done) {
    // The last entry of `loads` is the screen open now, so the one before it is wanted: after
    // Menu_Principale and Risultato this gives Menu_Principale. With fewer than two loads it stays
    // empty.
    const std::string before = loads.size() >= 2 ? loads[loads.size() - 2] : std::string();
    reports.emplace_back(description, before);
    if (answer_reports_later) {
        // The test passes the result itself when it runs the stored callback, so
        // `report_service_accepts` has no say here.
        report_answers.push_back(std::move(done));
    } else {
        done(report_service_accepts);
    }
}

MemoryScreen& InMemoryPlatform::screen() {
    if (navigator_.screen() == nullptr) throw std::logic_error("no screen is shown");
    // The cast holds because build() creates nothing but MemoryScreen.
    return static_cast<MemoryScreen&>(*navigator_.screen());
}

std::string InMemoryPlatform::label_text(std::string_view name) {
    platform::Label* l = screen().label(name);
    // Throws so that a misspelled name is not mistaken for an empty label.
    if (l == nullptr) throw std::logic_error("no label " + std::string(name));
    return l->text();
}

void InMemoryPlatform::load_screen(std::string_view name) {
    calls.push_back("LoadScreen " + std::string(name));
    navigator_.request(name);
}

std::string InMemoryPlatform::active_screen_name() const {
    return navigator_.active_name();
}

platform::Element* InMemoryPlatform::find_element(std::string_view name) {
    return navigator_.find_element(name);
}

std::optional<std::string> InMemoryPlatform::Store::read(const std::string& key) const {
    const auto it = host_.prefs.find(key);
    // A key that was never stored stays distinct from one stored with an empty text.
    if (it == host_.prefs.end()) return std::nullopt;
    return it->second;
}

bool InMemoryPlatform::Store::write(const std::map<std::string, std::string>& values) {
    // A failing store is left untouched; a successful write merges, keeping keys that are not in
    // `values`.
    if (host_.store_fails) return false;
    for (const auto& [key, value] : values) host_.prefs[key] = value;
    return true;
}

std::string InMemoryPlatform::pref_get(const std::string& key) const {
    return overlay_.get(key);
}

void InMemoryPlatform::pref_set(const std::string& key, const std::string& value) {
    calls.push_back("PrefSet " + key);
    overlay_.set(key, value);
}

bool InMemoryPlatform::pref_has(const std::string& key) const {
    return overlay_.has(key);
}

void InMemoryPlatform::pref_save() {
    // Counts attempts, so a failed save is included; its only other trace is the warning in the
    // log.
    ++saves;
    calls.emplace_back("PrefSave");
    if (!overlay_.save()) log_warning("the settings could not be saved");
}

std::chrono::nanoseconds InMemoryPlatform::now() const {
    // The test's clock stands still until the test moves it, and passing frames do not advance it.
    // Readings of the steady clock are only meaningful as differences.
    if (!real_clock) return clock;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace Orvanti::headless
