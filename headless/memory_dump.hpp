#pragma once
// The shown screen of the in-memory host as the apps' dumps tell it, for
// tests: the screen's name, every part of its layout (a label's text as
// the logic set it, whether it is shown), every control (whether it can be
// tapped), and on the history screen the history itself.
#include <string>

#include "headless/in_memory_platform.hpp"

namespace Orvanti::headless {

std::string dump_screen(InMemoryPlatform& host);

}  // namespace Orvanti::headless
