#include "cli/board_session.hpp"

#include "core/localisation/preferences.hpp"

namespace Orvanti::cli {

BoardSession::BoardSession(const std::string& lang, std::string_view screen) {
    platform.prefs[localisation::Preferences::language_key] = lang;
    platform.start(screen);
}

platform::Outcome BoardSession::tap_with(const ProportionValues& values, std::string_view control) {
    // The board's opening handler has run already, so these values are what
    // the operation reads.
    fill_entry_slots(platform.session().entry, values);
    return platform.tap(control);
}

}  // namespace Orvanti::cli
