#include "core/localisation/spoken_math.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/localisation/app_words.hpp"
#include "core/localisation/dizionario.hpp"
#include "core/presentation/typesetter.hpp"

namespace {

using Orvanti::localisation::spoken;
using Orvanti::presentation::typeset;
using Orvanti::presentation::typeset_built_up;

struct Case {
    const char* lingua;
    const char* text;
    const char* words;
};

TEST(SpokenMath, ReadsLabelsInTheShownLanguage) {
    const Case cases[] = {
        // The written proportion, in the four languages.
        {"English", "x   :   9   =   12   :   30", "x is to 9 as 12 is to 30"},
        {"Italiano", "x   :   9   =   12   :   30", "x sta a 9 come 12 sta a 30"},
        {"Español", "x   :   9   =   12   :   30", "x es a 9 como 12 es a 30"},
        {"Français", "x   :   9   =   12   :   30", "x est à 9 comme 12 est à 30"},
        // Any value that is not a stored language is Italian.
        {"", "x   :   9   =   12   :   30", "x sta a 9 come 12 sta a 30"},
        // Roots with their coefficient and index, minus as a word.
        {"English", "(2)√(2)", "2 times the square root of 2"},
        {"Italiano", "(2)√(2)", "2 per la radice quadrata di 2"},
        // Italian joins "a" and "di" with the article: alla, della.
        {"Italiano", "x   =   √(2)/3", "x è uguale alla radice quadrata di 2, tutto fratto 3"},
        {"Italiano", "x   :   √(2)   =   √(8)   :   2",
         "x sta alla radice quadrata di 2 come la radice quadrata di 8 sta a 2"},
        {"Español", "x   =   √(2)", "x es igual a la raíz cuadrada de 2"},
        {"Español", "- ³√(2)", "menos la raíz cúbica de 2"},
        {"Français", "⁴√(8)", "la racine quatrième de 8"},
        {"English", "√(1/6)", "the square root of 1 over 6"},
        {"English", "√5/3", "the square root of 5, all over 3"},
        {"English", "x   =   - 0.666667", "x equals minus 0.666667"},
        // The decimal sign as each language speaks it; exponents and the
        // words FormatNumber writes.
        {"Italiano", "x   =   - 0.666667", "x è uguale a meno 0,666667"},
        {"Français", "3.6", "3,6"},
        {"Español", "0.", "0"},
        {"English", "1E-05", "1 times 10 to the minus 5"},
        {"Italiano", "1.5E+15", "1,5 per 10 alla 15"},
        {"English", "2.76699E-07", "2.76699 times 10 to the minus 7"},
        {"Español", "x   =   3.33333E-07", "x es igual a 3,33333 por 10 elevado a menos 7"},
        {"Français", "- 2.76699E-07", "moins 2,76699 fois 10 puissance moins 7"},
        // The checker's products, and a sentence with a formula in it.
        {"English", "3 · 20 = 60   4 · 15 = 60", "3 times 20 equals 60; 4 times 15 equals 60"},
        {"English", "3 · (-20) = -60 ≠ 4 · 16 = 64",
         "3 times minus 20 equals minus 60 is not equal to 4 times 16 equals 64"},
        {"Italiano", "anche x = −6 la soddisfa", "anche x è uguale a meno 6 la soddisfa"},
        {"English", "- Infinity", "minus infinity"},
        {"Français", "NaN", "pas un nombre"},
        {"English", "1,500", "1500"},
        // A product, the continued step, the theory's two formulas on one line.
        {"English", "x    =    √( 64  ∙  121 )", "x equals the square root of 64 times 121"},
        {"Italiano", "x   =   (b  ∙  c) / d        x   =   (b  ∙  c) / a",
         "x è uguale a b per c, tutto fratto d; x è uguale a b per c, tutto fratto a"},
        {"English", "x   =   ", "x equals"},
        // The checker's label: the proportion, then its verdict as written.
        {"English", "3   :   2   =   21   :   14\n\nThe proportion is correct  ✓",
         "3 is to 2 as 21 is to 14. The proportion is correct  ✓"},
        {"English", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(typeset(c.text), c.lingua), c.words) << c.lingua << ": " << c.text;
}

TEST(SpokenMath, ReadsTheBuiltUpResultAsOneFraction) {
    const char* const numerator = "           18";
    const char* const central = "x   =   ───";
    const char* const denominator = "           5";
    const Case cases[] = {
        {"English", "", "x equals 18 over 5"},
        {"Italiano", "", "x è uguale a 18 fratto 5"},
        {"Español", "", "x es igual a 18 sobre 5"},
        {"Français", "", "x est égal à 18 sur 5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(spoken(typeset_built_up(numerator, central, denominator), c.lingua), c.words)
            << c.lingua;
    EXPECT_EQ(spoken(typeset_built_up("           -18", "x   =   ────", "           5"), "English"),
              "x equals minus 18 over 5");
    // The step's fraction times 5 over a root is not heard as 3 over 4 · 5/√2.
    EXPECT_EQ(
        spoken(typeset_built_up("            3/4  ∙  5", "x    =    ────────", "            √2"),
               "English"),
        "x equals 3 over 4 times 5, all over the square root of 2");
}

TEST(SpokenMath, NamesASlotByItsLetterAndValue) {
    using Orvanti::localisation::slot_name;
    EXPECT_EQ(slot_name("a", "9", "English"), "a: 9");
    EXPECT_EQ(slot_name("b", "3/4", "English"), "b: 3 over 4");
    EXPECT_EQ(slot_name("c", "x", "Italiano"), "c: x");
    EXPECT_EQ(slot_name("d", "-√2", "Français"), "d: moins la racine carrée de 2");
    // Nothing shown, or the slot's own letter: empty.
    EXPECT_EQ(slot_name("a", "", "English"), "a: empty");
    EXPECT_EQ(slot_name("a", "a", "Italiano"), "a: vuoto");
    EXPECT_EQ(slot_name("b", "", "Español"), "b: vacío");
}

TEST(AppWords, NameTheGlyphControlsInWords) {
    using Orvanti::localisation::glyph_name;
    const struct {
        const char* caption;
        const char* english;
        const char* italian;
    } cases[] = {
        {"⚙", "Settings", "Impostazioni"},
        {"←", "Back", "Indietro"},
        {"C", "Clear", "Cancella"},
        {"√", "Square root", "Radice quadrata"},
        {"+/-", "Change sign", "Cambia segno"},
        {"/", "Fraction bar", "Linea di frazione"},
        {"→", "Enter", "Invio"},
        {"x → a", "Put the x in a", "Metti la x in a"},
        {"✕", "Close the ad", "Chiudi l'annuncio"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(glyph_name(c.caption, "English"), c.english) << c.caption;
        EXPECT_EQ(glyph_name(c.caption, "Italiano"), c.italian) << c.caption;
    }
    EXPECT_EQ(glyph_name("⚙", "Español"), "Ajustes");
    EXPECT_EQ(glyph_name("⚙", "Français"), "Réglages");
    // A caption in words stays as it is.
    EXPECT_EQ(glyph_name("CALCOLA", "English"), "CALCOLA");
    EXPECT_EQ(Orvanti::localisation::app_text("Proporzione: a sta a b come c sta a d", "Español"),
              "Proporción: a es a b como c es a d");
}

// The app's own table beside the interface dictionaries: every entry in
// every language, no key twice, and a key the dictionaries also hold reads
// the same in both, so that a control and its label never disagree.
TEST(AppWords, TableIsCompleteAndAgreesWithTheDictionaries) {
    std::set<std::string_view> keys;
    for (const auto& w : Orvanti::localisation::app_words()) {
        SCOPED_TRACE(std::string(w.key));
        EXPECT_TRUE(keys.insert(w.key).second);
        EXPECT_FALSE(w.english.empty());
        EXPECT_FALSE(w.spanish.empty());
        EXPECT_FALSE(w.french.empty());
        for (const auto& v : Orvanti::Traduttore::Lingue::Voci_dizionario()) {
            if (v.key != w.key) continue;
            EXPECT_EQ(v.english, w.english);
            EXPECT_EQ(v.spanish, w.spanish);
            EXPECT_EQ(v.french, w.french);
        }
    }
}

}  // namespace
