#include "core/platform/registry.hpp"

#include <stdexcept>

namespace Orvanti::platform {

void Registry::add_later(const std::string& name, void (*registra)(Registry&)) {
    if (kinds_.count(name) != 0)
        throw std::logic_error("the component kind " + name + " is registered twice");
    pending_[name] = registra;
}

const ComponentKind* Registry::find(std::string_view name) const {
    if (const auto p = pending_.find(name); p != pending_.end()) {
        void (*registra)(Registry&) = p->second;
        pending_.erase(p);
        // Described in a registry of its own, so that this one changes only
        // by the kind it gains.
        Registry described;
        registra(described);
        const auto made = described.kinds_.find(name);
        if (made == described.kinds_.end() || described.kinds_.size() != 1)
            throw std::logic_error("the registration of " + std::string(name) +
                                   " does not add that kind alone");
        kinds_.emplace(made->first, std::move(made->second));
    }
    const auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

}  // namespace Orvanti::platform
