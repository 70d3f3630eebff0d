#pragma once
// Scene's navigation memory, kept by the session: the screens the back
// controls of the settings, of the result and of the history return to.
#include <string>

namespace Orvanti::navigation {

struct NavigationMemory {
    std::string Scena_indietro_da_impostazioni;
    std::string Scena_indietro_da_risultato;
    std::string Scena_indietro_da_cronologia;
};

}  // namespace Orvanti::navigation
