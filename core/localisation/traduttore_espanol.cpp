#include "core/localisation/traduttore_espanol.hpp"

#include "core/localisation/dizionario.hpp"

namespace Orvanti::Traduttore::Lingue {

std::string Traduttore_Español::Traduzione_Español(const std::string& label) {
    return translate(label, &Voce_dizionario::spanish);
}

}  // namespace Orvanti::Traduttore::Lingue
