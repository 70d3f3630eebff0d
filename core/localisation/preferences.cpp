#include "core/localisation/preferences.hpp"

#include <string>

#include "core/platform/platform.hpp"

namespace Orvanti::localisation {

const Language* Preferences::language(const platform::Platform& platform) {
    return platform.pref_has(language_key) ? find_language(platform.pref_get(language_key))
                                           : nullptr;
}

bool Preferences::consent_valid(const platform::Platform& platform) {
    if (!platform.pref_has(consent_key)) return false;
    const std::string consenso = platform.pref_get(consent_key);
    return consenso == consent_given || consenso == consent_refused;
}

bool Preferences::personalised_ads(const platform::Platform& platform) {
    return platform.pref_get(consent_key) == consent_given;
}

void Preferences::set_language(platform::Platform& platform, const Language& language) {
    platform.pref_set(language_key, std::string(language.stored));
}

void Preferences::set_consent(platform::Platform& platform, bool given) {
    platform.pref_set(consent_key, given ? consent_given : consent_refused);
}

}  // namespace Orvanti::localisation
