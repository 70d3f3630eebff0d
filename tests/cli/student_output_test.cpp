// The command line as a student reads it: the outcome in the chosen language,
// the exact result as a built-up fraction, and warnings and usage errors that
// say what to type instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.hpp"

namespace {

using Orvanti::testing::CliRun;
using Orvanti::testing::joined;

// Takes the command name as the first argument, unlike a wrapper that adds it.
CliRun cli(const std::vector<std::string>& args) {
    return Orvanti::testing::run_command(args);
}

struct Case {
    std::vector<std::string> args;
    std::string out;
};

TEST(StudentOutput, OutcomeInTheChosenLanguageAndTheResultDrawnOnce) {
    // Worked results: 2 ∙ 21 / 14 = 3; -9 ∙ 12 / 30 = -18/5; √(1 ∙ 1/8) = √(1/2)/2; √(2 ∙ 6) = √12
    // = 2√3; 0.5 ∙ 3 / 2 = 0.75. The first three cases have no result: no x, a zero beside the x,
    // and 4 ∙ -9 = -36 under a square root.
    const Case cases[] = {
        {{"solve", "1", "2", "3", "4", "--lang", "English"},
         "You did not place the x\n1   :   2   =   3   :   4\n"},
        {{"solve", "x", "0.0", "3", "4", "--lang=Español"},
         "La proporcion es imposible\nx   :   0.0   =   3   :   4\n"},
        {{"solve-continued", "x", "4", "-9", "x", "--lang", "Français"},
         "La proportion est impossible\nx   :   4   =   -9   :   x\n"},
        // An integer result is the same in both lines: shown once.
        {{"solve", "x", "2", "21", "14", "--lang", "English"},
         "Result\nx   :   2   =   21   :   14\n\nx   =   3\n"},
        // Numerator and denominator centred on the bar, "x =" on its line.
        {{"solve", "x", "-9", "12", "30"},
         "Risultato\nx   :   -9   =   12   :   30\n\n        -18\nx   =   ────\n         5\n\n"
         "x   =   - 3.6\n"},
        {{"solve-continued", "x", "1", "1/8", "x", "--lang=Français"},
         "Résultat\nx   :   1   =   1/8   :   x\n\n        √(1/2)\nx   =   ───────\n           "
         "2\n\n"
         "x   =   0.353553\n"},
        // A root and a decimal-only result.
        {{"solve-continued", "2", "x", "x", "6"},
         "Risultato\n2   :   x   =   x   :   6\n\nx   =   (2)√(3)\n\nx   =   3.464102\n"},
        {{"solve", "x", "0.5", "3", "2"},
         "Risultato\nx   :   0.5   =   3   :   2\n\nx   =   0.75\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 0) << joined(c.args) << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << joined(c.args);
        // A message outcome is a normal answer, so even those cases leave err empty and exit with
        // 0.
        EXPECT_EQ(run.err, "") << joined(c.args);
    }
}

TEST(StudentOutput, ADecimalCommaIsWarnedAboutAndReadAsGrouping) {
    // Compared with the whole of err below, so any second warning or other text would fail.
    const std::string warning = ", is read as digit grouping; write decimals with a point (0.5)\n";
    const CliRun solve = cli({"solve", "x", "9", "12", "1,5"});
    EXPECT_EQ(solve.status, 0);
    EXPECT_EQ(solve.err, warning);
    // The proportion is echoed as typed, while the arithmetic takes 1,5 as 15. Only the decimal
    // line is drawn, not the fraction 36/5.
    EXPECT_EQ(solve.out, "Risultato\nx   :   9   =   12   :   1,5\n\nx   =   7.2\n");  // 108 / 15
    // Two values hold a comma here, yet the warning comes once. It stays on err, so out still
    // begins with the JSON object.
    const CliRun written = cli({"solve", "x : 1,5 = 1,5 : 3", "--json"});
    EXPECT_EQ(written.err, warning);
    EXPECT_TRUE(written.out.starts_with("{\"outcome\": \"Risultato\"")) << written.out;
    EXPECT_EQ(cli({"verify", "1,5", "2", "3,0", "4"}).err, warning);
    // Values without a comma must not bring the warning up.
    EXPECT_EQ(cli({"solve-continued", "2", "x", "x", "6"}).err, "");
}

TEST(StudentOutput, ContinuedSolveNeedsTheXPair) {
    // The pair has to be in b and c or in a and d. These lists try neighbouring places, alternate
    // ones, four x and none.
    const std::vector<std::string> wrong[] = {
        {"x", "4", "9", "2"}, {"4", "x", "9", "2"}, {"x", "x", "9", "2"},
        {"x", "x", "x", "x"}, {"1", "2", "3", "4"}, {"x", "4", "x", "2"},
    };
    // Each list is copied, because the command name is put in front of it before the run.
    for (std::vector<std::string> args : wrong) {
        args.insert(args.begin(), "solve-continued");
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << joined(args);
        EXPECT_EQ(run.out, "") << joined(args);
        EXPECT_EQ(run.err,
                  "solve-continued: put the x in b and c (a : x = x : d) or in a and d "
                  "(x : b = c : x)\n")
            << joined(args);
    }
}

TEST(StudentOutput, UnknownLanguageIsAUsageErrorNamingTheFour) {
    // The names are matched exactly: a lower-case first letter, a short code and an empty value
    // after the equals sign are refused. An option placed before the values is checked as well,
    // and translate, which takes its language as a plain argument, answers with the same list.
    const std::vector<std::string> wrong[] = {
        {"solve", "x", "9", "12", "30", "--lang", "english"},
        {"verify", "3", "2", "21", "14", "--lang=en"},
        {"solve", "--lang", "Deutsch", "x", "9", "12", "30"},
        {"solve", "x", "9", "12", "30", "--lang="},
        {"translate", "english", "Fatto"},
    };
    for (const auto& args : wrong) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 2) << joined(args);
        EXPECT_EQ(run.out, "") << joined(args);
        EXPECT_NE(run.err.find("the languages are Italiano, English, Español and Français"),
                  std::string::npos)
            << joined(args) << "\n"
            << run.err;
    }
    // An option name right after --lang doesn't pass for a language, and the command doesn't fall
    // back to the default one.
    EXPECT_EQ(cli({"solve", "x", "9", "12", "30", "--lang", "--json"}).status, 2);
    const CliRun equals = cli({"verify", "3", "2", "21", "14", "--lang=Français"});
    EXPECT_EQ(equals.status, 0);
    // Both spellings of the option must give the same text; the next check then fixes that text.
    EXPECT_EQ(equals.out, cli({"verify", "3", "2", "21", "14", "--lang", "Français"}).out);
    EXPECT_EQ(equals.out, "3   :   2   =   21   :   14\n\nLa proportion est correcte  ✓\n");
}

}  // namespace
