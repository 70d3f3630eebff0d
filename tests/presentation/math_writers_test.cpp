#include <gtest/gtest.h>

#include <string>

#include "core/presentation/latex.hpp"
#include "core/presentation/mathml.hpp"
#include "core/presentation/typesetter.hpp"

namespace {

using Orvanti::presentation::latex;
using Orvanti::presentation::mathml;
using Orvanti::presentation::typeset;
using Orvanti::presentation::typeset_built_up;

struct Case {
    const char* text;
    const char* mathml;  // inside <math>
    const char* latex;
};

// The clipboard's MathML and LaTeX of what a student shares: fractions,
// roots, negatives, exponents, the checker's products and words.
TEST(MathWriters, WriteMathMLAndLatexFromTheTree) {
    const Case cases[] = {
        {"18/5", "<mfrac><mrow><mn>18</mn></mrow><mrow><mn>5</mn></mrow></mfrac>", "\\frac{18}{5}"},
        {"(2)√(3)", "<mrow><mn>2</mn><mo>\u2062</mo><msqrt><mrow><mn>3</mn></mrow></msqrt></mrow>",
         "2\\sqrt{3}"},
        {"- ³√(2)", "<mrow><mo>−</mo><mroot><mrow><mn>2</mn></mrow><mn>3</mn></mroot></mrow>",
         "-\\sqrt[3]{2}"},
        {"-18/5",
         "<mrow><mo>−</mo><mfrac><mrow><mn>18</mn></mrow><mrow><mn>5</mn></mrow></mfrac></mrow>",
         "-\\frac{18}{5}"},
        {"x   =   - 2.76699E-07",
         "<mrow><mi>x</mi><mo>=</mo><mrow><mrow><mo>−</mo><mn>2.76699</mn></mrow><mo>·</mo>"
         "<msup><mn>10</mn><mrow><mrow><mo>−</mo><mn>7</mn></mrow></mrow></msup></mrow></mrow>",
         "x = -2.76699 \\cdot 10^{-7}"},
        {"3 · -20 = -60 ≠ 4 · 16 = 64",
         "<mrow><mrow><mn>3</mn><mo>·</mo><mrow><mo>(</mo><mrow><mo>−</mo><mn>20</mn></mrow>"
         "<mo>)</mo></mrow></mrow><mo>=</mo><mrow><mo>−</mo><mn>60</mn></mrow><mo>≠</mo><mrow>"
         "<mn>4</mn><mo>·</mo><mn>16</mn></mrow><mo>=</mo><mn>64</mn></mrow>",
         "3 \\cdot \\left(-20\\right) = -60 \\neq 4 \\cdot 16 = 64"},
        {"x   :   9   =   1,5   :   √(1/2)",
         "<mrow><mi>x</mi><mo>:</mo><mn>9</mn><mo>=</mo><mn>1,5</mn><mo>:</mo><msqrt><mrow>"
         "<mfrac><mrow><mn>1</mn></mrow><mrow><mn>2</mn></mrow></mfrac></mrow></msqrt></mrow>",
         "x : 9 = 1{,}5 : \\sqrt{\\frac{1}{2}}"},
        {"3 < 4 & 100% #1\n2",
         "<mtable columnalign=\"left\"><mtr><mtd><mtext>3 &lt; 4 &amp; 100% "
         "#1</mtext></mtd></mtr><mtr><mtd><mn>2</mn></mtd></mtr></mtable>",
         "\\begin{array}{l}\n\\text{3 < 4 \\& 100\\% \\#1} \\\\\n2\n\\end{array}"},
        {"also x = −6 satisfies it",
         "<mrow><mtext>also</mtext><mspace width=\"0.3em\"/><mrow><mi>x</mi><mo>=</mo><mrow>"
         "<mo>−</mo><mn>6</mn></mrow></mrow><mspace width=\"0.3em\"/><mtext>satisfies it</mtext>"
         "</mrow>",
         "\\text{also}\\ x = -6\\ \\text{satisfies it}"},
    };
    const std::string head =
        "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">";
    for (const Case& c : cases) {
        EXPECT_EQ(mathml(typeset(c.text)), head + c.mathml + "</math>") << c.text;
        EXPECT_EQ(latex(typeset(c.text)), c.latex) << c.text;
    }
    // The built-up result lines write one fraction, its minus before the bar.
    EXPECT_EQ(latex(typeset_built_up("           - 1234", "x   =   ──────", "           5")),
              "x = -\\frac{1234}{5}");
}

}  // namespace
