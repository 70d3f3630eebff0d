#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/utf8.hpp"
#include "tests/cli/cli_run.hpp"

namespace {

using Orvanti::testing::CliRun;
using Orvanti::testing::joined;

CliRun cli(const std::vector<std::string>& args) {
    return Orvanti::testing::run_command(args);
}

TEST(SolveVerifyCommand, SolveJsonCarriesTheRecordAsTheResultScreenShowsIt) {
    const CliRun run = cli({"solve", "x", "9", "12", "30", "--json"});
    EXPECT_EQ(run.status, 0) << run.err;
    // 9 ∙ 12 / 30 = 108/30, which reduces to 18/5 = 3.6. The three parts of the drawn fraction
    // keep their leading spaces in the JSON, and these are wider than in the plain text output, so
    // the two paddings can't be shared.
    EXPECT_EQ(run.out,
              "{\"outcome\": \"Risultato\", \"Proporzione\": \"x   :   9   =   12   :   30\", "
              "\"x1_numeratore\": \"           18\", \"x1_centrale\": \"x   =   ───\", "
              "\"x1_denominatore\": \"           5\", \"Risultato_x1_decimale\": \"x   =   3.6\", "
              "\"decimale_totale\": false, \"x\": {\"exact\": \"18/5\", \"decimal\": 3.6}}\n");
}

TEST(SolveVerifyCommand, OneWrittenProportionIsTheSameAsFourValues) {
    const CliRun four = cli({"solve", "x", "9", "12", "30"});
    const CliRun one = cli({"solve", "x : 9 = 12 : 30"});
    EXPECT_EQ(one.status, 0) << one.err;
    // Comparing the two runs first and then one of them with the literal text fixes both input
    // forms to the same output.
    EXPECT_EQ(one.out, four.out);
    EXPECT_EQ(four.out,
              "Risultato\nx   :   9   =   12   :   30\n\n        18\nx   =   ───\n         5\n\n"
              "x   =   3.6\n");
}

TEST(SolveVerifyCommand, StepsAddTheStepsScreensLabels) {
    const CliRun human = cli({"solve-continued", "x", "64", "121", "x", "--steps"});
    EXPECT_EQ(human.status, 0) << human.err;
    EXPECT_EQ(
        human.out,
        "Risultato\nx   :   64   =   121   :   x\n\nx   =   88\n\nanche x = −88 la soddisfa\n\n"
        "Moltiplica i valori interni e ponili sotto radice\nx    =    √( 64  ∙  121 )\n\n"
        "Ottieni la soluzione\nx   =   88\n");
    // Each step's fraction is built up like the result.
    EXPECT_NE(cli({"solve", "x", "9", "12", "30", "--steps"})
                  .out.find("Moltiplica i valori interni e dividi per il valore esterno\n"
                            "          9  ∙  12\nx    =    ───────\n            30\n\n"
                            "Ottieni la soluzione\n        18\nx   =   ───\n         5\n"),
              std::string::npos);
    const CliRun json = cli({"solve", "x", "9", "12", "30", "--steps", "--json"});
    EXPECT_NE(
        json.out.find("\"steps\": {\"Proporzione\": \"x   :   9   =   12   :   30\", "
                      "\"Commento_1\": \"Moltiplica i valori interni e dividi per il valore "
                      "esterno\", \"Numeratore_1\": \"            9  ∙  12\", \"Centrale_1\": "
                      "\"x    =    ───────\""),
        std::string::npos)
        << json.out;
    // A message outcome has no steps to show.
    const CliRun refused = cli({"solve", "x", "0", "12", "30", "--steps", "--json"});
    EXPECT_NE(refused.out.find("\"outcome\": \"Proporzione_impossibile\""), std::string::npos);
    EXPECT_NE(refused.out.find("\"steps\": null"), std::string::npos) << refused.out;
}

TEST(SolveVerifyCommand, VerifyPrintsTheResultLabel) {
    const CliRun human = cli({"verify", "3", "2", "21", "14", "--lang", "English"});
    EXPECT_EQ(human.status, 0) << human.err;
    EXPECT_EQ(human.out,
              "3   :   2   =   21   :   14\n\nThe proportion is correct  ✓\n\n"
              "3 · 14 = 42   2 · 21 = 42\n");
    EXPECT_NE(cli({"verify", "3", "2", "21", "15", "--json"})
                  .out.find("\"Prodotti\": \"3 · 15 = 45 ≠ 2 · 21 = 42\""),
              std::string::npos);
    const struct {
        std::vector<std::string> args;
        std::string verdict;
    } cases[] = {
        {{"verify", "3", "2", "21", "14", "--json"}, "correct"},
        {{"verify", "3", "2", "21", "15", "--json", "--lang", "Français"}, "wrong"},
        {{"verify", "3", "0", "21", "15", "--json"}, "impossible"},
        {{"verify", "", "", "", "", "--json"}, "impossible"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("\"verdict\": \"" + c.verdict + "\""), std::string::npos) << run.out;
    }
}

TEST(SolveVerifyCommand, WrongValueCountIsAUsageError) {
    // solve takes four values or one written proportion: three, five, or a text with a colon where
    // the equals sign belongs are refused. verify has no one-text form, and selftest refuses an
    // argument.
    const std::vector<std::string> wrong[] = {
        {"solve", "x", "9", "12"},     {"solve", "x", "9", "12", "30", "7"},
        {"solve", "x : 9 : 12 : 30"},  {"solve-continued"},
        {"verify", "3 : 2 = 21 : 14"}, {"translate", "English"},
        {"selftest", "now"},
    };
    for (const auto& args : wrong) EXPECT_EQ(cli(args).status, 2) << args.size();
}

// Every form the keypad writes or the app writes for a term reads as the
// value it shows: a proportion of a value to 1 against itself holds.
TEST(SolveVerifyCommand, ValuesInTheKeypadsAndTheAppsFormsAreTaken) {
    for (const char* v : {"12",
                          "-3",
                          "0.5",
                          "3.5",
                          "5.",
                          "0.333333333333333",
                          "123456789012345",
                          "1,5",
                          "1,000.5",
                          "3/4",
                          "-3/4",
                          "- 3/4",
                          "-3.5/2",
                          "√5",
                          "-√5",
                          "- √5",
                          "√5/3",
                          "-√2.5/3.5",
                          "3√5",
                          "-3√5/2",
                          "(3/4)√5",
                          "(- 3/4)√5",
                          "(2)√(3)",
                          "√(2)",
                          "(1/2)√(10)",
                          "(2)√(3)/4"}) {
        const CliRun run = cli({"verify", v, "7", v, "7", "--json"});
        EXPECT_EQ(run.status, 0) << v << ": " << run.err;
        EXPECT_NE(run.out.find("\"verdict\": \"correct\""), std::string::npos) << v << run.out;
    }
    EXPECT_NE(cli({"solve", "x", "√16", "1", "1", "--json"}).out.find("\"decimal\": 4}"),
              std::string::npos);
}

// Any other value is the number-format error naming it, before any
// arithmetic: "√√16" would read as √16, "1e308" as a number no keypad
// writes (x = Infinity/1E-308), 400 digits as an infinity ("impossible"),
// and a root's index, a fraction under the root or a second sign are
// forms the reading does not take as they are meant.
TEST(SolveVerifyCommand, ValuesInNoFormOfTheKeypadOrTheAppAreRefused) {
    const std::string many_digits(400, '7');
    const std::vector<std::string> refused[] = {
        {"solve", "x", "√√16", "1", "1"},
        {"verify", "√√16", "1", "2", "1"},
        {"solve", "x", "3", "1e308", "1e-308"},
        {"solve", "x", "3", "1E+15", "2"},
        {"verify", many_digits, "1", many_digits, "1"},
        {"solve", "x", "1", "1", "1234567890123456"},
        {"solve-continued", "x", "0.0000000000000001", "2", "x"},
        {"solve", "x", "1", "1", ".5"},
        {"solve", "x", "1", "1", "+5"},
        {"solve", "x", "1", "1", "6/-4"},
        {"solve", "x", "1", "1", "3/"},
        {"solve", "x", "1", "1", "√"},
        {"solve", "x", "1", "1", "-"},
        {"solve", "x", "1", "1", "√-4"},
        {"solve", "x", "1", "1", "³√(2)"},
        {"solve", "x", "1", "1", "√(2/3)"},
        {"solve", "x", "1", "1", "(3/4)√5/2"},
        {"solve", "x", "1", "1", "-(- 3/4)√5"},
        {"solve", "x", "1", "1", "--3"},
        {"solve", "x", "1", "1", "1,"},
        {"solve", "x", "1", "1", " 3"},
        {"solve", "x", "1", "1", "3 "},
        {"solve", "x", "1", "1", "1  +  2 √3|2"},
        {"solve", "x : 9 = 12 : 1e5"},
    };
    for (const auto& args : refused) {
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 3) << joined(args) << ": " << run.out;
        EXPECT_EQ(run.out, "") << joined(args);
        EXPECT_TRUE(run.err.starts_with("NumberFormatError: not a number: \""))
            << joined(args) << ": " << run.err;
    }
    const CliRun named = cli({"solve", "x", "3", "1e308", "1e-308", "--json"});
    EXPECT_EQ(named.out,
              "{\"error\": \"NumberFormatError\", \"message\": \"not a number: \\\"1e308\\\"\"}\n");
}

// The message names the value as it was typed, not a part of it or a text
// the arithmetic built from it.
TEST(SolveVerifyCommand, NumberFormatErrorNamesTheValueAsTyped) {
    // In a written proportion the message names just the bad value, as with four values. A term
    // message names the operation and its arguments, even when only one of them is at fault, as in
    // 1/3 plus 1/0.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"solve", "x", "9", "12", "1/0/2"}, R"(not a number: "1/0/2")"},
        {{"solve", "x : 9 = 12 : 1/0/2"}, R"(not a number: "1/0/2")"},
        {{"solve-continued", "x", "3/abc", "4", "x"}, R"(not a number: "3/abc")"},
        {{"verify", "1", "2", "--3", "4"}, R"(not a number: "--3")"},
        {{"term", "Divisione", "5", "-0"}, R"(zero denominator: Divisione "5" "-0")"},
        {{"term", "Creo_decimale_da_stringa", "3/abc"},
         R"(not a number: Creo_decimale_da_stringa "3/abc")"},
        {{"term", "Somma", "1/3", "1/0"}, R"(zero denominator: Somma "1/3" "1/0")"},
    };
    for (const auto& c : cases) {
        const CliRun human = cli(c.args);
        EXPECT_EQ(human.status, 3) << joined(c.args);
        EXPECT_EQ(human.out, "") << joined(c.args);
        // Without --json the error goes to err and out stays empty, so a script never reads an
        // error as a result.
        EXPECT_EQ(human.err, "NumberFormatError: " + c.message + "\n") << joined(c.args);
        std::vector<std::string> with_json = c.args;
        with_json.push_back("--json");
        const CliRun json = cli(with_json);
        EXPECT_EQ(json.status, 3) << joined(with_json);
        // With --json the error object is on out instead. The expected text is the plain message
        // with its quotes escaped; a case whose message holds a backslash would need that escaped
        // here as well.
        EXPECT_EQ(json.out, R"({"error": "NumberFormatError", "message": ")" +
                                Orvanti::text::replace_all(c.message, "\"", "\\\"") + "\"}\n")
            << joined(with_json);
    }
}

TEST(SolveVerifyCommand, TranslateAndSelftest) {
    // The Italian text is itself the key for the lookup, so asking for Italiano gives it back
    // unchanged.
    EXPECT_EQ(cli({"translate", "English", "Ottieni la soluzione"}).out, "Get the solution\n");
    EXPECT_EQ(cli({"translate", "Italiano", "Ottieni la soluzione"}).out, "Ottieni la soluzione\n");
    const CliRun selftest = cli({"selftest"});
    EXPECT_EQ(selftest.status, 0);
    // Only the opening of the report is compared; a failed check inside it has to show in the
    // status.
    EXPECT_TRUE(selftest.out.starts_with("Test proporzioni classiche\nCorretto\n")) << selftest.out;
}

}  // namespace
