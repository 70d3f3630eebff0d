// The maths as the app draws it: the typesetter's tree through the bridge's
// maps and back, and where the painted item puts each piece.
#include "app/math_layout.hpp"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <algorithm>
#include <string>

#include "app/json_variant.hpp"
#include "app/math_tree.hpp"
#include "core/presentation/typesetter.hpp"
#include "core/screens/screen_state.hpp"

namespace Orvanti::app::testing {

namespace {

using presentation::typeset;
using presentation::typeset_built_up;

const MathFonts fonts{"DejaVu Serif", "DejaVu Sans"};
constexpr qreal size = 30;

const MathLayout::Glyphs* glyph(const MathLayout& l, const QString& text, int nth = 0) {
    for (const MathLayout::Glyphs& g : l.glyphs)
        if (g.text == text && nth-- == 0) return &g;
    return nullptr;
}

// Where a glyph's maths axis lies: the middle of a minus in its type.
qreal axis_of(const MathLayout::Glyphs& g) {
    QFont upright = g.font;
    upright.setItalic(false);
    return g.baseline.y() + QFontMetricsF(upright).tightBoundingRect("\u2212").center().y();
}

qreal right_of(const MathLayout::Glyphs& g) {
    return g.baseline.x() + QFontMetricsF(g.font).horizontalAdvance(g.text);
}

}  // namespace

TEST(MathTree, ReadsBackTheTreeItGaveAndNothingMalformed) {
    for (const char* text : {"x   :   -9   =   3/4   :   √2", "(2)√(2)", "- ³√(2)", "(2/3)√5",
                             "x   =   (b  ∙  c) / d        x   =   (b  ∙  c) / a",
                             "3   :   2   =   21   :   14\n\nLa proporzione è corretta  ✓", "",
                             "x   =   ", "x   =   2.76699E-07", "also x = −6 satisfies it"}) {
        const presentation::MathNode n = typeset(text);
        EXPECT_EQ(math_node(to_variant(screens::math_json(n)).toMap()), n) << text;
    }
    // What the drawing would read past is refused whole, as the empty row.
    const QVariantMap one_part{{"kind", "fraction"},
                               {"children", QVariantList{QVariantMap{{"kind", "number"}}}}};
    const QVariantMap one_operand{{"kind", "relation"},
                                  {"children", QVariantList{QVariantMap{{"kind", "number"}}}},
                                  {"operators", QStringList{"="}}};
    for (const QVariantMap& bad :
         {one_part, one_operand, QVariantMap{{"kind", "matrix"}}, QVariantMap{}})
        EXPECT_TRUE(presentation::is_empty(math_node(bad)));
}

// "x = 18/5" built up: the bar level with the "=", the numerator and the
// denominator centred on it, each part upright; the letter in italics.
TEST(MathLayout, SetsAFractionLevelWithItsEqualsSign) {
    const MathLayout l =
        lay_out(typeset_built_up("           18", "x   =   ───", "           5"), size, fonts);
    ASSERT_EQ(l.rules.size(), 1u);
    const QRectF bar = l.rules.front();
    const auto* equals = glyph(l, "=");
    const auto* x = glyph(l, "x");
    const auto* top = glyph(l, "18");
    const auto* bottom = glyph(l, "5");
    ASSERT_TRUE(equals && x && top && bottom);
    EXPECT_NEAR(axis_of(*equals), bar.center().y(), 1.0);
    EXPECT_NEAR(l.axis, bar.center().y(), 0.01);
    EXPECT_TRUE(x->font.italic());
    EXPECT_FALSE(top->font.italic());
    EXPECT_LT(top->baseline.y(), bar.top());
    EXPECT_GT(bottom->baseline.y(), bar.bottom());
    EXPECT_NEAR((top->baseline.x() + right_of(*top)) / 2, bar.center().x(), 1.0);
    EXPECT_NEAR((bottom->baseline.x() + right_of(*bottom)) / 2, bar.center().x(), 1.0);
    // A relation's sign has print's room on both sides (and an italic
    // letter keeps room for its lean).
    EXPECT_NEAR(equals->baseline.x() - right_of(*x), (0.3 + 0.06) * size, 1.0);
    EXPECT_GE(bar.left() - right_of(*equals), 0.3 * size - 1.0);
}

// The radical in strokes as tall as its radicand, its vinculum over the
// whole radicand; a coefficient before it, an index in its crook.
TEST(MathLayout, DrawsARadicalOverItsWholeRadicand) {
    const MathLayout root = lay_out(typeset("x   =   √( a  ∙  d )"), size, fonts);
    ASSERT_EQ(root.strokes.size(), 3u);
    ASSERT_EQ(root.rules.size(), 1u);
    const QRectF vinculum = root.rules.front();
    for (const char* part : {"a", "\u22c5", "d"}) {
        const auto* g = glyph(root, part);
        ASSERT_NE(g, nullptr) << part;
        EXPECT_GE(g->baseline.x(), vinculum.left()) << part;
        EXPECT_LE(right_of(*g), vinculum.right()) << part;
        EXPECT_GT(g->baseline.y() - QFontMetricsF(g->font).ascent(), vinculum.top() - 0.5) << part;
    }
    const qreal sign_left =
        std::min(root.strokes.front().line.x1(), root.strokes.front().line.x2());
    EXPECT_GT(sign_left, right_of(*glyph(root, "=")));

    const MathLayout coefficient = lay_out(typeset("(2)√(2)"), size, fonts);
    const auto* two = glyph(coefficient, "2");
    ASSERT_NE(two, nullptr);
    EXPECT_LT(right_of(*two), coefficient.strokes.front().line.x1());
    EXPECT_EQ(glyph(coefficient, "(2)"), nullptr);

    const MathLayout cube = lay_out(typeset("³√(2)"), size, fonts);
    const auto* index = glyph(cube, "3");
    ASSERT_NE(index, nullptr);
    EXPECT_LT(index->font.pixelSize(), size);
    EXPECT_LT(index->baseline.x(), cube.strokes[1].line.x2());
    EXPECT_EQ(glyph(lay_out(typeset("√5"), size, fonts), "2"), nullptr);
}

// A true minus set close to its number, a middle dot for a product, and a
// fraction inside a fraction set smaller.
TEST(MathLayout, WritesPrintsSignsAndNestsSmaller) {
    const MathLayout minus = lay_out(typeset("x   =   - 0.666667"), size, fonts);
    const auto* sign = glyph(minus, "\u2212");
    const auto* number = glyph(minus, "0.666667");
    ASSERT_TRUE(sign && number);
    EXPECT_EQ(glyph(minus, "-"), nullptr);
    EXPECT_NEAR(number->baseline.x() - right_of(*sign), 0.06 * size, 1.0);

    const MathLayout product =
        lay_out(typeset_built_up("            3/4  ∙  5", "x    =    ────────", "            √2"),
                size, fonts);
    EXPECT_NE(glyph(product, "\u22c5"), nullptr);
    EXPECT_EQ(glyph(product, "∙"), nullptr);
    // 3/4 sits in the numerator of the whole: smaller than the 5 beside it.
    EXPECT_LT(glyph(product, "3")->font.pixelSize(), glyph(product, "5")->font.pixelSize());
    EXPECT_EQ(product.rules.size(), 3u);  // two bars and the vinculum over 2

    const MathLayout empty = lay_out(typeset(""), size, fonts);
    EXPECT_EQ(empty.width, 0);
    EXPECT_TRUE(empty.glyphs.empty());
}

// The drawing rules the web app shares: a signed factor after the first in
// brackets, which grow around a built-up fraction; a power of ten's exponent
// smaller and raised; words beside a formula a word's space apart.
TEST(MathLayout, BracketsASignedFactorAndRaisesAnExponent) {
    const MathLayout product = lay_out(typeset("3 · -20"), size, fonts);
    const auto* open = glyph(product, "(");
    const auto* close = glyph(product, ")");
    const auto* minus = glyph(product, "\u2212");
    ASSERT_TRUE(open && close && minus);
    EXPECT_LT(right_of(*glyph(product, "\u22c5")), open->baseline.x());
    EXPECT_LE(right_of(*open), minus->baseline.x());
    EXPECT_LE(right_of(*glyph(product, "20")), close->baseline.x());
    EXPECT_EQ(glyph(lay_out(typeset("-3 · 20"), size, fonts), "("), nullptr);
    const MathLayout fraction = lay_out(typeset("3 · (-1/2)"), size, fonts);
    EXPECT_GT(glyph(fraction, "(")->font.pixelSize(), size);

    const MathLayout tiny = lay_out(typeset("x   =   2.76699E-07"), size, fonts);
    const auto* ten = glyph(tiny, "10");
    const auto* seven = glyph(tiny, "7");
    ASSERT_TRUE(ten && seven && glyph(tiny, "2.76699"));
    EXPECT_EQ(glyph(tiny, "2.76699E-07"), nullptr);
    EXPECT_LT(seven->font.pixelSize(), ten->font.pixelSize());
    EXPECT_LT(seven->baseline.y(), ten->baseline.y() - 0.3 * size);
    EXPECT_GE(glyph(tiny, "\u2212")->baseline.x(), right_of(*ten));

    const MathLayout words = lay_out(typeset("also x = −6 satisfies it"), size, fonts);
    const auto* also = glyph(words, "also");
    ASSERT_TRUE(also && glyph(words, "x"));
    EXPECT_FALSE(also->font.italic());
    EXPECT_LT(glyph(words, "x")->baseline.x() - right_of(*also), 0.5 * size);
}

}  // namespace Orvanti::app::testing
