/*
 * Presses keypad keys through the command line, one key per argument, and checks what the command
 * prints and the status it returns. Each run passes through run_command, which resets the process
 * records afterwards, so a value stored in one case cannot show up in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.hpp"

namespace {

using Orvanti::testing::CliRun;
using Orvanti::testing::joined;

// Takes the arguments by value because it puts the command name in front, which leaves the
// caller's list free for the failure message.
CliRun keys(std::vector<std::string> args) {
    args.insert(args.begin(), "keys");
    return Orvanti::testing::run_command(args);
}

struct Case {
    std::vector<std::string> args;
    std::string expected;
};

TEST(KeysCommand, PrintsTheDisplayAfterTheLastKey) {
    // "→" stores a complete entry and empties the display, but leaves an unfinished one such as
    // "3/" in place. A leading zero gives way to the next digit (0, 7 shows 7), a second zero
    // after "3/0" is not added, and a point with no digit before it brings its own 0.
    const Case cases[] = {
        {{"0", "7"}, "7\n"},       {{"+/-", "√", "."}, "-√0.\n"},  {{"3", "/", "0", "0"}, "3/0\n"},
        {{"3", "/", "→"}, "3/\n"},                                  // refused: still on the keypad
        {{"5", "→"}, "\n"},        {{"5", "→", "2", "."}, "2.\n"},  // slot a reopened on an empty
                                                                    // display
    };
    for (const Case& c : cases) {
        const CliRun r = keys(c.args);
        EXPECT_EQ(r.status, 0) << "keys" << joined(c.args) << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, c.expected) << "keys" << joined(c.args);
    }
}

TEST(KeysCommand, JsonReportsDisplayFlagAndStoredValue) {
    // "stored" holds the latest value accepted: after 1 → 9 → it is 9. 3/0 is refused by "→", so
    // it stays on the display and stored remains null. The option works before or after the keys.
    const Case cases[] = {
        {{"4", ".", "--json"}, "{\"display\": \"4.\", \"decimale\": true, \"stored\": null}\n"},
        {{"--json", "2", "/", "3", "→"},
         "{\"display\": \"\", \"decimale\": false, \"stored\": \"2/3\"}\n"},
        {{"--json", "1", "→", "9", "→", "8", "/"},
         "{\"display\": \"8/\", \"decimale\": false, \"stored\": \"9\"}\n"},
        {{"--json", "3", "/", "0", "→"},
         "{\"display\": \"3/0\", \"decimale\": false, \"stored\": null}\n"},
    };
    for (const Case& c : cases) {
        const CliRun r = keys(c.args);
        EXPECT_EQ(r.status, 0) << "keys" << joined(c.args) << "\nstderr: " << r.err;
        EXPECT_EQ(r.out, c.expected) << "keys" << joined(c.args);
    }
}

TEST(KeysCommand, UnknownOrMissingKeysAreUsageErrors) {
    // One argument is one key, so "12" is refused although 1 and 2 are both keys. A single bad key
    // fails the whole command, with nothing printed for the good key before it.
    const std::vector<std::string> wrong[] = {{}, {"x"}, {"1", "C"}, {"-"}, {"12"}, {"1", ""}};
    for (const auto& args : wrong) {
        const CliRun r = keys(args);
        EXPECT_EQ(r.status, Orvanti::cli::exit_usage) << "keys" << joined(args);
        EXPECT_EQ(r.out, "") << "keys" << joined(args);
        EXPECT_NE(r.err.find("usage: proporzioni-cli keys"), std::string::npos) << r.err;
    }
}

}  // namespace
