/*
 * Writes the list as plain text: each layout's name, then one indented line per control with its
 * name padded into a column and its caption. The window's own close control comes last, since the
 * loop covers only layouts.
 */
#include "app/control_list.hpp"

#include "core/localisation/app_words.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/text/utf8.hpp"

namespace Orvanti::app {

namespace {

// A caption on one line ("Contatti\n(collegamento)" as "Contatti (collegamento)").
std::string on_one_line(std::string text) {
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text;
}

// Counts code points, not bytes, and leaves at least one space: a 15-letter name at width 22 gets
// 7, a 30-letter one gets 1.
std::string padded(const std::string& text, std::size_t width) {
    const std::size_t length = text::code_point_count(text);
    return text + std::string(length < width ? width - length : 1, ' ');
}

}  // namespace

std::string control_list() {
    std::string out;
    for (const screens::ScreenLayout& layout : screens::all_layouts()) {
        out += layout.name + "\n";
        for (const screens::ControlDecl& c : layout.controls) {
            const screens::PartDecl* caption = layout.part(c.caption);
            const std::string text = on_one_line(caption != nullptr ? caption->text : "");
            const std::string words = localisation::glyph_name(text, "English");
            out += "  " + padded(c.name, 22) + text;
            // A caption that glyph_name gives back unchanged gets no words.
            if (words != text) out += "  (" + words + ")";
            out += "\n";
        }
    }
    out += "the window, while the interstitial shows\n  " + padded("chiudi_annuncio", 22) + "✕  (" +
           localisation::glyph_name("✕", "English") + ")\n";
    return out;
}

}  // namespace Orvanti::app
