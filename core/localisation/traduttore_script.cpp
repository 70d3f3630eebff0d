#include "core/localisation/traduttore_script.hpp"

#include "core/localisation/languages.hpp"
#include "core/localisation/preferences.hpp"

namespace Orvanti::Traduttore {

// Any value that is not one of the languages reads as Italian, by the same
// rule that sends such a value through the first start again.
std::string Traduttore_script::Traduzione(const std::string& label,
                                          const platform::Platform& preferences) {
    const localisation::Language* language = localisation::Preferences::language(preferences);
    return language == nullptr ? label : language->translate(label);
}

}  // namespace Orvanti::Traduttore
