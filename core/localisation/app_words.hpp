#pragma once
// The app's own texts, beside the interface dictionaries and in the same
// form (an Italian key and its English, Spanish and French texts): the words
// in which maths is read aloud, the names in words of the controls that a
// glyph captions, and the names a screen reader gives the board, the ad
// banner and the developer panel.
#include <span>
#include <string>
#include <string_view>

#include "core/localisation/dizionario.hpp"

namespace Orvanti::localisation {

// All entries of the app's own table.
std::span<const Traduttore::Lingue::Voce_dizionario> app_words();

// `key`'s text in `lingua`, a stored-language value ("English", "Español",
// "Français"; any other value, "Italiano" included, is Italian). A text that
// is not a key of the app's table comes back unchanged.
std::string app_text(std::string_view key, std::string_view lingua);

// The name in words of a control whose caption is a glyph: "⚙" settings,
// "←" back, "C" clear, "√" square root, "+/-" change sign, "/" fraction bar,
// "→" enter, "." decimal point, "⌫" erase, "✕" close the ad. Any other
// caption comes back unchanged.
std::string glyph_name(std::string_view caption, std::string_view lingua);

}  // namespace Orvanti::localisation
