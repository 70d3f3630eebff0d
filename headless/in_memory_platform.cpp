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

bool MemoryScreen::part_visible(const screens::PartDecl& part) {
    if (part.kind == screens::PartKind::Element && !element(part.name)->visible()) return false;
    return groups_visible(part.parent);
}

// The store is handed to the base before it is built; the base only keeps it.
InMemoryPlatform::InMemoryPlatform(const platform::Registry& registry,
                                   screens::LayoutSource layouts)
    : HostBase(store_, history_store_, registry, std::move(layouts)) {}

InMemoryPlatform::~InMemoryPlatform() {
    // Components are destroyed while this host's parts and log still exist.
    end_session();
}

std::unique_ptr<screens::HostedScreen> InMemoryPlatform::build(const screens::ScreenLayout& layout,
                                                               bool overlay) {
    return std::make_unique<MemoryScreen>(layout, overlay);
}

void InMemoryPlatform::start(std::string_view screen, std::optional<entry::WrittenBoard> board) {
    if (navigator().layout_named(screen) == nullptr)
        throw std::logic_error("no screen named " + std::string(screen));
    open_first(screen, std::move(board));
}

platform::Outcome InMemoryPlatform::run(std::string_view component_id, std::string_view operation) {
    return navigator().run(component_id, operation);
}

void InMemoryPlatform::advance_frame() {
    ++frame;
    run_frame();
}

int InMemoryPlatform::advance_frames_until_idle(int limit) {
    int passed = 0;
    for (; passed < limit && !frames().idle(); ++passed) advance_frame();
    return passed;
}

void InMemoryPlatform::capture_screen(const std::filesystem::path& png) {
    Capture c{png, active_screen_name(), {}};
    if (navigator().screen() != nullptr) c.labels = screen().label_texts();
    captures.push_back(std::move(c));
}

void InMemoryPlatform::create_folder(const std::filesystem::path& folder) {
    folder_requests.push_back(folder);
    folders.insert(folder);
}

void InMemoryPlatform::send_report(const std::string& description,
                                   std::function<void(bool sent)> done) {
    reports.emplace_back(description, screen_before_report_);
    if (answer_reports_later) {
        report_answers.push_back(std::move(done));
    } else {
        done(report_service_accepts);
    }
}

MemoryScreen& InMemoryPlatform::screen() {
    if (navigator().screen() == nullptr) throw std::logic_error("no screen is shown");
    return static_cast<MemoryScreen&>(*navigator().screen());
}

std::string InMemoryPlatform::label_text(std::string_view name) {
    platform::Label* l = screen().label(name);
    // Throws so that a misspelled name is not mistaken for an empty label.
    if (l == nullptr) throw std::logic_error("no label " + std::string(name));
    return l->text();
}

void InMemoryPlatform::load_screen(std::string_view name) {
    calls.push_back("LoadScreen " + std::string(name));
    HostBase::load_screen(name);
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

platform::KeptHistory InMemoryPlatform::KeptHistoryStore::load() {
    if (host_.unusable_history)
        return {platform::KeptHistory::State::unusable, {}, *host_.unusable_history};
    if (!host_.kept_history) return {};
    return {platform::KeptHistory::State::text, *host_.kept_history, {}};
}

bool InMemoryPlatform::KeptHistoryStore::save(std::string_view text) {
    ++host_.history_saves;
    if (host_.history_store_fails) {
        host_.log_warning("the history could not be saved");
        return false;
    }
    host_.kept_history = std::string(text);
    return true;
}

// As on the phone: the old text is kept beside, and the store is empty.
void InMemoryPlatform::KeptHistoryStore::set_aside(const std::string& why) {
    host_.set_aside_histories.push_back(host_.kept_history.value_or(std::string()));
    host_.kept_history.reset();
    host_.unusable_history.reset();
    host_.log_warning("the history could not be read (" + why +
                      "): it is set aside and the history starts empty");
}

void InMemoryPlatform::pref_set(const std::string& key, const std::string& value) {
    calls.push_back("PrefSet " + key);
    HostBase::pref_set(key, value);
}

void InMemoryPlatform::pref_save() {
    ++saves;
    calls.emplace_back("PrefSave");
    HostBase::pref_save();
}

std::chrono::nanoseconds InMemoryPlatform::now() const {
    // The test's clock stands still until the test moves it, and passing frames do not advance it.
    // Readings of the steady clock are only meaningful as differences.
    if (!real_clock) return clock;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace Orvanti::headless
