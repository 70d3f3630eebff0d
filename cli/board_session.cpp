#include "cli/board_session.hpp"

#include <stdexcept>

namespace Orvanti::cli {

BoardSession::BoardSession(const std::string& lang, std::string_view screen) {
    platform.prefs["lingua"] = lang;
    platform.start(screen);
}

std::optional<std::string> BoardSession::tap_with(const ProportionValues& values,
                                                  std::string_view control) {
    // The board's opening handler has run already, so these values are what
    // the operation reads.
    fill_entry_slots(values);
    const std::size_t logged = platform.log.size();
    if (platform.tap(control)) return std::nullopt;
    for (std::size_t i = platform.log.size(); i > logged; --i) {
        const headless::LogLine& line = platform.log[i - 1];
        if (line.level == headless::LogLine::Level::Error) return line.text;
    }
    throw std::logic_error("no control " + std::string(control) + " on " +
                           platform.active_screen_name());
}

}  // namespace Orvanti::cli
