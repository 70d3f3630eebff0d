#pragma once
// One command's run of a board screen on the in-memory platform: the stored
// language, the screen, the entry slots filled, and one control tapped.
#include <optional>
#include <string>
#include <string_view>

#include "cli/proportion_values.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::cli {

class BoardSession {
  public:
    BoardSession(const std::string& lang, std::string_view screen);

    // Fills the entry slots and taps the control. Returns the error that the
    // handler boundary logged when the operation stopped on one.
    std::optional<std::string> tap_with(const ProportionValues& values, std::string_view control);

    headless::InMemoryPlatform platform;
};

}  // namespace Orvanti::cli
