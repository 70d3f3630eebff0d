#pragma once
// Screen navigation, the same for every host: a load requested in a handler
// takes effect after that handler has returned, the last request wins, an
// opening handler may request a further load, a tap runs its control's
// operation and then the control's further operations, the old screen is
// torn down before the new one is built, and the overlay (the developer
// panel) lives beside the screens and outlives every load. Each host
// supplies the parts of a screen through a ScreenFactory.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/component_catalog.hpp"
#include "core/platform/outcome.hpp"
#include "core/platform/registry.hpp"
#include "core/screens/hosted_screen.hpp"
#include "core/screens/screen_instance.hpp"
#include "core/screens/screen_layout.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::screens {

class ScreenFactory {
  public:
    virtual ~ScreenFactory() = default;
    // Builds the parts a layout names, each label with its layout text. The
    // overlay's elements are the only ones that can outlive a load.
    virtual std::unique_ptr<HostedScreen> build(const ScreenLayout& layout, bool overlay) = 0;
    // The screen on display (null at the first load) is about to give way to `next`.
    virtual void replacing(const ScreenLayout* /*leaving*/, const ScreenLayout& /*next*/) {}
    // The new screen is in place and its opening handlers have run.
    virtual void opened(const ScreenLayout& /*layout*/) {}
    // Takes back a screen that is no longer shown, after its components are
    // gone. A host whose parts may still be in use by the running event
    // (a button inside its own click handler) defers their deletion.
    virtual void dispose(std::unique_ptr<HostedScreen> screen) { screen.reset(); }
};

// Where a navigator finds a screen's layout by name: the system's own
// screens, or a test's.
using LayoutSource = std::function<const ScreenLayout*(std::string_view name)>;

class Navigator {
  public:
    // The components it creates belong to `session` and reach `platform`,
    // where the navigator logs what goes wrong too.
    Navigator(session::Session& session, platform::Platform& platform, ScreenFactory& factory,
              const platform::Registry& registry = component_catalog(),
              LayoutSource layouts = find_layout);
    ~Navigator();
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // What LoadScreen does: records the request; a later one replaces it.
    void request(std::string_view name);
    bool load_pending() const { return pending_.has_value(); }
    // Performs the requested load and any load its opening handlers request
    // in turn. A name without a layout, or loads that never settle, are
    // logged as errors and leave the last screen shown.
    void settle();

    // The layout of the screen `name` from this navigator's source, or null.
    const ScreenLayout* layout_named(std::string_view name) const { return layouts_(name); }

    // Grows with each screen opened: two states of one shown screen have the same.
    std::uint64_t opened_count() const { return opened_; }

    std::string active_name() const;
    // The screen shown before the one shown now ("" before a second one).
    const std::string& previous_name() const { return previous_; }
    const ScreenLayout* active_layout() const;
    HostedScreen* screen() const { return screen_.get(); }
    ScreenInstance* instance() const { return instance_.get(); }
    HostedScreen* overlay() const { return overlay_.get(); }
    ScreenInstance* overlay_instance() const { return overlay_instance_.get(); }

    // Builds the overlay from its layout and runs its opening handlers.
    void mount_overlay(std::string_view name = developer_panel);

    // A tap on a control of the shown screen (or of the overlay): its
    // operation, then its further operations, then the requested load. The
    // first failure is the tap's outcome; an unknown control is logged.
    platform::Outcome tap(std::string_view control);
    platform::Outcome tap_overlay(std::string_view control);
    // One operation of a component of the shown screen, then the requested load.
    platform::Outcome run(std::string_view component_id, std::string_view operation);

    // Tears down the shown screen and the overlay (the host's last act).
    void close_all();

    // An element of the shown screen, else of the overlay; null if neither has it.
    platform::Element* find_element(std::string_view name) const;

  private:
    void open(const ScreenLayout& layout);
    void close_screen();
    platform::Outcome tap_on(HostedScreen* parts, ScreenInstance* instance,
                             std::string_view control);

    void log_error(const std::string& line) const;

    session::Session& session_;
    platform::Platform& platform_;
    ScreenFactory& factory_;
    const platform::Registry& registry_;
    LayoutSource layouts_;
    std::unique_ptr<HostedScreen> screen_;
    std::unique_ptr<ScreenInstance> instance_;
    std::unique_ptr<HostedScreen> overlay_;
    std::unique_ptr<ScreenInstance> overlay_instance_;
    std::optional<std::string> pending_;
    std::uint64_t opened_ = 0;
    std::string previous_;
};

}  // namespace Orvanti::screens
