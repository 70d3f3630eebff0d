// Every screen component kind of the system, registered once by name.
#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/entry/valori.hpp"
#include "core/localisation/traduttore_text.hpp"
#include "core/navigation/scene.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::platform {

void register_all_components(Registry& registry) {
    navigation::Scene::registra(registry);
    entry::Inserimento::registra(registry);
    entry::Valori::registra(registry);
    entry::Pulsanti_Valori::registra(registry);
    Traduttore::Traduttore_text::registra(registry);
}

}  // namespace Orvanti::platform
