#pragma once
// Every screen component kind of the system, registered once by name. The
// catalogue sits above the components and the platform: it is the one place
// that knows them all, and so what their exceptions mean.
#include "core/platform/registry.hpp"

namespace Orvanti {

// The registry with every component of the system, built once.
const platform::Registry& component_catalog();

// Fills `registry` with every component kind of the system, and tells it
// that the arithmetic's number-format error is the student's, not a fault.
void register_all_components(platform::Registry& registry);

}  // namespace Orvanti
