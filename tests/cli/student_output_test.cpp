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
         "x   =   0.353553\n\nx = −√(1/2)/2 la vérifie aussi\n"},
        // A root and a decimal-only result.
        {{"solve-continued", "2", "x", "x", "6"},
         "Risultato\n2   :   x   =   x   :   6\n\nx   =   (2)√(3)\n\nx   =   3.464102\n\n"
         "anche x = −2√3 la soddisfa\n"},
        // Too small for six places, never shown as 0.
        {{"solve", "x", "0.5/2", "√2.5", "9999999/7", "--lang", "English"},
         "Result\nx   :   0.5/2   =   √2.5   :   9999999/7\n\nx   =   2.76699E-07\n"},
        // The checker's verdict and the cross products it rests on.
        {{"verify", "3", "4", "16", "20", "--lang", "English"},
         "3   :   4   =   16   :   20\n\nThe proportion is wrong  X\n\n3 · 20 = 60 ≠ 4 · 16 = "
         "64\n"},
        {{"verify", "3", "0", "16", "20"},
         "3   :   0   =   16   :   20\n\nLa proporzione è impossibile\n"},
        {{"solve", "x", "0.5", "3", "2"},
         "Risultato\nx   :   0.5   =   3   :   2\n\nx   =   0.75\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 0) << joined(c.args) << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << joined(c.args);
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

// The continued solver answers every board as the app's continued board
// does: no x is a message, an x that is not a pair leaves the result's head,
// an x beside the pair is impossible.
TEST(StudentOutput, ContinuedSolveGivesTheAppsOutcomeForEveryPlacement) {
    const Case cases[] = {
        {{"solve-continued", "1", "2", "3", "4"},
         "Non hai posizionato la x\n1   :   2   =   3   :   4\n"},
        {{"solve-continued", "x", "4", "9", "2"},
         "Risultato\nx   :   4   =   9   :   2\n\nx   =   \n"},
        {{"solve-continued", "x", "4", "x", "2"},
         "Risultato\nx   :   4   =   x   :   2\n\nx   =   \n"},
        {{"solve-continued", "x", "x", "x", "x"},
         "La proporzione è impossibile\nx   :   x   =   x   :   x\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 0) << joined(c.args) << "\n" << run.err;
        EXPECT_EQ(run.out, c.out) << joined(c.args);
    }
}

// Two x's on the classic solver: the app's answer, and where to go instead.
TEST(StudentOutput, TwoXsOnTheClassicSolverPointToTheContinuedOne) {
    const CliRun run = cli({"solve", "x", "3", "4", "x"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "La proporzione è impossibile\nx   :   3   =   4   :   x\n");
    EXPECT_NE(run.err.find("solve-continued"), std::string::npos) << run.err;
    EXPECT_EQ(cli({"solve", "x", "3", "4", "5"}).err, "");
}

TEST(StudentOutput, UnknownLanguageIsAUsageErrorNamingTheFour) {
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
    EXPECT_EQ(cli({"solve", "x", "9", "12", "30", "--lang", "--json"}).status, 2);
    const CliRun equals = cli({"verify", "3", "2", "21", "14", "--lang=Français"});
    EXPECT_EQ(equals.status, 0);
    EXPECT_EQ(equals.out, cli({"verify", "3", "2", "21", "14", "--lang", "Français"}).out);
    EXPECT_TRUE(
        equals.out.starts_with("3   :   2   =   21   :   14\n\nLa proportion est correcte  ✓\n"))
        << equals.out;
}

}  // namespace
