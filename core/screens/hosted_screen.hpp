#pragma once
// The parts of one shown screen (or of the overlay) as every host keeps
// them: built from the layout, one object per part, found by name. A host
// only says how it makes each kind of part (plain objects, Qt Quick items)
// and whether a control can be tapped; the lookups are the same for all.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/platform.hpp"
#include "core/platform/ui.hpp"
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
    friend class HostedScreen;
    bool on_overlay_;
    bool kept_ = false;
    platform::Platform* platform_ = nullptr;  // where a refused keep is reported
    std::vector<std::pair<std::string, platform::Component*>> carried_;
};

// Called by a host's part whenever what it shows changes (a label's text,
// an image's tint, an element shown or hidden), so that the host draws the
// screen's state again once.
using ChangeNotice = std::function<void()>;

class HostedScreen : public PartProvider {
  public:
    HostedScreen(const ScreenLayout& layout, bool overlay, ChangeNotice notice = {})
        : layout_(&layout), overlay_(overlay), notice_(std::move(notice)) {}

    const ScreenLayout& layout() const { return *layout_; }
    const std::string& name() const { return layout_->name; }
    // True for the developer panel, whose elements may outlive loads.
    bool overlay() const { return overlay_; }

    platform::Label* label(std::string_view name) override;
    platform::Image* image(std::string_view name) override;
    platform::Element* element(std::string_view name) override;
    void carry(std::string_view element_name, std::string_view kind,
               platform::Component* component) override;

    // The platform its parts report to (an element that may not be kept);
    // the navigator sets it once the host has built the screen.
    void report_to(platform::Platform& platform);

    // A label's text as the logic set it; empty for a label the layout lacks.
    std::string label_text(std::string_view name) const;
    // Text of every label and text field, by name (for dumps and language checks).
    std::map<std::string, std::string> label_texts() const;

    // False when the control, or a group it sits in, is not shown.
    virtual bool control_visible(const ControlDecl& control) const = 0;

    // What the host's parts call when they change; empty for a host that
    // draws nothing.
    const ChangeNotice& change_notice() const { return notice_; }

  protected:
    // Makes one object for every part of the layout through the make_
    // functions below, each label starting with its layout text. A host
    // calls it at the end of its constructor, once whatever the make_
    // functions read is in place.
    void build_parts();

    virtual std::unique_ptr<platform::Label> make_label(const PartDecl& part) = 0;
    virtual std::unique_ptr<platform::Label> make_text_field(const PartDecl& part) = 0;
    virtual std::unique_ptr<platform::Image> make_image(const PartDecl& part) = 0;
    virtual std::unique_ptr<HostedElement> make_element(const PartDecl& part) = 0;

    // True when the element group `parent` and every group around it are
    // shown; an empty name is the screen itself. For a host whose parts
    // have no visibility of their own.
    bool groups_visible(const std::string& parent) const;

  private:
    const ScreenLayout* layout_;
    bool overlay_;
    ChangeNotice notice_;
    std::map<std::string, std::unique_ptr<platform::Label>, std::less<>> labels_;
    std::map<std::string, std::unique_ptr<platform::Image>, std::less<>> images_;
    std::map<std::string, std::unique_ptr<HostedElement>, std::less<>> elements_;
};

}  // namespace Orvanti::screens
