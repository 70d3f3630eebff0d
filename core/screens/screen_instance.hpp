#pragma once
// One opened screen: its components created from the registry, their
// reference fields bound to the screen's parts, and its controls' operations
// reachable by name. Each front end supplies the parts themselves.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/component_catalog.hpp"
#include "core/platform/outcome.hpp"
#include "core/platform/registry.hpp"
#include "core/screens/screen_layout.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::screens {

// What a front end provides for the parts a layout names (null: absent).
class PartProvider {
  public:
    virtual ~PartProvider() = default;
    virtual platform::Label* label(std::string_view name) = 0;
    virtual platform::Image* image(std::string_view name) = 0;
    virtual platform::Element* element(std::string_view name) = 0;
    // Records that the element carries the component, for find_component.
    virtual void carry(std::string_view element, std::string_view kind,
                       platform::Component* component) = 0;
};

class ScreenInstance {
  public:
    // Every component belongs to `session` and reaches `platform`. Throws
    // std::logic_error when the layout names an unknown kind, field or part.
    ScreenInstance(const ScreenLayout& layout, PartProvider& parts, session::Session& session,
                   platform::Platform& platform,
                   const platform::Registry& registry = component_catalog());

    const ScreenLayout& layout() const { return *layout_; }

    // Runs every opening handler in layout order, each inside the handler boundary.
    void run_opening_handlers();

    // Runs one operation of one component inside the handler boundary. A
    // component or operation that does not exist is logged as an error and
    // reported as an unknown name, so a misspelt control never fails silently.
    platform::Outcome run(std::string_view component_id, std::string_view operation);

    platform::Component* component(std::string_view id) const;

  private:
    struct Entry {
        std::string id;
        const platform::ComponentKind* kind;
        std::unique_ptr<platform::Component> object;
    };
    const ScreenLayout* layout_;
    platform::Platform* platform_;
    platform::FailureKind failure_kind_;
    std::vector<Entry> entries_;
};

}  // namespace Orvanti::screens
