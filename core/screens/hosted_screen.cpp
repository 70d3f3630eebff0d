#include "core/screens/hosted_screen.hpp"

#include "core/platform/platform.hpp"

namespace Orvanti::screens {

namespace {

// Gives a borrowed pointer, or null for an unknown name; the map stays the owner. The maps compare
// with std::less<>, so a string_view is looked up without building a string.
template <class Map>
auto* part_named(const Map& parts, std::string_view name) {
    const auto it = parts.find(name);
    return it == parts.end() ? nullptr : it->second.get();
}

// Element groups nest only as deep as a screen does; a layout whose groups
// name each other in a ring must not hang a tap.
constexpr int max_group_depth = 16;

}  // namespace

platform::Component* HostedElement::find_component(std::string_view kind) {
    // The first match wins, so of two components of one kind the one carried earlier is found.
    for (const auto& [k, c] : carried_)
        if (k == kind) return c;
    return nullptr;
}

void HostedElement::keep_across_loads() {
    if (on_overlay_) {
        kept_ = true;
    } else if (platform_ != nullptr) {
        platform_->log_warning("only the developer panel's elements outlive screen loads");
    }
}

void HostedScreen::build_parts() {
    for (const PartDecl& p : layout_->parts) {
        switch (p.kind) {
            case PartKind::Label: {
                std::unique_ptr<platform::Label> label = make_label(p);
                label->set_text(p.text);
                // A second part with the same name in the same map replaces and destroys the
                // first. Labels and text fields share a map, so their names must differ from each
                // other too.
                labels_[p.name] = std::move(label);
                break;
            }
            case PartKind::TextField:
                labels_[p.name] = make_text_field(p);
                break;
            case PartKind::Image:
                images_[p.name] = make_image(p);
                break;
            case PartKind::Element:
                elements_[p.name] = make_element(p);
                break;
        }
    }
}

void HostedScreen::report_to(platform::Platform& platform) {
    for (auto& [name, element] : elements_) element->platform_ = &platform;
}

platform::Label* HostedScreen::label(std::string_view name) {
    return part_named(labels_, name);
}

platform::Image* HostedScreen::image(std::string_view name) {
    return part_named(images_, name);
}

platform::Element* HostedScreen::element(std::string_view name) {
    return part_named(elements_, name);
}

void HostedScreen::carry(std::string_view element_name, std::string_view kind,
                         platform::Component* component) {
    // A name without an element is ignored, and the component is then carried nowhere.
    if (HostedElement* e = part_named(elements_, element_name)) e->carry(kind, component);
}

std::string HostedScreen::label_text(std::string_view name) const {
    return platform::text_of(part_named(labels_, name));
}

std::map<std::string, std::string> HostedScreen::label_texts() const {
    std::map<std::string, std::string> out;
    for (const auto& [name, l] : labels_) out[name] = l->text();
    return out;
}

bool HostedScreen::groups_visible(const std::string& parent) const {
    std::string group = parent;
    for (int depth = 0; !group.empty(); ++depth) {
        // Sixteen nested groups are checked, at depths 0 to 15; if a seventeenth remains, the
        // answer is false, which also ends a ring.
        if (depth == max_group_depth) return false;
        const HostedElement* e = part_named(elements_, group);
        if (e == nullptr || !e->visible()) return false;
        // Visibility is read from the live element, but the way outwards comes from the layout.
        // For a control in "Pulsanti_x", which has no parent, one pass checks that element, the
        // name becomes empty and the loop ends with true.
        const PartDecl* decl = layout_->part(group);
        group = decl == nullptr ? std::string() : decl->parent;
    }
    return true;
}

}  // namespace Orvanti::screens
