#include "core/screens/screen_instance.hpp"

#include <stdexcept>

#include "core/platform/platform.hpp"

namespace Orvanti::screens {

namespace {

// The field name picks the part type: labels are searched first, then images, then elements, so a
// name registered in two maps binds as the earlier one.
void bind(const platform::ComponentKind& kind, platform::Component& object,
          const std::string& field, const std::string& part, PartProvider& parts,
          const std::string& screen) {
    // Throws, so the setter after each null check never receives a null part.
    const auto fail = [&](const std::string& what) {
        throw std::logic_error(screen + ": " + kind.name + "." + field + ": " + what);
    };
    if (auto it = kind.labels.find(field); it != kind.labels.end()) {
        platform::Label* l = parts.label(part);
        if (l == nullptr) fail("no label " + part);
        it->second(object, l);
    } else if (auto ii = kind.images.find(field); ii != kind.images.end()) {
        platform::Image* i = parts.image(part);
        if (i == nullptr) fail("no image " + part);
        ii->second(object, i);
    } else if (auto ie = kind.elements.find(field); ie != kind.elements.end()) {
        platform::Element* e = parts.element(part);
        if (e == nullptr) fail("no element " + part);
        ie->second(object, e);
    } else {
        fail("unknown field");
    }
}

}  // namespace

ScreenInstance::ScreenInstance(const ScreenLayout& layout, PartProvider& parts,
                               session::Session& session, platform::Platform& platform,
                               const platform::Registry& registry)
    : layout_(&layout), platform_(&platform), failure_kind_(registry.failure_kind()) {
    for (const ComponentDecl& decl : layout.components) {
        const platform::ComponentKind* kind = registry.find(decl.kind);
        if (kind == nullptr) throw std::logic_error(layout.name + ": unknown kind " + decl.kind);
        auto object = kind->create();
        object->attach(session, platform);
        for (const auto& [field, part] : decl.refs)
            bind(*kind, *object, field, part, parts, layout.name);
        if (!decl.element.empty()) {
            if (parts.element(decl.element) == nullptr)
                throw std::logic_error(layout.name + ": no element " + decl.element);
            parts.carry(decl.element, decl.kind, object.get());
        }
        entries_.push_back({decl.id, kind, std::move(object)});
    }
}

void ScreenInstance::run_opening_handlers() {
    for (Entry& e : entries_) {
        if (e.kind->opening)
            platform::run_handler(
                *platform_, [&] { e.kind->opening(*e.object); }, failure_kind_);
    }
}

platform::Outcome ScreenInstance::run(std::string_view component_id, std::string_view operation) {
    const auto unknown = [&](const std::string& what) {
        platform::Outcome outcome{platform::Failure::UnknownName, layout_->name + ": " + what};
        platform_->log_error(outcome.message);
        return outcome;
    };
    for (Entry& e : entries_) {
        if (e.id != component_id) continue;
        const auto op = e.kind->operations.find(operation);
        if (op == e.kind->operations.end()) {
            return unknown("no operation " + std::string(operation) + " of " + e.id + " (" +
                           e.kind->name + ")");
        }
        return platform::run_handler(
            *platform_, [&] { op->second(*e.object); }, failure_kind_);
    }
    return unknown("no component " + std::string(component_id));
}

platform::Component* ScreenInstance::component(std::string_view id) const {
    for (const Entry& e : entries_)
        if (e.id == id) return e.object.get();
    return nullptr;
}

}  // namespace Orvanti::screens
