#include "core/localisation/traduttore_script.hpp"

#include "core/localisation/traduttore_english.hpp"
#include "core/localisation/traduttore_español.hpp"
#include "core/localisation/traduttore_français.hpp"
#include "core/platform/platform.hpp"

namespace Orvanti::Traduttore {

std::string Traduttore_script::Traduzione(const std::string& label) {
    if (PrefGet("lingua") == "English")
        return Lingue::Traduttore_English::Traduzione_English(label);
    if (PrefGet("lingua") == "Español")
        return Lingue::Traduttore_Español::Traduzione_Español(label);
    if (PrefGet("lingua") == "Français")
        return Lingue::Traduttore_Français::Traduzione_Français(label);
    return label;
}

}  // namespace Orvanti::Traduttore
