#pragma once
// Screen navigation, the same for every host: a load requested in a handler
// takes effect after that handler has returned, the last request wins, an
// opening handler may request a further load, a tap runs its control's
// operation and then the control's further operations, the old screen is
// torn down before the new one is built, and the overlay (the developer
// panel) lives beside the screens and outlives every load. Each host
// supplies the parts of a screen through a ScreenFactory.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/outcome.hpp"
#include "core/platform/registry.hpp"
#include "core/screens/screen_instance.hpp"
#include "core/screens/screen_layout.hpp"

namespace Orvanti::screens {

// An element as every host has it: it carries components by kind, and
// only the overlay's elements can outlive a load (the overlay belongs to the
// navigator; a screen owns its own parts), so a screen's element that asks
// to be kept logs a warning instead. Hosts add how it is shown.
class HostedElement : public platform::Element {
  public:
    explicit HostedElement(bool on_overlay) : on_overlay_(on_overlay) {}
    platform::Component* find_component(std::string_view kind) override;
    void keep_across_loads() override;
    void carry(std::string_view kind, platform::Component* component) {
        carried_.emplace_back(kind, component);
    }
    bool kept() const { return kept_; }

  private:
    bool on_overlay_;
    bool kept_ = false;
    std::vector<std::pair<std::string, platform::Component*>> carried_;
};

// The part a host keeps by name (a map of owning pointers), or null.
template <class Map>
auto* part_named(const Map& parts, std::string_view name) {
    const auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second.get();
}

// A screen's parts as one host builds them.
class HostedScreen : public PartProvider {
  public:
    // Every host's elements are HostedElements, which keep what they carry.
    void carry(std::string_view element_name, std::string_view kind,
               platform::Component* component) override {
        if (auto* e = dynamic_cast<HostedElement*>(element(element_name)))
            e->carry(kind, component);
    }
    // False when the control, or a group it sits in, is not shown.
    virtual bool control_visible(const ControlDecl& control) const = 0;
};

class ScreenFactory {
  public:
    virtual ~ScreenFactory() = default;
    // Builds the parts a layout names, each label with its layout text. The
    // overlay's elements are the only ones that can outlive a load.
    virtual std::unique_ptr<HostedScreen> build(const ScreenLayout& layout, bool overlay) = 0;
    // The shown screen (null at the first load) is about to give way to `next`.
    virtual void replacing(const ScreenLayout* /*shown*/, const ScreenLayout& /*next*/) {}
    // The new screen is in place and its opening handlers have run.
    virtual void opened(const ScreenLayout& /*layout*/) {}
    // Takes back a screen that is no longer shown, after its components are
    // gone. A host whose parts may still be in use by the running event
    // (a button inside its own click handler) defers their deletion.
    virtual void dispose(std::unique_ptr<HostedScreen> screen) { screen.reset(); }
};

class Navigator {
  public:
    explicit Navigator(ScreenFactory& factory,
                       const platform::Registry& registry = platform::Registry::components());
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

    std::string active_name() const;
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

    ScreenFactory& factory_;
    const platform::Registry& registry_;
    std::unique_ptr<HostedScreen> screen_;
    std::unique_ptr<ScreenInstance> instance_;
    std::unique_ptr<HostedScreen> overlay_;
    std::unique_ptr<ScreenInstance> overlay_instance_;
    std::optional<std::string> pending_;
};

}  // namespace Orvanti::screens
