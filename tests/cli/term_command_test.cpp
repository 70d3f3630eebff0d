/*
 * Calls library operations by name through the term command and checks the printed text, the JSON
 * form and the two kinds of failure. A Case pairs the arguments with the expected line, and
 * expect_output runs it and demands status 0 and an empty err. Failures are told apart by status:
 * 2 when the call itself is malformed, 3 when the call is well formed but a value can't be used as
 * a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_run.hpp"

namespace {

using Orvanti::testing::CliRun;
using Orvanti::testing::joined;

// Takes the list by value because it puts the command name in front; the caller's list stays as it
// was and can be shown in failure messages.
CliRun term(std::vector<std::string> args) {
    args.insert(args.begin(), "term");
    return Orvanti::testing::run_command(args);
}

struct Case {
    std::vector<std::string> args;
    std::string expected;
};

void expect_output(const Case& c) {
    const CliRun r = term(c.args);
    EXPECT_EQ(r.status, 0) << "term" << joined(c.args) << "\nstderr: " << r.err;
    // The cases leave out the final newline, which the command prints after JSON and empty results
    // too.
    EXPECT_EQ(r.out, c.expected + "\n") << "term" << joined(c.args);
    EXPECT_EQ(r.err, "") << "term" << joined(c.args);
}

TEST(TermCommand, EveryOperationByItsLibraryName) {
    // A few worked: 12 = 4 ∙ 3 gives (2)√(3), 32 = 16 ∙ 2 gives (2)⁴√(2), and 2/3 - 5/6 = -1/6. In
    // 1/2 + √3 the text after the bar is the common denominator: (1 + 2√3)/2. √2/3 gives 0.4714,
    // so the root covers the 2 alone. ParseNumber drops the comma, which makes 3,5 into 35.
    const Case cases[] = {
        {{"Moltiplicazione", "-2", "3"}, "- 6"},
        {{"Divisione", "√5", "3"}, "(1/3)√5"},
        {{"Somma", "1/2", "√3"}, "1  +  2 √3|2"},
        {{"Sottrazione", "2/3", "5/6"}, "- 1/6"},
        {{"Radice_quadrata", "12"}, "(2)√(3)"},
        {{"Radice_cubica", "-16"}, "(- 2)³√(2)"},
        {{"Radice_quarta", "32"}, "(2)⁴√(2)"},
        {{"Elevazione_al_quadrato", "- 3/4"}, "9/16"},
        {{"Elevazione_al_cubo", "-2"}, "- 8"},
        {{"Creo_decimale_da_stringa", "√2/3"}, "0.471404520791032"},
        {{"Ottieni_numeratore", "-1234/5"}, "- 1234"},
        {{"Ottieni_centrale", "18/5"}, "───"},
        {{"Ottieni_denominatore", "(2/3)√5"}, "3"},
        {{"Sistema_il_segno", "- 3"}, "- 3"},
        {{"Arrotonda", "2.99525961769862"}, "2.99526"},
        {{"FormatNumber", "1234567890123456"}, "1.23456789012346E+15"},
        {{"ParseNumber", "3,5"}, "35"},
        {{"Radice_cubica_double_di", "10"}, "2.154435"},
        {{"Sistema_valore_passaggi", "-3", "x", "false"}, "- 3 x  "},
        {{"Sistema_valore_passaggi", "1", "x", "true"}, "x  "},
        {{"Sistema_valore_passaggi", "0", "x", "false"}, ""},
    };
    for (const Case& c : cases) expect_output(c);
}

TEST(TermCommand, ValuesAreTakenAsGiven) {
    // A leading minus doesn't make an option: -3, -3/4 and even -h reach the operation. An empty
    // string counts as an argument, unlike a missing one, which is a usage error. Spaces inside a
    // value are kept, as the numerator of the last case shows.
    const Case cases[] = {
        {{"Sistema_il_segno", "-3"}, "- 3"},
        {{"Sistema_il_segno", "-h"}, "- h"},
        {{"Sistema_il_segno", ""}, ""},
        {{"Creo_decimale_da_stringa", ""}, "0"},
        {{"Sistema_valore_passaggi", "", "", "true"}, "0   "},
        {{"Moltiplicazione", "-3/4", "-4"}, "3"},
        // After "--" option names are values too, and so is a second "--".
        {{"Sistema_il_segno", "--", "--json"}, "- - json"},
        {{"--", "Sistema_il_segno", "--"}, "- - "},
        {{"Sistema_il_segno", "--", "--lang"}, "- - lang"},
        {{"Ottieni_numeratore", "  18 /5"}, "  18 "},
    };
    for (const Case& c : cases) expect_output(c);
}

TEST(TermCommand, JsonWrapsTheResultText) {
    // --json works before the operation name as well as after its values. Quotes and backslashes
    // in the result are escaped, and an empty result is still an object with an empty text.
    const Case cases[] = {
        {{"Somma", "1/2", "√3", "--json"}, R"({"result": "1  +  2 √3|2"})"},
        {{"--json", "Radice_cubica_double_di", "-0.001"}, R"({"result": "-0.1"})"},
        {{"Sistema_il_segno", "a\"b\\", "--json"}, R"({"result": "a\"b\\"})"},
        {{"Sistema_il_segno", "", "--json"}, R"({"result": ""})"},
    };
    for (const Case& c : cases) expect_output(c);
}

TEST(TermCommand, UsageErrorsExitWithTwo) {
    // Covers no operation at all, unknown names, a name in the wrong case, and too few or too many
    // values. The last argument of Sistema_valore_passaggi must be a lower-case word: yes and True
    // are refused.
    const std::vector<std::string> cases[] = {
        {},
        {"Radice"},
        {"moltiplicazione", "2", "3"},
        {"Somma", "1"},
        {"Radice_quadrata"},
        {"Radice_quadrata", "4", "9"},
        {"Sistema_valore_passaggi", "3", "x"},
        {"Sistema_valore_passaggi", "3", "x", "yes"},
        {"Sistema_valore_passaggi", "3", "x", "True"},
    };
    for (const auto& args : cases) {
        const CliRun r = term(args);
        EXPECT_EQ(r.status, 2) << "term" << joined(args);
        EXPECT_EQ(r.out, "") << "term" << joined(args);
        EXPECT_NE(r.err, "") << "term" << joined(args);
    }
}

TEST(TermCommand, NumberFormatErrorExitsWithThree) {
    // Each call has a known name and the right number of values, so it gets past the usage checks.
    // What an operation accepts differs: an empty text fails in FormatNumber but gives 0 in
    // Creo_decimale_da_stringa, and 3/4 is refused by the cube root that works on plain decimals.
    const std::vector<std::string> cases[] = {
        {"Divisione", "5", "-0"},
        {"Somma", "1/3", "1/0"},
        {"ParseNumber", "x"},
        {"FormatNumber", ""},
        {"Radice_cubica_double_di", "3/4"},
        {"Creo_decimale_da_stringa", "√(2/3)"},
        {"Arrotonda", "abc"},
        {"Elevazione_al_quadrato", "√5"},
    };
    for (const auto& args : cases) {
        const CliRun plain = term(args);
        EXPECT_EQ(plain.status, 3) << "term" << joined(args);
        EXPECT_EQ(plain.out, "") << "term" << joined(args);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(plain.err.rfind("NumberFormatError", 0), 0U) << "term" << joined(args);

        std::vector<std::string> with_json = args;
        with_json.push_back("--json");
        const CliRun json = term(with_json);
        EXPECT_EQ(json.status, 3) << "term" << joined(with_json);
        EXPECT_EQ(json.out.rfind(R"({"error": "NumberFormatError", "message": ")", 0), 0U)
            << "term" << joined(with_json) << "\nstdout: " << json.out;
        // With --json the error is reported on err too, besides the object on out.
        EXPECT_NE(json.err, "") << "term" << joined(with_json);
    }
}

}  // namespace
