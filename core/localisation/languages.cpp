#include "core/localisation/languages.hpp"

#include <array>

#include "core/localisation/traduttore_english.hpp"
#include "core/localisation/traduttore_espanol.hpp"
#include "core/localisation/traduttore_francais.hpp"

namespace Orvanti::localisation {

namespace {

using platform::DeviceLanguage;
using Traduttore::Lingue::Traduttore_English;
using Traduttore::Lingue::Traduttore_Español;
using Traduttore::Lingue::Traduttore_Français;

// English first: it is also the language of every device language not listed.
const std::array<Language, 4> table = {{
    {"English", "english", &Traduttore_English::Traduzione_English, "Eng ",
     DeviceLanguage::English},
    {"Español", "espanol", &Traduttore_Español::Traduzione_Español, "Esp ",
     DeviceLanguage::Spanish},
    {"Français", "francais", &Traduttore_Français::Traduzione_Français, "Fra ",
     DeviceLanguage::French},
    {"Italiano", "italiano", nullptr, "Ita ", DeviceLanguage::Italian},
}};

}  // namespace

std::span<const Language> languages() {
    return table;
}

const Language* find_language(std::string_view stored) {
    for (const Language& l : table)
        if (l.stored == stored) return &l;
    return nullptr;
}

const Language& language_for_device(DeviceLanguage device) {
    for (const Language& l : table)
        if (l.device == device) return l;
    return table.front();
}

}  // namespace Orvanti::localisation
