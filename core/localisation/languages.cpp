#include "core/localisation/languages.hpp"

#include <array>
#include <cctype>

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
    {"English", "english", &Traduttore_English::Traduzione_English, "Eng ", DeviceLanguage::English,
     "en"},
    {"Español", "espanol", &Traduttore_Español::Traduzione_Español, "Esp ", DeviceLanguage::Spanish,
     "es"},
    {"Français", "francais", &Traduttore_Français::Traduzione_Français, "Fra ",
     DeviceLanguage::French, "fr"},
    {"Italiano", "italiano", nullptr, "Ita ", DeviceLanguage::Italian, "it"},
}};

}  // namespace

std::span<const Language> languages() {
    return table;
}

const Language* find_language(std::string_view stored) {
    // The match is exact and case-sensitive: "English" finds the first row, while "english" or an
    // empty text gives null.
    for (const Language& l : table)
        if (l.stored == stored) return &l;
    return nullptr;
}

const Language& language_for_device(DeviceLanguage device) {
    for (const Language& l : table)
        if (l.device == device) return l;
    // Relies on the table's order: whichever row stands first is the default.
    return table.front();
}

DeviceLanguage device_language(std::string_view tag) {
    const std::string_view primary = tag.substr(0, tag.find_first_of("-_"));
    const auto same = [](std::string_view a, std::string_view lower) {
        if (a.size() != lower.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != lower[i]) return false;
        return true;
    };
    for (const Language& l : table)
        if (same(primary, l.tag)) return l.device;
    return DeviceLanguage::Other;
}

}  // namespace Orvanti::localisation
