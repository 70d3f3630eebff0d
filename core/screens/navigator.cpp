#include "core/screens/navigator.hpp"

#include <utility>

#include "core/platform/platform.hpp"

namespace Orvanti::screens {

namespace {

// Opening handlers may chain loads (the main menu sends a first start to the
// language screen); a layout mistake must not make them spin forever.
constexpr int max_chained_loads = 64;

}  // namespace

Navigator::Navigator(session::Session& session, platform::Platform& platform,
                     ScreenFactory& factory, const platform::Registry& registry,
                     LayoutSource layouts)
    : session_(session),
      platform_(platform),
      factory_(factory),
      registry_(registry),
      layouts_(std::move(layouts)) {}

void Navigator::log_error(const std::string& line) const {
    platform_.log_error(line);
}

Navigator::~Navigator() {
    close_all();
}

void Navigator::close_all() {
    pending_.reset();
    close_screen();
    overlay_instance_.reset();
    if (overlay_) factory_.dispose(std::move(overlay_));
}

void Navigator::request(std::string_view name) {
    pending_ = std::string(name);
}

void Navigator::settle() {
    for (int hops = 0; pending_; ++hops) {
        if (hops == max_chained_loads) {
            log_error("screen loads do not settle: last request " + *pending_);
            pending_.reset();
            return;
        }
        const std::string name = std::exchange(pending_, std::nullopt).value();
        const ScreenLayout* layout = layouts_(name);
        if (layout == nullptr || name == developer_panel) {
            log_error("no screen named " + name);
            continue;
        }
        open(*layout);
    }
}

// The old screen's components go first, then its parts, and only then is the
// new screen built: nothing of the old screen can see the new one.
void Navigator::close_screen() {
    instance_.reset();
    if (screen_) factory_.dispose(std::move(screen_));
}

void Navigator::open(const ScreenLayout& layout) {
    factory_.replacing(active_layout(), layout);
    previous_ = active_name();
    close_screen();
    // A screen the host cannot build is a fault of the app, never of the
    // student: it is reported, and no exception reaches the host's event loop.
    try {
        screen_ = factory_.build(layout, false);
        screen_->report_to(platform_);
        instance_ =
            std::make_unique<ScreenInstance>(layout, *screen_, session_, platform_, registry_);
    } catch (const std::exception& e) {
        log_error("cannot open " + layout.name + ": " + e.what());
        close_screen();
        return;
    }
    ++opened_;
    instance_->run_opening_handlers();
    factory_.opened(layout);
}

void Navigator::mount_overlay(std::string_view name) {
    const ScreenLayout* layout = layouts_(name);
    if (layout == nullptr) {
        log_error("no overlay named " + std::string(name));
        return;
    }
    overlay_instance_.reset();
    if (overlay_) factory_.dispose(std::move(overlay_));
    overlay_ = factory_.build(*layout, true);
    overlay_->report_to(platform_);
    overlay_instance_ =
        std::make_unique<ScreenInstance>(*layout, *overlay_, session_, platform_, registry_);
    overlay_instance_->run_opening_handlers();
    settle();
}

std::string Navigator::active_name() const {
    return instance_ ? instance_->layout().name : std::string();
}

const ScreenLayout* Navigator::active_layout() const {
    return instance_ ? &instance_->layout() : nullptr;
}

platform::Outcome Navigator::tap_on(HostedScreen* parts, ScreenInstance* instance,
                                    std::string_view control) {
    if (instance == nullptr) {
        platform::Outcome outcome{platform::Failure::UnknownName,
                                  "no screen to tap " + std::string(control) + " on"};
        log_error(outcome.message);
        return outcome;
    }
    const ControlDecl* decl = instance->layout().control(control);
    if (decl == nullptr) {
        platform::Outcome outcome{platform::Failure::UnknownName,
                                  instance->layout().name + ": no control " + std::string(control)};
        log_error(outcome.message);
        return outcome;
    }
    if (!parts->control_visible(*decl)) {
        return {platform::Failure::Hidden,
                instance->layout().name + ": control " + decl->name + " is not shown"};
    }
    // The further operations run on the same screen: a load requested by the
    // first one has not taken effect yet.
    platform::Outcome outcome = instance->run(decl->component, decl->operation);
    for (const auto& [component, operation] : decl->also)
        outcome = platform::first_failure(outcome, instance->run(component, operation));
    settle();
    return outcome;
}

platform::Outcome Navigator::tap(std::string_view control) {
    return tap_on(screen_.get(), instance_.get(), control);
}

platform::Outcome Navigator::tap_overlay(std::string_view control) {
    return tap_on(overlay_.get(), overlay_instance_.get(), control);
}

platform::Outcome Navigator::run(std::string_view component_id, std::string_view operation) {
    if (!instance_) return {platform::Failure::UnknownName, "no screen is shown"};
    platform::Outcome outcome = instance_->run(component_id, operation);
    settle();
    return outcome;
}

platform::Element* Navigator::find_element(std::string_view name) const {
    if (screen_) {
        if (platform::Element* e = screen_->element(name)) return e;
    }
    return overlay_ ? overlay_->element(name) : nullptr;
}

}  // namespace Orvanti::screens
