#pragma once
// Screen layouts as data: the parts of each screen (labels with their
// authored Italian text, images, elements), the components it carries with
// the bindings of their reference fields, and its controls with the
// operation each one runs. The in-memory platform builds screens from these
// tables, and the phone app's screens name the same parts and bindings.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Orvanti::screens {

// A text field is a label the student types into.
enum class PartKind { Label, Image, Element, TextField };

// The kind as bridges name it: "label", "image", "element", "field".
std::string_view kind_name(PartKind kind);

struct PartDecl {
    std::string name;
    PartKind kind = PartKind::Label;
    std::string text;     // a label's authored text
    bool visible = true;  // an element's initial visibility
    std::string parent;   // the element group the part sits in, or empty
};

struct ComponentDecl {
    std::string id;       // unique on its screen; controls name it
    std::string kind;     // registry kind name
    std::string element;  // the element that carries the component, or empty
    std::vector<std::pair<std::string, std::string>> refs;  // field -> part name
};

struct ControlDecl {
    std::string name;       // the control's own name on the screen
    std::string caption;    // the label that captions it, or empty
    std::string image;      // the image drawn on it, or empty
    std::string component;  // id of the component whose operation it runs
    std::string operation;
    std::string parent;  // the element group the control sits in, or empty
    // Further operations the same tap runs afterwards, as (component id, operation).
    std::vector<std::pair<std::string, std::string>> also;
};

struct ScreenLayout {
    std::string name;
    std::vector<PartDecl> parts;
    std::vector<ComponentDecl> components;
    std::vector<ControlDecl> controls;

    const PartDecl* part(std::string_view part_name) const;
    const ControlDecl* control(std::string_view control_name) const;
    const ComponentDecl* component(std::string_view id) const;
};

// The layout of a screen by name (the 18 screens, and the developer panel).
const ScreenLayout* find_layout(std::string_view name);
// Every layout, for checks that go over all screens; a host looks its
// screens up one at a time with find_layout, which builds only those.
const std::vector<ScreenLayout>& all_layouts();

// Name of the developer panel: not a screen of its own, an overlay that
// outlives screen loads and carries the self-test and the screenshot tool.
inline constexpr std::string_view developer_panel = "Pannello_sviluppatore";

// Layout of the developer panel (developer_panel.cpp).
ScreenLayout developer_panel_layout();

}  // namespace Orvanti::screens
