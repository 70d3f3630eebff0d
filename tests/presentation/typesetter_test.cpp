#include "core/presentation/typesetter.hpp"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/navigation/screen_names.hpp"
#include "core/presentation/plain_math.hpp"
#include "core/screens/screen_layout.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "tests/solving/solve_fixture.hpp"

namespace {

using Orvanti::presentation::MathKind;
using Orvanti::presentation::MathNode;
using Orvanti::presentation::plain_math;
using Orvanti::presentation::typeset;
using Orvanti::presentation::typeset_built_up;

// The tree as a short expression: a number or a letter as written, text in
// quotes, (− n), (frac n d), (root2 [coefficient] radicand), (times …),
// (pow base exponent), (rel a : b = …), (row …), (lines …), and () for the
// empty row.
std::string tree(const MathNode& n) {
    using Orvanti::presentation::coefficient_of;
    using Orvanti::presentation::radicand_of;
    const auto all = [](const MathNode& m, const std::string& head) {
        std::string out = "(" + head;
        for (const MathNode& c : m.children) out += " " + tree(c);
        return out + ")";
    };
    switch (n.kind) {
        case MathKind::Number:
        case MathKind::Identifier:
            return n.text;
        case MathKind::Text:
            return "\"" + n.text + "\"";
        case MathKind::Sign:
            return all(n, n.text);
        case MathKind::Fraction:
            return all(n, "frac");
        case MathKind::Radical: {
            std::string out = "(root" + std::to_string(n.index);
            if (const MathNode* c = coefficient_of(n)) out += " [" + tree(*c) + "]";
            return out + " " + tree(radicand_of(n)) + ")";
        }
        case MathKind::Product:
            return all(n, "times");
        case MathKind::Power:
            return all(n, "pow");
        case MathKind::Relation: {
            std::string out = "(rel " + tree(n.children[0]);
            for (std::size_t i = 1; i < n.children.size(); ++i)
                out += " " + n.operators[i - 1] + " " + tree(n.children[i]);
            return out + ")";
        }
        case MathKind::Row:
            return n.children.empty() ? "()" : all(n, "row");
        case MathKind::Lines:
            return all(n, "lines");
    }
    return "?";
}

// Searches the whole tree, since one unreadable piece can sit deep inside or on one line of
// several. False means that everything was read as maths.
bool holds_text(const MathNode& n) {
    if (n.kind == MathKind::Text) return true;
    for (const MathNode& c : n.children)
        if (holds_text(c)) return true;
    return false;
}

struct Case {
    const char* text;
    const char* tree;
    const char* plain;
};

// Terms as the arithmetic and the keypad write them.
TEST(Typesetter, ReadsTermsIntoTheirShape) {
    const Case cases[] = {
        {"18", "18", "18"},
        {"- 0.666667", "(− 0.666667)", "−0.666667"},
        {"+5", "(+ 5)", "+5"},
        {"3/4", "(frac 3 4)", "3/4"},
        {"-18/5", "(− (frac 18 5))", "−18/5"},
        {"- 3/4", "(− (frac 3 4))", "−3/4"},
        {"6/-4", "(− (frac 6 4))", "−6/4"},
        {"1,5", "1,5", "1,5"},
        {"1E-05", "(times 1 (pow 10 (− 5)))", "1 · 10⁻⁵"},
        {"- Infinity", "(− Infinity)", "−Infinity"},
        // Roots: a coefficient before the sign, a radicand in parentheses,
        // an index mark, a root over a whole denominator.
        {"(2)√(2)", "(root2 [2] 2)", "2√2"},
        {"3√5", "(root2 [3] 5)", "3√5"},
        {"2 √5", "(root2 [2] 5)", "2√5"},
        {"√(1/6)", "(root2 (frac 1 6))", "√(1/6)"},
        {"-√5", "(− (root2 5))", "−√5"},
        {"- √5", "(− (root2 5))", "−√5"},
        {"(2/3)√5", "(root2 [(frac 2 3)] 5)", "(2/3)√5"},
        {"(- 3/4)√5", "(− (root2 [(frac 3 4)] 5))", "−(3/4)√5"},
        {"- ³√(2)", "(− (root3 2))", "−³√2"},
        {"(2)³√(2)", "(root3 [2] 2)", "2³√2"},
        {"⁴√(8)", "(root4 8)", "⁴√8"},
        {"√((2)√3)", "(root2 (root2 [2] 3))", "√(2√3)"},
        {"2√3|5", "(frac (root2 [2] 3) 5)", "(2√3)/5"},
        {"√-4", "(root2 (− 4))", "√(−4)"},
        {"-√0.", "(− (root2 0.))", "−√0."},
        // The "/" after a bare radicand puts the whole root over it, as the
        // arithmetic reads "√5/3"; in parentheses it stays under the root.
        {"√5/3", "(frac (root2 5) 3)", "√5/3"},
        {"√(5/3)", "(root2 (frac 5 3))", "√(5/3)"},
        {"-√2.5/3.5", "(− (frac (root2 2.5) 3.5))", "−√2.5/3.5"},
        {"(3/4)√5/2", "(frac (root2 [(frac 3 4)] 5) 2)", "((3/4)√5)/2"},
    };
    for (const Case& c : cases) {
        const MathNode n = typeset(c.text);
        EXPECT_EQ(tree(n), c.tree) << c.text;
        EXPECT_EQ(plain_math(n), c.plain) << c.text;
    }
}

// Whole labels: result and step lines, the written proportion, the theory
// formulas, the checker's result, and texts that are not maths.
TEST(Typesetter, ReadsLabelsIntoRelationsRowsAndLines) {
    // Runs of spaces only lay out a label, yet the wide gap between two complete relations
    // separates them into a row. A text that can't be read keeps its own spacing, as "1  -  √3"
    // does. Line breaks are split first, so a sentence below a proportion stays text while the
    // proportion is still read as maths.
    const Case cases[] = {
        {"x   :   9   =   12   :   30", "(rel x : 9 = 12 : 30)", "x : 9 = 12 : 30"},
        {"x   :   -9   =   3/4   :   √2", "(rel x : (− 9) = (frac 3 4) : (root2 2))",
         "x : −9 = 3/4 : √2"},
        {"x   =   - 0.666667", "(rel x = (− 0.666667))", "x = −0.666667"},
        {"x   =   (2)√(3)", "(rel x = (root2 [2] 3))", "x = 2√3"},
        // The head that a continued board with a single x leaves.
        {"x   =   ", "(rel x = ())", "x ="},
        {"x    =    √( 64  ∙  121 )", "(rel x = (root2 (times 64 121)))", "x = √(64 · 121)"},
        {"            3/4  ∙  -2", "(times (frac 3 4) (− 2))", "3/4 · (−2)"},
        {"a   :   b   =   c   :   d", "(rel a : b = c : d)", "a : b = c : d"},
        {"x   =   (b  ∙  c) / d        x   =   (b  ∙  c) / a",
         "(row (rel x = (frac (times b c) d)) (rel x = (frac (times b c) a)))",
         "x = (b · c)/d      x = (b · c)/a"},
        {"x   =   √( a  ∙  d )", "(rel x = (root2 (times a d)))", "x = √(a · d)"},
        {"3   :   2   =   21   :   14\n\nLa proporzione è corretta  ✓",
         "(lines (rel 3 : 2 = 21 : 14) \"La proporzione è corretta  ✓\")",
         "3 : 2 = 21 : 14\nLa proporzione è corretta  ✓"},
        {"", "()", ""},
        {"   ", "()", ""},
        // Not maths: kept as the text it is.
        {"La proporzione è impossibile", "\"La proporzione è impossibile\"",
         "La proporzione è impossibile"},
        {"1/0/2", "\"1/0/2\"", "1/0/2"},
        {"3/", "\"3/\"", "3/"},
        {"-", "\"-\"", "-"},
        {":", "\":\"", ":"},
        {"x → a", "\"x → a\"", "x → a"},
        {"1  -  √3", "\"1  -  √3\"", "1  -  √3"},
        {"√(2", "\"√(2\"", "√(2"},
        {"2 3", "\"2 3\"", "2 3"},
        {"= 3", "\"= 3\"", "= 3"},
        {"Contatti\n(collegamento)", "(lines \"Contatti\" \"(collegamento)\")",
         "Contatti\n(collegamento)"},
    };
    for (const Case& c : cases) {
        const MathNode n = typeset(c.text);
        EXPECT_EQ(tree(n), c.tree) << c.text;
        EXPECT_EQ(plain_math(n), c.plain) << c.text;
    }
}

// The rules both apps draw by: a number in exponent form as its digits
// times a power of ten, a fraction's minus before its bar, a negative factor
// in brackets, the checker's products, and a sentence with a formula in it.
TEST(Typesetter, SetsExponentsSignsProductsAndSentencesAsBothAppsDraw) {
    const Case cases[] = {
        {"2.76699E-07", "(times 2.76699 (pow 10 (− 7)))", "2.76699 · 10⁻⁷"},
        {"x   =   - 3.33333E-07", "(rel x = (times (− 3.33333) (pow 10 (− 7))))",
         "x = −3.33333 · 10⁻⁷"},
        {"1.5E+015", "(times 1.5 (pow 10 15))", "1.5 · 10¹⁵"},
        {"- 1E- 05", "(times (− 1) (pow 10 (− 5)))", "−1 · 10⁻⁵"},
        {"10⁻⁷", "(pow 10 (− 7))", "10⁻⁷"},
        {"(2/3)²", "(pow (frac 2 3) 2)", "(2/3)²"},
        {"2³√2", "(root3 [2] 2)", "2³√2"},
        {"10⁻", "\"10⁻\"", "10⁻"},
        {"10²³√2", "\"10²³√2\"", "10²³√2"},
        // A minus in either part of a fraction stands before the bar; two
        // minus signs stay where they are.
        {"(-18)/5", "(− (frac 18 5))", "−18/5"},
        {"-√5|3", "(− (frac (root2 5) 3))", "−√5/3"},
        {"(-3)/-4", "(frac (− 3) (− 4))", "(−3)/(−4)"},
        // A signed factor after the first is bracketed.
        {"3 · -20", "(times 3 (− 20))", "3 · (−20)"},
        {"-3 · (-3/4)", "(times (− 3) (− (frac 3 4)))", "−3 · (−3/4)"},
        {"2 · 1E-05", "(times 2 1 (pow 10 (− 5)))", "2 · 1 · 10⁻⁵"},
        // The checker's cross products.
        {"3 · 20 = 60   4 · 15 = 60", "(row (rel (times 3 20) = 60) (rel (times 4 15) = 60))",
         "3 · 20 = 60      4 · 15 = 60"},
        {"3 · 20 = 60 ≠ 4 · 16 = 64", "(rel (times 3 20) = 60 ≠ (times 4 16) = 64)",
         "3 · 20 = 60 ≠ 4 · 16 = 64"},
        {"√2 · 5 = 7.071068   10 · 0.707107 = 7.07107",
         "(row (rel (times (root2 2) 5) = 7.071068) (rel (times 10 0.707107) = 7.07107))",
         "√2 · 5 = 7.071068      10 · 0.707107 = 7.07107"},
        // A sentence with a formula in it; a letter among words stays a word.
        {"also x = −6 satisfies it", "(row \"also\" (rel x = (− 6)) \"satisfies it\")",
         "also x = −6 satisfies it"},
        {"anche x = −2√3 la soddisfa",
         "(row \"anche\" (rel x = (− (root2 [2] 3))) \"la soddisfa\")",
         "anche x = −2√3 la soddisfa"},
        {"x = −2/9 la vérifie aussi", "(row (rel x = (− (frac 2 9))) \"la vérifie aussi\")",
         "x = −2/9 la vérifie aussi"},
        {"también x = −2.76699 · 10⁻⁷ la satisface",
         "(row \"también\" (rel x = (times (− 2.76699) (pow 10 (− 7)))) \"la satisface\")",
         "también x = −2.76699 · 10⁻⁷ la satisface"},
        {"The proportion is wrong  X", "\"The proportion is wrong  X\"",
         "The proportion is wrong  X"},
        {"Se la x è uno dei due valori esterni", "\"Se la x è uno dei due valori esterni\"",
         "Se la x è uno dei due valori esterni"},
        {"Lingua selezionata: Italiano", "\"Lingua selezionata: Italiano\"",
         "Lingua selezionata: Italiano"},
        {"also x = ─ satisfies it", "\"also x = ─ satisfies it\"", "also x = ─ satisfies it"},
    };
    for (const Case& c : cases) {
        const MathNode n = typeset(c.text);
        EXPECT_EQ(tree(n), c.tree) << c.text;
        EXPECT_EQ(plain_math(n), c.plain) << c.text;
        EXPECT_EQ(tree(typeset(plain_math(n))), tree(n)) << c.text;
    }
}

TEST(Typesetter, SetsTheThreeLinesAsOneBuiltUpFraction) {
    const struct {
        const char* numerator;
        const char* central;
        const char* denominator;
        const char* tree;
    } cases[] = {
        {"           18", "x   =   ───", "           5", "(rel x = (frac 18 5))"},
        {"           -18", "x   =   ────", "           5", "(rel x = (− (frac 18 5)))"},
        {"           - 1234", "x   =   ──────", "           5", "(rel x = (− (frac 1234 5)))"},
        {"           -√5", "x   =   ────", "           3", "(rel x = (− (frac (root2 5) 3)))"},
        {"           √(1/2)", "x   =   ───────", "           2",
         "(rel x = (frac (root2 (frac 1 2)) 2))"},
        {"           2 √5", "x   =   ────", "           3", "(rel x = (frac (root2 [2] 5) 3))"},
        // The steps' formula: a fraction times 5 over a root.
        {"            3/4  ∙  5", "x    =    ────────", "            √2",
         "(rel x = (frac (times (frac 3 4) 5) (root2 2)))"},
        // A view without a fraction: the central line alone.
        {"", "x   =   3.6", "", "(rel x = 3.6)"},
        {"", "x    =    √( 64  ∙  121 )", "", "(rel x = (root2 (times 64 121)))"},
        {"", "", "", "()"},
        // A bar without a head, and lines that make no fraction.
        {"18", "───", "5", "(frac 18 5)"},
        {"18", "x   =   3", "5", "(lines 18 (rel x = 3) 5)"},
        {"18", "x   =   ─── 4", "5", "(lines 18 \"x   =   ─── 4\" 5)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tree(typeset_built_up(c.numerator, c.central, c.denominator)), c.tree)
            << c.numerator << " / " << c.central << " / " << c.denominator;
    }
    EXPECT_EQ(plain_math(typeset_built_up("            3/4  ∙  5", "x    =    ────────",
                                          "            √2")),
              "x = (3/4 · 5)/√2");
}

// Every value the term library writes, and every operand of its tables,
// reads as maths; only the error markers and sums do not.
TEST(Typesetter, ReadsEveryTermTheArithmeticWrites) {
    std::ifstream file(std::string(PROPORZIONI_TEST_DATA_DIR) + "/term_cases.tsv");
    // Stops here if the file can't be opened, as the loop would then check nothing.
    ASSERT_TRUE(file) << "term_cases.tsv";
    int read = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.starts_with("#")) continue;
        std::vector<std::string> fields;
        std::stringstream in(line);
        // Splitting at tabs keeps an empty field in the middle of a line, so the loop below has to
        // pass over empty ones. A line that isn't empty gives at least one field, which front()
        // relies on.
        for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
        const std::string& op = fields.front();
        // Only these operations have terms as operands and results. The first field is the
        // operation, so the loop starts at 1 and checks operands and result alike.
        const bool term_result = op == "Moltiplicazione" || op == "Divisione" ||
                                 op.starts_with("Radice_quadrata") || op == "Radice_cubica" ||
                                 op == "Radice_quarta" || op.starts_with("Elevazione");
        if (!term_result) continue;
        for (std::size_t i = 1; i < fields.size(); ++i) {
            const std::string& t = fields[i];
            // Fields that begin with "!" or "Errore_" are not terms and would rightly be left as
            // text.
            if (t.empty() || t.starts_with("!") || t.starts_with("Errore_")) continue;
            EXPECT_FALSE(holds_text(typeset(t))) << op << ": " << t << " -> " << tree(typeset(t));
            ++read;
        }
    }
    // Guards against a pass with hardly any input, for instance if the operation names in the file
    // no longer match those above.
    EXPECT_GT(read, 100);
}

TEST(Typesetter, ReadsTheTheoryFormulasAsMaths) {
    namespace names = Orvanti::navigation::screen_names;
    int formulas = 0;
    for (const std::string_view screen :
         {names::Teoria_proporzione_classica, names::Teoria_proporzione_continua}) {
        for (const Orvanti::screens::PartDecl& part :
             Orvanti::screens::find_layout(screen)->parts) {
            // Only parts named with this prefix hold formulas; the screens' other parts are not
            // checked.
            if (!part.name.starts_with("formula_")) continue;
            const MathNode n = typeset(part.text);
            EXPECT_FALSE(holds_text(n)) << part.text << " -> " << tree(n);
            ++formulas;
        }
    }
    // The count covers both screens together, so adding, removing or renaming a formula part means
    // changing it here.
    EXPECT_EQ(formulas, 6);
}

// Random texts over the notation's pieces: whatever reads as maths is written
// in plain text that reads back into the same tree, and nothing, however
// deeply nested, stops the reading.
TEST(Typesetter, PlainTextReadsBackIntoTheSameTree) {
    // The size must match the list: with fewer entries the rest would be null pointers, which
    // can't be appended to a string.
    const std::array<const char*, 22> pieces = {
        "7", "12",    "0.5",     "1,5",     "-", "+", "/", "|", "√",    "³√", "(",
        ")", "  ∙  ", "   =   ", "   :   ", " ", "x", "a", "2", "E-05", "- ", "⁴√"};
    // The generator is used directly, without a distribution, so the seed gives the same texts
    // with every standard library.
    std::mt19937 rng(11U);
    int maths = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const unsigned length = 1 + rng() % 9U;
        for (unsigned k = 0; k < length; ++k) text += pieces[rng() % pieces.size()];
        const MathNode n = typeset(text);
        // Many random strings are no formula, such as a lone "/". They are left out here, and the
        // count after the loop makes sure that enough others were compared.
        if (holds_text(n)) continue;
        ++maths;
        const std::string plain = plain_math(n);
        // Trees are compared, not texts, because the plain form changes spacing and parentheses.
        // "2√3|5" comes back as "(2√3)/5", and both read as (frac (root2 [2] 3) 5).
        ASSERT_EQ(tree(typeset(plain)), tree(n)) << text << " -> " << plain;
    }
    EXPECT_GT(maths, 1000);

    // Nesting this deep must end as text instead of using up the stack, for parentheses and for
    // signs alike. The four levels in the last check are still read through to the number.
    const std::string deep = std::string(100000, '(') + "2" + std::string(100000, ')');
    EXPECT_EQ(typeset(deep).kind, MathKind::Text);
    EXPECT_EQ(typeset(std::string(100000, '-') + "2").kind, MathKind::Text);
    EXPECT_EQ(tree(typeset("((((2))))")), "2");
}

// Whatever a student solves, the labels of the result and steps screens
// read as maths.
class SolvedLabels : public Orvanti::testing::SolveTest {};

TEST_F(SolvedLabels, ReadAsMaths) {
    namespace names = Orvanti::navigation::screen_names;
    std::mt19937 rng(7U);
    // The values mix whole numbers, decimals, fractions and roots, with and without a minus, so
    // that the solver writes many forms of result.
    const std::array<const char*, 12> values = {"9",   "-12",  "3/4", "-5/6", "0.75", "√2",
                                                "-√3", "√5/3", "12",  "2",    "18/5", "1.5"};
    const auto pick = [&] { return values[rng() % values.size()]; };
    int results = 0;
    for (int i = 0; i < 300; ++i) {
        const bool classic = i % 2 == 0;
        // Braces evaluate the four picks from left to right, so the seed fixes which value lands
        // in which slot.
        Orvanti::testing::Slots s{pick(), pick(), pick(), pick()};
        // The position of the unknown follows the counter. In the classic form it moves through a,
        // b, c and d: i = 10 leaves 2 and replaces b. In the continued form it stands twice, in b
        // and c when i % 4 is 1, as for i = 5, and otherwise in a and d, as for i = 7.
        if (classic) {
            (i % 8 == 0 ? s.a : i % 8 == 2 ? s.b : i % 8 == 4 ? s.c : s.d) = "x";
        } else {
            (i % 4 == 1 ? s.b : s.a) = "x";
            (i % 4 == 1 ? s.c : s.d) = "x";
        }
        ASSERT_TRUE(enter_and_tap(classic ? names::Risolutore_proporzioni_classiche
                                          : names::Risolutore_proporzioni_continue,
                                  s, "calcola"));
        // Not every draw has to lead to the result screen; those that don't are passed over and
        // not counted.
        if (platform.active_screen_name() != names::Risultato) continue;
        ++results;
        std::vector<MathNode> read = {typeset(platform.label_text("Proporzione")),
                                      typeset_built_up(platform.label_text("x1_numeratore"),
                                                       platform.label_text("x1_centrale"),
                                                       platform.label_text("x1_denominatore"))};
        ASSERT_TRUE(platform.tap("passaggi"));
        // Each step has its own numerator, central line and denominator, told apart by the digit
        // at the end of the label's name.
        for (const char* step : {"1", "2"}) {
            const std::string n(step);
            read.push_back(typeset_built_up(platform.label_text("Numeratore_" + n),
                                            platform.label_text("Centrale_" + n),
                                            platform.label_text("Denominatore_" + n)));
        }
        // The trees of both screens are checked together, and the message names the values
        // entered, so that a failing draw can be tried by hand.
        for (const MathNode& m : read)
            EXPECT_FALSE(holds_text(m)) << describe(s) << ": " << tree(m);
    }
    // Without this floor the test would pass even if hardly any exercise reached the result
    // screen.
    EXPECT_GT(results, 100);
}

}  // namespace
