/*
 * Selects the English column of the shared dictionary table and leaves the matching to translate.
 */
#include "core/localisation/traduttore_english.hpp"

#include "core/localisation/dizionario.hpp"

namespace Orvanti::Traduttore::Lingue {

std::string Traduttore_English::Traduzione_English(const std::string& label) {
    return translate(label, &Voce_dizionario::english);
}

}  // namespace Orvanti::Traduttore::Lingue
