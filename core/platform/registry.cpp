#include "core/platform/registry.hpp"

namespace Orvanti::platform {

const ComponentKind* Registry::find(std::string_view name) const {
    const auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

std::vector<std::string> Registry::kind_names() const {
    std::vector<std::string> names;
    names.reserve(kinds_.size());
    for (const auto& [name, kind] : kinds_) names.push_back(name);
    return names;
}

const Registry& Registry::components() {
    static const Registry registry = [] {
        Registry r;
        register_all_components(r);
        return r;
    }();
    return registry;
}

}  // namespace Orvanti::platform
