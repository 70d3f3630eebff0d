/*
 * Reads and writes the two preferences in the platform's key-value store, and checks on reading
 * that a value is one the app recognises.
 */
#include "core/localisation/preferences.hpp"

#include <string>

#include "core/platform/platform.hpp"

namespace Orvanti::localisation {

const Language* Preferences::language() {
    return PrefHas(language_key) ? find_language(PrefGet(language_key)) : nullptr;
}

bool Preferences::consent_valid() {
    if (!PrefHas(consent_key)) return false;
    const std::string consenso = PrefGet(consent_key);
    // A refusal counts too: this tells whether an answer exists, not which one it is.
    return consenso == consent_given || consenso == consent_refused;
}

bool Preferences::personalised_ads() {
    return PrefGet(consent_key) == consent_given;
}

void Preferences::set_language(const Language& language) {
    PrefSet(language_key, std::string(language.stored));
}

void Preferences::set_consent(bool given) {
    PrefSet(consent_key, given ? consent_given : consent_refused);
}

}  // namespace Orvanti::localisation
