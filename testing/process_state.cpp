#include "testing/process_state.hpp"

#include "core/navigation/scene.hpp"

namespace Orvanti::testing {

void reset_process_state() {
    navigation::Scene::Scena_indietro_da_impostazioni.clear();
    navigation::Scene::Scena_indietro_da_risultato.clear();
}

}  // namespace Orvanti::testing
