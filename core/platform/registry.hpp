#pragma once
// The component registry: for each kind of screen component, how to create
// it, its reference fields by name, its operations by name and its opening
// handler. Layouts bind and controls run components through these names; a
// component that drives another (the screenshot tool, the self-test) finds
// it by the kind its element carries.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/platform/component.hpp"
#include "core/platform/outcome.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {

struct ComponentKind {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    std::map<std::string, std::function<void(Component&, Label*)>, std::less<>> labels;
    std::map<std::string, std::function<void(Component&, Image*)>, std::less<>> images;
    std::map<std::string, std::function<void(Component&, Element*)>, std::less<>> elements;
    std::map<std::string, std::function<void(Component&)>, std::less<>> operations;
    std::function<void(Component&)> opening;  // empty: the kind has no opening handler
};

template <class T>
class KindBuilder {
  public:
    explicit KindBuilder(ComponentKind& kind) : kind_(kind) {}

    KindBuilder& label(const std::string& field, Label* T::*member) {
        kind_.labels[field] = [member](Component& c, Label* l) { static_cast<T&>(c).*member = l; };
        return *this;
    }
    KindBuilder& image(const std::string& field, Image* T::*member) {
        kind_.images[field] = [member](Component& c, Image* i) { static_cast<T&>(c).*member = i; };
        return *this;
    }
    KindBuilder& element(const std::string& field, Element* T::*member) {
        kind_.elements[field] = [member](Component& c, Element* e) {
            static_cast<T&>(c).*member = e;
        };
        return *this;
    }
    KindBuilder& operation(const std::string& name, void (T::*op)()) {
        kind_.operations[name] = [op](Component& c) { (static_cast<T&>(c).*op)(); };
        return *this;
    }
    // For a component with a list of like parts (a screen's rows): the field
    // `field` is the `index`th label of the list, and an operation may be
    // one of a run made in a loop (a row's tap).
    KindBuilder& label_in(const std::string& field, std::vector<Label*> T::*list,
                          std::size_t index) {
        kind_.labels[field] = [list, index](Component& c, Label* l) {
            std::vector<Label*>& parts = static_cast<T&>(c).*list;
            if (parts.size() <= index) parts.resize(index + 1, nullptr);
            parts[index] = l;
        };
        return *this;
    }
    KindBuilder& element_in(const std::string& field, std::vector<Element*> T::*list,
                            std::size_t index) {
        kind_.elements[field] = [list, index](Component& c, Element* e) {
            std::vector<Element*>& parts = static_cast<T&>(c).*list;
            if (parts.size() <= index) parts.resize(index + 1, nullptr);
            parts[index] = e;
        };
        return *this;
    }
    KindBuilder& operation(const std::string& name, std::function<void(T&)> op) {
        kind_.operations[name] = [op = std::move(op)](Component& c) { op(static_cast<T&>(c)); };
        return *this;
    }
    KindBuilder& opening(void (T::*op)()) {
        kind_.opening = [op](Component& c) { (static_cast<T&>(c).*op)(); };
        return *this;
    }

  private:
    ComponentKind& kind_;
};

class Registry {
  public:
    template <class T>
    KindBuilder<T> add(const std::string& name) {
        ComponentKind& kind = kinds_[name];
        kind.name = name;
        kind.create = [] { return std::make_unique<T>(); };
        return KindBuilder<T>(kind);
    }

    // The kind `name`, described by `registra` (which adds that one kind)
    // only when something first looks it up: a host starts on one screen,
    // and describing every kind up front (the history's hundreds of rows
    // among them) is most of what building the registry costs. Like a
    // session, a registry is used from one thread at a time.
    void add_later(const std::string& name, void (*registra)(Registry&));

    const ComponentKind* find(std::string_view name) const;

    // What an exception thrown by these components means: whoever fills the
    // registry knows their exception types, the platform does not. Unset,
    // every exception is a fault.
    void set_failure_kind(FailureKind kind) { failure_kind_ = kind; }
    FailureKind failure_kind() const { return failure_kind_; }

  private:
    // Described kinds; a kind added later moves here from `pending_` on its
    // first lookup. A map, so that a found kind stays where it is.
    mutable std::map<std::string, ComponentKind, std::less<>> kinds_;
    mutable std::map<std::string, void (*)(Registry&), std::less<>> pending_;
    FailureKind failure_kind_ = nullptr;
};

// The component a platform element carries, as its concrete type.
template <class T>
T* component_of(Element* element, std::string_view kind) {
    if (element == nullptr) return nullptr;
    return dynamic_cast<T*>(element->find_component(kind));
}

// The same, for a caller that cannot go on without it: a missing component
// is a layout fault, raised for the handler boundary to report.
template <class T>
T& required_component(Element* element, std::string_view kind, std::string_view where) {
    T* component = component_of<T>(element, kind);
    if (component == nullptr) {
        throw std::logic_error(std::string(where) + ": no element carrying " + std::string(kind));
    }
    return *component;
}

}  // namespace Orvanti::platform
