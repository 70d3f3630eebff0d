#pragma once
// The interface languages, each written once: the value stored under
// "lingua" (also its name in itself, as the language screens show it), the
// control that picks it, its dictionary, the prefix of its store screenshot
// folders, the device language that picks it at a first start, and its
// BCP 47 tag, which is how a device or a browser names it and how a page
// says what language it is in.
#include <span>
#include <string>
#include <string_view>

#include "core/platform/platform.hpp"

namespace Orvanti::localisation {

struct Language {
    std::string_view stored;   // "English"; also the operation of Lingua_e_consenso that picks it
    std::string_view control;  // "english", on the language screens
    // The dictionary: an Italian interface text in this language, or the
    // text unchanged when it is none. Null for Italian, the keys' own language.
    std::string (*dictionary)(const std::string& italian);
    std::string_view screenshot_prefix;  // "Eng ", followed by the size label
    platform::DeviceLanguage device;
    std::string_view tag;  // "en": the primary language subtag, lower case

    std::string translate(const std::string& italian) const {
        return dictionary == nullptr ? italian : dictionary(italian);
    }
};

// The four languages, in the order the store screenshots are taken and the
// language screens list them.
std::span<const Language> languages();

// The language whose stored value is exactly `stored`, or null.
const Language* find_language(std::string_view stored);

// The language a first start stores for the device's: its own, and English
// for a device language the app does not speak.
const Language& language_for_device(platform::DeviceLanguage device);

// The device language a BCP 47 tag names ("fr-FR", "en", "es-419", "it_IT"
// as some systems write it), by its primary subtag in any case; Other for
// a language the app does not speak.
platform::DeviceLanguage device_language(std::string_view tag);

}  // namespace Orvanti::localisation
