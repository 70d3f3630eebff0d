#pragma once
// The keypad's keys, each written once: the caption that is its identity
// (the keypad reads the key from its caption label), the control that taps
// it, the desktop keyboard key that types it, and whether it sits in the
// grid of fifteen or beside the display (the erase key, by the clear key).
#include <array>
#include <string_view>

namespace Orvanti::entry {

struct KeypadKey {
    std::string_view caption;   // "7", "√", "→"
    std::string_view control;   // "tasto_7"
    std::string_view keyboard;  // the character typed for it, or a key's name ("Enter")
    bool in_grid = true;
};

// In the order of the keypad's grid, three keys a row; then the erase key.
inline constexpr std::array<KeypadKey, 16> keypad_keys = {{
    {"7", "tasto_7", "7"},
    {"8", "tasto_8", "8"},
    {"9", "tasto_9", "9"},
    {"4", "tasto_4", "4"},
    {"5", "tasto_5", "5"},
    {"6", "tasto_6", "6"},
    {"1", "tasto_1", "1"},
    {"2", "tasto_2", "2"},
    {"3", "tasto_3", "3"},
    {"+/-", "tasto_segno", "-"},
    {"0", "tasto_0", "0"},
    {".", "tasto_punto", "."},
    {"√", "tasto_radice", "r"},
    {"/", "tasto_frazione", "/"},
    {"→", "tasto_invio", "Enter"},
    {"⌫", "tasto_cancella_ultimo", "Backspace", false},
}};

// The key captioned exactly `caption`, or null.
constexpr const KeypadKey* find_keypad_key(std::string_view caption) {
    for (const KeypadKey& k : keypad_keys)
        if (k.caption == caption) return &k;
    return nullptr;
}

}  // namespace Orvanti::entry
