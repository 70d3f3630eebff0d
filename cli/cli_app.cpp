#include "cli/cli_app.hpp"

#include <functional>
#include <map>
#include <ostream>

#include "cli/json.hpp"

namespace Orvanti::cli {

namespace {

const char* const usage_text =
    "usage: proporzioni-cli COMMAND [ARGS] [--json] [--lang L] [--steps]\n"
    "  solve A B C D [--steps] [--lang L] [--json]   classic solver, x in one slot\n"
    "  solve \"A : B = C : D\" ...                      the same, one argument\n"
    "  solve-continued A B C D ...                    continued solver\n"
    "  verify A B C D [--lang L] [--json]             verifier\n"
    "  term OPERATION ARG [ARG] [--json]              one operation of the term library\n"
    "  keys KEY... [--json]                           type captions on the keypad\n"
    "                                                 (of slot a; a key after an accepted →\n"
    "                                                 reopens slot a)\n"
    "  translate LANG TEXT                            dictionary lookup\n"
    "  selftest                                       the self-test's log lines\n";

using Command = std::function<int(const Arguments&, std::ostream&, std::ostream&)>;

const std::map<std::string, Command>& commands() {
    static const std::map<std::string, Command> table = {
        {"term", run_term},
        {"solve", run_solve},
        {"solve-continued", run_solve_continued},
        {"verify", run_verify},
        {"translate", run_translate},
        {"selftest", run_selftest},
        {"keys", run_keys},
    };
    return table;
}

}  // namespace

bool parse_arguments(const std::vector<std::string>& argv, Arguments& out, std::string& error) {
    bool options_ended = false;
    bool have_command = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (!options_ended) {
            if (a == "--") {
                options_ended = true;
                continue;
            }
            if (a == "--json") {
                out.json = true;
                continue;
            }
            if (a == "--steps") {
                out.steps = true;
                continue;
            }
            if (a == "--help") {
                out.help = true;
                continue;
            }
            if (a == "--lang") {
                if (i + 1 >= argv.size()) {
                    error = "--lang needs a value";
                    return false;
                }
                out.lang = argv[++i];
                continue;
            }
        }
        if (!have_command) {
            out.command = a;
            have_command = true;
        } else {
            out.values.push_back(a);
        }
    }
    return true;
}

int report_number_format_error(const std::string& message, bool json, std::ostream& out,
                               std::ostream& err) {
    err << "NumberFormatError: " << message << "\n";
    if (json) {
        out << json_object(
                   {{"error", json_string("NumberFormatError")}, {"message", json_string(message)}})
            << "\n";
    }
    return exit_number_format;
}

int report_handler_failure(const platform::Outcome& outcome, bool json, std::ostream& out,
                           std::ostream& err) {
    if (outcome.failure == platform::Failure::NumberFormat)
        return report_number_format_error(outcome.message, json, out, err);
    err << "InternalError: " << outcome.message << "\n";
    if (json) {
        out << json_object({{"error", json_string("InternalError")},
                            {"message", json_string(outcome.message)}})
            << "\n";
    }
    return exit_failure;
}

int run_cli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    Arguments args;
    std::string error;
    if (!parse_arguments(argv, args, error)) {
        err << error << "\n" << usage_text;
        return exit_usage;
    }
    if (args.help && args.command.empty()) {
        out << usage_text;
        return exit_ok;
    }
    const auto it = commands().find(args.command);
    if (it == commands().end()) {
        err << (args.command.empty() ? "missing command" : "unknown command: " + args.command)
            << "\n"
            << usage_text;
        return exit_usage;
    }
    if (args.help) {
        out << usage_text;
        return exit_ok;
    }
    return it->second(args, out, err);
}

}  // namespace Orvanti::cli
