#include "core/screens/screen_layout.hpp"

namespace Orvanti::screens {

std::string_view kind_name(PartKind kind) {
    switch (kind) {
        case PartKind::Label:
            return "label";
        case PartKind::Image:
            return "image";
        case PartKind::Element:
            return "element";
        case PartKind::TextField:
            return "field";
    }
    return "label";
}

const PartDecl* ScreenLayout::part(std::string_view part_name) const {
    for (const auto& p : parts)
        if (p.name == part_name) return &p;
    return nullptr;
}

const ControlDecl* ScreenLayout::control(std::string_view control_name) const {
    for (const auto& c : controls)
        if (c.name == control_name) return &c;
    return nullptr;
}

const ComponentDecl* ScreenLayout::component(std::string_view id) const {
    for (const auto& c : components)
        if (c.id == id) return &c;
    return nullptr;
}

}  // namespace Orvanti::screens
