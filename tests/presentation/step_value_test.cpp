/*
 * Checks how a coefficient and its power are joined into one term of a written-out step. The last
 * argument tells whether the term opens the expression, which decides about a leading plus and a
 * zero.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/presentation/operazioni_estetica.hpp"

namespace {

using Orvanti::Operazioni::Operazioni_estetica;

struct Case {
    std::string valore;
    std::string grado;
    std::string expected;
};

void expect_cases(const Case* begin, const Case* end, bool primo) {
    for (const Case* c = begin; c != end; ++c) {
        EXPECT_EQ(Operazioni_estetica::Sistema_valore_passaggi(c->valore, c->grado, primo),
                  c->expected)
            << "valore \"" << c->valore << "\", grado \"" << c->grado << "\", primo " << primo;
    }
}

TEST(PresentationStepValue, FirstTerm) {
    // Only a bare "1" vanishes before a power; "+1" loses its plus but keeps the digit. Empty or
    // blank text counts as 0, and an opening zero is kept.
    const Case cases[] = {
        {"3", "x", "3 x  "},  {"+3", "x", "3 x  "},  {"-3", "x", "- 3 x  "},
        {"1", "x", "x  "},    {"-1", "x", "- x  "},  {"0", "x", "0 x  "},
        {"", "x", "0 x  "},   {"0", "", "0   "},     {"1", "", "1  "},
        {"-1", "", "- 1  "},  {"- 1", "x", "- x  "}, {"- 3/4", "x²", "- 3/4 x²  "},
        {"2.5", "", "2.5  "}, {"+1", "x", "1 x  "},  {" ", "", "0   "},
    };
    expect_cases(std::begin(cases), std::end(cases), true);
}

TEST(PresentationStepValue, LaterTerm) {
    // A later term always shows its sign, and a zero or empty one gives no text at all, not even
    // spaces.
    const Case cases[] = {
        {"3", "x", "+ 3 x  "},   {"+3", "x", "+ 3 x  "}, {"-3", "x", "- 3 x  "},
        {"- 3", "x", "- 3 x  "}, {"1", "x", "+ x  "},    {"-1", "x", "- x  "},
        {"0", "x", ""},          {"", "", ""},           {"5", "", "+ 5  "},
        {"+5", "", "+ 5  "},     {"-1", "", "- 1  "},    {"1", "", "+ 1  "},
        {"√2", "x", "+ √2 x  "}, {"-√2", "", "- √2  "},
    };
    expect_cases(std::begin(cases), std::end(cases), false);
}

TEST(PresentationStepValue, LongAndBrokenTextsStillGiveAResult) {
    const std::string lungo(5000, '-');
    // Each of the 5000 minuses gains a space, making 10,000 characters; the space, "x" and two
    // closing spaces add 4.
    EXPECT_EQ(Operazioni_estetica::Sistema_valore_passaggi(lungo, "x", false).size(),
              2 * lungo.size() + 4);
    EXPECT_EQ(Operazioni_estetica::Sistema_valore_passaggi("\xE2\x88", "\xFF", true),
              "\xE2\x88 \xFF  ");
}

}  // namespace
