#include "core/localisation/traduttore_francais.hpp"

#include "core/localisation/dizionario.hpp"

namespace Orvanti::Traduttore::Lingue {

std::string Traduttore_Français::Traduzione_Français(const std::string& label) {
    return translate(label, &Voce_dizionario::french);
}

}  // namespace Orvanti::Traduttore::Lingue
