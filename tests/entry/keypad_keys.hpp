#pragma once
// Typing on the keypad screen the way a user does: by the caption on the key.
#include <initializer_list>
#include <string>
#include <vector>

#include "headless/in_memory_platform.hpp"

namespace Orvanti::testing {

// Taps the control of the shown screen whose caption label reads `caption`.
inline bool press(headless::InMemoryPlatform& platform, const std::string& caption) {
    headless::MemoryScreen& screen = platform.screen();
    for (const screens::ControlDecl& control : screen.layout().controls) {
        const platform::Label* label = screen.label(control.caption);
        if (label != nullptr && label->text() == caption) return platform.tap(control.name).ok();
    }
    return false;
}

inline std::vector<std::string> repeat(const std::string& key, int times) {
    return std::vector<std::string>(static_cast<std::size_t>(times), key);
}

// The key lists one after another.
inline std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}  // namespace Orvanti::testing
