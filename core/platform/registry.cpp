/*
 * Finds a registered kind by name; later additions leave the returned pointer valid.
 */
#include "core/platform/registry.hpp"

namespace Orvanti::platform {

const ComponentKind* Registry::find(std::string_view name) const {
    const auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : &it->second;
}

}  // namespace Orvanti::platform
