#pragma once
// The two stored preferences, "lingua" and "consenso": their keys, the
// values the app writes, and what a stored value counts as. The logic reads
// and writes them only here, through the platform it is given; only
// Lingua_e_consenso saves them (and the screenshot tool sets the language
// without saving it). A host's own store names the keys by these constants.
#include "core/localisation/languages.hpp"

namespace Orvanti::platform {
class Platform;
}

namespace Orvanti::localisation {

class Preferences {
  public:
    Preferences() = delete;

    static constexpr const char* language_key = "lingua";
    static constexpr const char* consent_key = "consenso";
    static constexpr const char* consent_given = "Acconsenti";
    static constexpr const char* consent_refused = "Nega";

    // A stored value counts only when it is exactly one the app writes: a
    // file cut short or damaged ("Ital", "Nega\nlingua=...") reads as
    // absent, so the first start runs again rather than showing an app
    // half in one language.
    // The stored language, or null when there is none that counts.
    static const Language* language(const platform::Platform& platform);
    // A stored consent that counts, given or refused.
    static bool consent_valid(const platform::Platform& platform);
    // Whether ads may be personalised: only a consent given exactly; any
    // other value, absence included, is a refusal.
    static bool personalised_ads(const platform::Platform& platform);

    // PrefSet only: the caller decides whether the value is saved (the
    // screenshot tool changes the language without saving it).
    static void set_language(platform::Platform& platform, const Language& language);
    static void set_consent(platform::Platform& platform, bool given);
};

}  // namespace Orvanti::localisation
