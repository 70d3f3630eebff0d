#pragma once
// Words for the controls whose caption is a glyph, and for the few things
// the page names that carry no text of their own (an empty slot, the
// board, the ad), in the shown language: a screen reader says "Back", not
// "left arrow". The captions themselves stay the glyphs the layouts give.
#include <string>

namespace Orvanti::web {

// {"←": "Back", ..., "empty": "empty", "board": "Proportion", ...} for a
// stored language name ("Italiano", "English", "Español", "Français");
// any other value gives the Italian words, as the translator does.
std::string accessible_names_json(const std::string& language);

}  // namespace Orvanti::web
