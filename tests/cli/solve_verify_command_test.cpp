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
    const std::vector<std::string> wrong[] = {
        {"solve", "x", "9", "12"},     {"solve", "x", "9", "12", "30", "7"},
        {"solve", "x : 9 : 12 : 30"},  {"solve-continued"},
        {"verify", "3 : 2 = 21 : 14"}, {"translate", "English"},
        {"selftest", "now"},
    };
    for (const auto& args : wrong) EXPECT_EQ(cli(args).status, 2) << args.size();
}

// The message names the value as it was typed, not a part of it or a text
// the arithmetic built from it.
TEST(SolveVerifyCommand, NumberFormatErrorNamesTheValueAsTyped) {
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
        EXPECT_EQ(human.err, "NumberFormatError: " + c.message + "\n") << joined(c.args);
        std::vector<std::string> with_json = c.args;
        with_json.push_back("--json");
        const CliRun json = cli(with_json);
        EXPECT_EQ(json.status, 3) << joined(with_json);
        EXPECT_EQ(json.out, R"({"error": "NumberFormatError", "message": ")" +
                                Orvanti::text::replace_all(c.message, "\"", "\\\"") + "\"}\n")
            << joined(with_json);
    }
}

TEST(SolveVerifyCommand, TranslateAndSelftest) {
    EXPECT_EQ(cli({"translate", "English", "Ottieni la soluzione"}).out, "Get the solution\n");
    EXPECT_EQ(cli({"translate", "Italiano", "Ottieni la soluzione"}).out, "Ottieni la soluzione\n");
    const CliRun selftest = cli({"selftest"});
    EXPECT_EQ(selftest.status, 0);
    EXPECT_TRUE(selftest.out.starts_with("Test proporzioni classiche\nCorretto\n")) << selftest.out;
}

}  // namespace
