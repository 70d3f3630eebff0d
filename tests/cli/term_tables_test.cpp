// The worked tables of the term library, as data, answered by the command
// line exactly as a script would call it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/cli/cli_run.hpp"

namespace {

// Keeps empty fields, since an empty argument or an empty expected result is a valid case: a line
// ending in a tab gives an empty last field.
std::vector<std::string> split_tabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // On the last field tab is npos, so the length is far too large and substr cuts it at the
        // end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) return fields;
        start = tab + 1;
    }
}

std::size_t argument_count(const std::string& operation) {
    static const std::map<std::string, std::size_t> binary = {{"Moltiplicazione", 2},
                                                              {"Divisione", 2},
                                                              {"Somma", 2},
                                                              {"Sottrazione", 2},
                                                              {"Sistema_valore_passaggi", 3}};
    const auto it = binary.find(operation);
    // Operations missing from the map take one argument; a new one with more has to be added
    // there, or its lines fail the field count below.
    return it == binary.end() ? 1 : it->second;
}

TEST(TermTables, CommandLineAnswersEveryCase) {
    std::ifstream in(PROPORZIONI_TEST_DATA_DIR "/term_cases.tsv");
    ASSERT_TRUE(in) << "missing tests/data/term_cases.tsv";
    std::string line;
    int line_number = 0;
    int cases = 0;
    while (std::getline(in, line)) {
        ++line_number;
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = split_tabs(line);
        ASSERT_GE(fields.size(), 2U) << "line " << line_number;
        const std::size_t arity = argument_count(fields[0]);
        // One field for the name, one for each argument and one for the expected text: a Somma
        // line has 2 + 2 = 4. A stray or lost tab stops the test here instead of running a wrong
        // call.
        ASSERT_EQ(fields.size(), arity + 2) << "line " << line_number << ": " << line;
        std::vector<std::string> argv = {"term"};
        // Copies the name and its arguments, leaving out the expected text at the end.
        argv.insert(argv.end(), fields.begin(), fields.begin() + 1 + arity);
        const std::string& expected = fields.back();

        const Orvanti::testing::CliRun run = Orvanti::testing::run_command(argv);
        ++cases;
        const std::string shown = "line " + std::to_string(line_number) + ": " + fields[0] +
                                  Orvanti::testing::joined({fields.begin() + 1, fields.end() - 1});
        // This marker stands for a refused value; any other text is the exact output without its
        // newline.
        if (expected == "!NumberFormatError") {
            EXPECT_EQ(run.status, Orvanti::cli::exit_number_format) << shown << " -> " << run.out;
        } else {
            EXPECT_EQ(run.status, Orvanti::cli::exit_ok) << shown << ": " << run.err;
            EXPECT_EQ(run.out, expected + "\n") << shown;
        }
    }
    // Without this check an empty or cut-off file would pass, as the loop would have little or
    // nothing to compare.
    EXPECT_GT(cases, 250) << "the case file was not read whole";
}

}  // namespace
