#include <gtest/gtest.h>

#include <string>

#include "core/presentation/operazioni_estetica.hpp"
#include "core/text/utf8.hpp"

namespace {

using Orvanti::Operazioni::Operazioni_estetica;

struct Case {
    std::string termine;
    std::string numeratore;
    std::string centrale;
    std::string denominatore;
};

std::string bar(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "─";
    return s;
}

void expect_split(const Case& c) {
    EXPECT_EQ(Operazioni_estetica::Ottieni_numeratore(c.termine), c.numeratore)
        << "term \"" << c.termine << "\"";
    EXPECT_EQ(Operazioni_estetica::Ottieni_centrale(c.termine), c.centrale)
        << "term \"" << c.termine << "\"";
    EXPECT_EQ(Operazioni_estetica::Ottieni_denominatore(c.termine), c.denominatore)
        << "term \"" << c.termine << "\"";
}

TEST(PresentationSplit, WorkedSplits) {
    const Case cases[] = {
        {"18/5", "18", "───", "5"},       {"2/9", "2", "──", "9"},
        {"-18/5", "-18", "────", "5"},    {"-1234/5", "- 1234", "──────", "5"},
        {"(2/3)√5", "2 √5", "────", "3"}, {"(1/3)√5", "√5", "───", "3"},
        {"(-1/3)√5", "-√5", "────", "3"}, {"7", "7", "", ""},
        {"3√2", "3√2", "", ""},           {"", "", "", ""},
        {"2√3|5", "2√3", "────", "5"},
    };
    for (const Case& c : cases) expect_split(c);
}

TEST(PresentationSplit, EdgeCases) {
    const Case cases[] = {
        {"21/5", "21", "───", "5"},
        {"5/2", "5", "──", "2"},
        // Without a bar the spacing of the sign is left as it came.
        {"- 7", "- 7", "", ""},
        {"3.5", "3.5", "", ""},
        {"- √5", "- √5", "", ""},
        // Four characters keep the minus glued; five spread it.
        {"-123/4", "-123", bar(5), "4"},
        {"- 123/4", "-123", bar(5), "4"},
        // A longer denominator draws the bar, and the short numerator's sign stays glued.
        {"-1234/123456", "-1234", bar(7), "123456"},
        {"1/100", "1", bar(4), "100"},
        // Spaces widen the line but draw no dash.
        {"(- 3/4)√5", "- 3 √5", bar(5), "4"},
        {"(- 1/3)√5", "-√5", bar(4), "3"},
        {"( 1 /3)√5", "√5", bar(3), "3"},
        // The index mark stands before "√", so it stays with the coefficient's denominator.
        {"(2/3)³√(2)", "2 √(2)", bar(6), "3³"},
        // "|" wins over everything, the first one splits.
        {"(2/3)√5|7", "(2/3)√5", bar(8), "7"},
        {"1  +  2 √3|2", "1  +  2 √3", bar(6), "2"},
        {"1|2|3", "1", bar(4), "2|3"},
        // A "/" after the root alone does not make a fraction.
        {"√(5/3)", "√(5/3)", "", ""},
        {"3/", "3", "", ""},
        {"/4", "", bar(2), "4"},
        {"6/-4", "6", bar(3), "-4"},
    };
    for (const Case& c : cases) expect_split(c);
}

TEST(PresentationSplit, EachCallSplitsItsOwnArgument) {
    EXPECT_EQ(Operazioni_estetica::Ottieni_numeratore("18/5"), "18");
    EXPECT_EQ(Operazioni_estetica::Ottieni_denominatore("2/9"), "9");
    EXPECT_EQ(Operazioni_estetica::Ottieni_centrale("7"), "");
    EXPECT_EQ(Operazioni_estetica::Ottieni_denominatore("7"), "");
}

TEST(PresentationSplit, BadInputNeverCrashes) {
    const std::string inputs[] = {
        "\xE2\x88/5",         // a root sign cut short
        "\xE2\x88\x9A/\xFF",  // a stray byte as denominator
        "(\x80\x80/3)\xE2\x88\x9A"
        "5",
        "\xC3|",
        "((((/))))√",
        "/",
        "|",
        "√",
        std::string(4000, '-') + "/" + std::string(3000, '9'),
        std::string(3000, '(') + "1/2)√" + std::string(3000, '5'),
    };
    for (const std::string& t : inputs) {
        const std::string centrale = Operazioni_estetica::Ottieni_centrale(t);
        EXPECT_EQ(Orvanti::text::remove_all(centrale, "─"), "") << "term \"" << t << "\"";
        Operazioni_estetica::Ottieni_numeratore(t);
        Operazioni_estetica::Ottieni_denominatore(t);
    }
}

TEST(PresentationSplit, LongFractionDrawsOneDashPerCharacter) {
    const std::string numeratore(5000, '1');
    const std::string termine = "-" + numeratore + "/7";
    EXPECT_EQ(Operazioni_estetica::Ottieni_numeratore(termine), "- " + numeratore);
    EXPECT_EQ(Orvanti::text::code_point_count(Operazioni_estetica::Ottieni_centrale(termine)),
              5002U);
}

}  // namespace
