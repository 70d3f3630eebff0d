#pragma once
// The controls a script can tap, screen by screen, as `proporzioni
// --controls` prints them: each control's name, its caption as the layout
// writes it and, for a glyph, its name in words.
#include <string>

namespace Orvanti::app {

std::string control_list();

}  // namespace Orvanti::app
