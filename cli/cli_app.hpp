#pragma once
// The terminal front end as a function, so that tests run it in process.
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/outcome.hpp"

namespace Orvanti::cli {

inline constexpr int exit_ok = 0;
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;
inline constexpr int exit_number_format = 3;

// A command line that cannot run as given; `usage` is any help printed after
// the message.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message, std::string usage = {})
        : std::runtime_error(message), usage_(std::move(usage)) {}
    const std::string& usage() const { return usage_; }

  private:
    std::string usage_;
};

// The four stored-preference values that --lang and LANG take; anything else
// is a UsageError naming them.
void check_language(const std::string& lang);

// Parsed command line: the subcommand, its positional values, and the options.
struct Arguments {
    std::string command;
    std::vector<std::string> values;
    bool json = false;
    bool steps = false;
    bool help = false;
    std::string lang = "Italiano";
};

// Only --json, --lang L (or --lang=L), --steps and --help are options; "--"
// ends them, and any other text (also "-3", "-√5", "") is a value. Throws
// UsageError for a --lang without a value or with an unknown language.
Arguments parse_arguments(const std::vector<std::string>& argv);

// argv without the program name. Returns the process exit status.
int run_cli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err);

// Subcommands (one file each).
int run_term(const Arguments& args, std::ostream& out, std::ostream& err);
int run_solve(const Arguments& args, std::ostream& out, std::ostream& err);
int run_solve_continued(const Arguments& args, std::ostream& out, std::ostream& err);
int run_verify(const Arguments& args, std::ostream& out, std::ostream& err);
int run_translate(const Arguments& args, std::ostream& out, std::ostream& err);
int run_selftest(const Arguments& args, std::ostream& out, std::ostream& err);
int run_keys(const Arguments& args, std::ostream& out, std::ostream& err);

// Writes a failed operation as the CLI reports it: the number-format error
// with exit_number_format, any other failure (a fault in the app) with
// exit_failure.
int report_handler_failure(const platform::Outcome& outcome, bool json, std::ostream& out,
                           std::ostream& err);

// Writes the number-format error as the CLI reports it; returns exit_number_format.
int report_number_format_error(const std::string& message, bool json, std::ostream& out,
                               std::ostream& err);

}  // namespace Orvanti::cli
