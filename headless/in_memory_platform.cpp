#include "headless/in_memory_platform.hpp"

#include <stdexcept>

namespace Orvanti::headless {

platform::Component* MemoryElement::find_component(std::string_view kind) {
    for (const auto& [k, c] : carried_)
        if (k == kind) return c;
    return nullptr;
}

MemoryScreen::MemoryScreen(const screens::ScreenLayout& layout) : layout_(&layout) {
    for (const screens::PartDecl& p : layout.parts) {
        switch (p.kind) {
            case screens::PartKind::Label:
                labels_[p.name] = std::make_unique<MemoryLabel>(p.text);
                break;
            case screens::PartKind::Image:
                images_[p.name] = std::make_unique<MemoryImage>();
                break;
            case screens::PartKind::Element:
                elements_[p.name] = std::make_unique<MemoryElement>(p.visible);
                break;
        }
    }
    instance_ = std::make_unique<screens::ScreenInstance>(layout, *this);
}

platform::Label* MemoryScreen::label(std::string_view name) {
    const auto it = labels_.find(name);
    return it == labels_.end() ? nullptr : it->second.get();
}

platform::Image* MemoryScreen::image(std::string_view name) {
    const auto it = images_.find(name);
    return it == images_.end() ? nullptr : it->second.get();
}

platform::Element* MemoryScreen::element(std::string_view name) {
    const auto it = elements_.find(name);
    return it == elements_.end() ? nullptr : it->second.get();
}

void MemoryScreen::carry(std::string_view element, std::string_view kind,
                         platform::Component* component) {
    const auto it = elements_.find(element);
    if (it != elements_.end()) it->second->carry(kind, component);
}

bool MemoryScreen::part_visible(const std::string& parent) const {
    std::string group = parent;
    for (int depth = 0; !group.empty() && depth < 16; ++depth) {
        const auto it = elements_.find(group);
        if (it == elements_.end()) return false;
        if (!it->second->visible()) return false;
        const screens::PartDecl* decl = layout_->part(group);
        group = decl == nullptr ? std::string() : decl->parent;
    }
    return true;
}

bool MemoryScreen::control_visible(const screens::ControlDecl& control) const {
    return part_visible(control.parent);
}

std::map<std::string, std::string> MemoryScreen::label_texts() const {
    std::map<std::string, std::string> out;
    for (const auto& [name, l] : labels_) out[name] = l->text();
    return out;
}

InMemoryPlatform::InMemoryPlatform() {
    platform::set_platform(this);
}

InMemoryPlatform::~InMemoryPlatform() {
    // Components are destroyed while this platform is still installed.
    screen_.reset();
    panel_.reset();
    platform::set_platform(nullptr);
}

void InMemoryPlatform::start(std::string_view screen) {
    load_screen(screen);
    settle();
}

void InMemoryPlatform::mount_developer_panel() {
    const screens::ScreenLayout* layout = screens::find_layout(screens::developer_panel);
    panel_ = std::make_unique<MemoryScreen>(*layout);
    panel_->instance().run_opening_handlers();
    settle();
}

void InMemoryPlatform::open(const std::string& name) {
    const screens::ScreenLayout* layout = screens::find_layout(name);
    if (layout == nullptr) throw std::logic_error("no screen named " + name);
    screen_.reset();  // the old screen goes first, as on the phone
    screen_ = std::make_unique<MemoryScreen>(*layout);
    loads.push_back(name);
    screen_->instance().run_opening_handlers();
}

void InMemoryPlatform::settle() {
    // An opening handler may request a load in turn; a bounded number of hops
    // keeps a layout mistake from spinning forever.
    for (int hops = 0; pending_ && hops < 64; ++hops) {
        const std::string name = *pending_;
        pending_.reset();
        open(name);
    }
    if (pending_) throw std::logic_error("screen loads do not settle");
}

bool InMemoryPlatform::tap_on(MemoryScreen& on, std::string_view control) {
    const screens::ControlDecl* decl = on.instance().layout().control(control);
    if (decl == nullptr || !on.control_visible(*decl)) return false;
    bool ok = on.instance().run(decl->component, decl->operation);
    for (const auto& [component, operation] : decl->also)
        ok = on.instance().run(component, operation) && ok;
    settle();
    return ok;
}

bool InMemoryPlatform::tap(std::string_view control) {
    return tap_on(screen(), control);
}

bool InMemoryPlatform::tap_panel(std::string_view control) {
    return panel_ ? tap_on(*panel_, control) : false;
}

bool InMemoryPlatform::run(std::string_view component_id, std::string_view operation) {
    const bool ok = screen().instance().run(component_id, operation);
    settle();
    return ok;
}

void InMemoryPlatform::advance_frame() {
    ++frame;
    frames_.run_frame([this] { settle(); });
}

int InMemoryPlatform::advance_frames_until_idle(int limit) {
    int passed = 0;
    for (; passed < limit && !frames_.idle(); ++passed) advance_frame();
    return passed;
}

void InMemoryPlatform::capture_screen(const std::filesystem::path& png) {
    Capture c{png, active_screen_name(), {}};
    if (screen_) c.labels = screen_->label_texts();
    captures.push_back(std::move(c));
}

void InMemoryPlatform::create_folder(const std::filesystem::path& folder) {
    folder_requests.push_back(folder);
    folders.insert(folder);
}

MemoryScreen& InMemoryPlatform::screen() {
    if (!screen_) throw std::logic_error("no screen is shown");
    return *screen_;
}

std::string InMemoryPlatform::label_text(std::string_view name) {
    platform::Label* l = screen().label(name);
    if (l == nullptr) throw std::logic_error("no label " + std::string(name));
    return l->text();
}

void InMemoryPlatform::load_screen(std::string_view name) {
    calls.push_back("LoadScreen " + std::string(name));
    pending_ = std::string(name);
}

std::string InMemoryPlatform::active_screen_name() const {
    return screen_ ? screen_->name() : std::string();
}

platform::Element* InMemoryPlatform::find_element(std::string_view name) {
    if (screen_) {
        if (platform::Element* e = screen_->element(name)) return e;
    }
    return panel_ ? panel_->element(name) : nullptr;
}

std::string InMemoryPlatform::pref_get(const std::string& key) const {
    const auto it = prefs.find(key);
    return it == prefs.end() ? std::string() : it->second;
}

void InMemoryPlatform::pref_set(const std::string& key, const std::string& value) {
    calls.push_back("PrefSet " + key);
    prefs[key] = value;
}

bool InMemoryPlatform::pref_has(const std::string& key) const {
    return prefs.count(key) != 0;
}

std::chrono::nanoseconds InMemoryPlatform::now() const {
    if (!real_clock) return clock;
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace Orvanti::headless
