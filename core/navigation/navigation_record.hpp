#pragma once
// Scene's navigation memory, kept by the session: the screens the back
// controls of the settings and of the result return to.
#include <string>

namespace Orvanti::navigation {

struct NavigationMemory {
    std::string Scena_indietro_da_impostazioni;
    std::string Scena_indietro_da_risultato;
};

}  // namespace Orvanti::navigation
