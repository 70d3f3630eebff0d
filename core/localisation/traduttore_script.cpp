#include "core/localisation/traduttore_script.hpp"

#include "core/localisation/lingua_e_consenso.hpp"
#include "core/localisation/traduttore_english.hpp"
#include "core/localisation/traduttore_español.hpp"
#include "core/localisation/traduttore_français.hpp"

namespace Orvanti::Traduttore {

// Any value that is not one of the languages reads as Italian, by the same
// rule that sends such a value through the first start again.
std::string Traduttore_script::Traduzione(const std::string& label) {
    const std::string lingua = localisation::Lingua_e_consenso::stored_language();
    if (lingua == "English") return Lingue::Traduttore_English::Traduzione_English(label);
    if (lingua == "Español") return Lingue::Traduttore_Español::Traduzione_Español(label);
    if (lingua == "Français") return Lingue::Traduttore_Français::Traduzione_Français(label);
    return label;
}

}  // namespace Orvanti::Traduttore
