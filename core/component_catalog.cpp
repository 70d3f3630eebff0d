// Every screen component kind of the system, registered once by name.
#include "core/localisation/traduttore_text.hpp"
#include "core/navigation/scene.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::platform {

void register_all_components(Registry& registry) {
    navigation::Scene::registra(registry);
    Traduttore::Traduttore_text::registra(registry);
}

}  // namespace Orvanti::platform
