#pragma once
// One command's run of a board screen on the in-memory platform: the stored
// language, the screen, the entry slots filled, and one control tapped.
#include <string>
#include <string_view>

#include "cli/proportion_values.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::cli {

class BoardSession {
  public:
    BoardSession(const std::string& lang, std::string_view screen);

    // Fills the entry slots and taps the control; a failed outcome says how
    // the operation stopped.
    platform::Outcome tap_with(const ProportionValues& values, std::string_view control);

    headless::InMemoryPlatform platform;
};

}  // namespace Orvanti::cli
