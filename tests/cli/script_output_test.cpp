// The command line as a script reads it: one JSON object on stdout, valid
// UTF-8 whatever the input bytes, usage errors as objects too, and the
// result as plain values.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/text/json.hpp"
#include "tests/cli/cli_run.hpp"

namespace {

using Orvanti::testing::CliRun;
using Orvanti::testing::joined;

CliRun cli(const std::vector<std::string>& args) {
    return Orvanti::testing::run_command(args);
}

// U+FFFD, the replacement character, as its three UTF-8 bytes.
const std::string fffd = "\xEF\xBF\xBD";

// Ill-formed input bytes reach the JSON as U+FFFD (the decoder's own cases
// are the text tests').
TEST(ScriptOutput, IllFormedUtf8BecomesReplacementCharacters) {
    const CliRun term = cli({"term", "Sistema_il_segno", "-1\xFF", "--json"});
    EXPECT_EQ(term.out, "{\"result\": \"- 1" + fffd + "\"}\n");
    const CliRun solve = cli({"solve", "x", "9", "12", std::string("\xE2\x88") + "5", "--json"});
    EXPECT_EQ(solve.status, 3);
    EXPECT_EQ(solve.out, "{\"error\": \"NumberFormatError\", \"message\": \"not a number: \\\"" +
                             fffd + "5\\\"\"}\n");
}

TEST(ScriptOutput, UsageErrorsAreJsonObjectsWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--json"}, "missing command"},
        {{"solve", "x", "9", "12", "--json"},
         "solve: give four values A B C D, or one \\\"A : B = C : D\\\""},
        {{"verify", "1", "2", "3", "4", "--json", "--lang", "english"},
         "unknown language \\\"english\\\": the languages are Italiano, English, Español and "
         "Français"},
        {{"verify", "4", "x", "x", "9", "--json"}, "verify: give four values, without an x"},
        {{"term", "Arrotonda", "1", "--json", "2"},
         "term: Arrotonda takes TERM, got 2 argument(s)"},
        {{"keys", "C", "--json"}, "keys: unknown key \\\"C\\\""},
        {{"frobnicate", "--json"}, "unknown command: frobnicate"},
        {{"solve", "--json", "--lang"}, "--lang needs a value"},
    };
    for (const auto& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.status, 2) << joined(c.args);
        EXPECT_EQ(run.out, "{\"error\": \"UsageError\", \"message\": \"" + c.message + "\"}\n")
            << joined(c.args);
        EXPECT_NE(run.err, "") << joined(c.args);
    }
    // After "--" a "--json" is a value, so the error stays plain text.
    const CliRun plain = cli({"solve", "x", "9", "--", "--json"});
    EXPECT_EQ(plain.status, 2);
    EXPECT_EQ(plain.out, "");
}

TEST(ScriptOutput, SolveGivesXAsPlainValues) {
    const struct {
        std::vector<std::string> args;
        std::string x;
    } cases[] = {
        {{"solve", "x", "9", "12", "30"}, R"j({"exact": "18/5", "decimal": 3.6})j"},
        {{"solve", "x", "-9", "12", "30"}, R"j({"exact": "-18/5", "decimal": -3.6})j"},
        {{"solve", "x", "2", "21", "14"}, R"j({"exact": "3", "decimal": 3})j"},
        // x would come out zero: refused like the other impossible boards.
        {{"solve", "x", "-3", "0", "5"}, R"j({"exact": null, "decimal": null})j"},
        {{"solve-continued", "0", "x", "x", "9"}, R"j({"exact": null, "decimal": null})j"},
        {{"solve", "x", "0.5", "3", "2"}, R"j({"exact": null, "decimal": 0.75})j"},
        {{"solve-continued", "x", "2", "6", "x"},
         R"j({"exact": "(2)√(3)", "decimal": 3.4641016151377544})j"},
        {{"solve-continued", "x", "5/27", "4/15", "x"},
         R"j({"exact": "2/9", "decimal": 0.2222222222222222})j"},
        // Too small for six places: the shown decimal has six digits, the value is whole.
        {{"solve", "x", "1", "1", "3000000"},
         R"j({"exact": "1/3000000", "decimal": 3.3333333333333335e-07})j"},
        {{"solve", "x", "0", "3", "4"}, R"j({"exact": null, "decimal": null})j"},
        {{"solve", "1", "2", "3", "4"}, R"j({"exact": null, "decimal": null})j"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.push_back("--json");
        const CliRun run = cli(args);
        EXPECT_EQ(run.status, 0) << joined(args) << "\n" << run.err;
        EXPECT_TRUE(run.out.ends_with(", \"x\": " + c.x + "}\n")) << joined(args) << "\n"
                                                                  << run.out;
    }
    // A result too large for a double has no number; the values the command
    // line takes never lead to one, but the record may hold it.
    EXPECT_EQ(Orvanti::text::json::number(std::numeric_limits<double>::infinity()), "null");
    EXPECT_EQ(Orvanti::text::json::number(std::numeric_limits<double>::quiet_NaN()), "null");
}

}  // namespace
