#include "cli/cli_app.hpp"

#include <functional>
#include <map>
#include <ostream>

#include "core/localisation/languages.hpp"
#include "core/text/json.hpp"

namespace Orvanti::cli {

namespace json = text::json;

namespace {

const char* const usage_text =
    "usage: proporzioni-cli COMMAND [ARGS] [--json] [--lang L] [--steps]\n"
    "  solve A B C D [--steps] [--lang L] [--json]   classic solver, x in one slot\n"
    "  solve \"A : B = C : D\" ...                      the same, one argument\n"
    "  solve-continued A B C D ...                    continued solver, x in b and c\n"
    "                                                 or in a and d\n"
    "  verify A B C D [--lang L] [--json]             verifier\n"
    "  term OPERATION ARG [ARG] [--json]              one operation of the term library\n"
    "  keys KEY... [--json]                           type captions on the keypad\n"
    "                                                 (of slot a; a key after an accepted →\n"
    "                                                 reopens slot a)\n"
    "  translate LANG TEXT                            dictionary lookup\n"
    "  selftest                                       the self-test's log lines\n"
    "L and LANG: Italiano (the default), English, Español or Français (also --lang=L).\n"
    "Decimals take a point (0.5); a \",\" is read as digit grouping.\n";

using Command = std::function<int(const Arguments&, std::ostream&, std::ostream&)>;

// The table is a function-local static, so it is built on the first call and the returned
// reference stays valid afterwards. Its keys are matched exactly, and usage_text has to be kept in
// step with them by hand.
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

void check_language(const std::string& lang) {
    if (localisation::find_language(lang) != nullptr) return;
    throw UsageError("unknown language \"" + lang +
                     "\": the languages are Italiano, English, Español and Français");
}

// One pass from left to right, with options accepted before, between and after the values. For
// example "term --json -- --steps" gives the command "term", json set and the single value
// "--steps".
Arguments parse_arguments(const std::vector<std::string>& argv) {
    Arguments out;
    bool options_ended = false;
    bool have_command = false;
    for (std::size_t i = 0; i < argv.size(); ++i) {
        const std::string& a = argv[i];
        if (!options_ended) {
            // The first "--" is consumed here; a second one is past the options and is kept like
            // any other text.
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
                // This test must come before the ++i below, which would otherwise read past the
                // end of argv. The next argument is taken as the language whatever it looks like,
                // so "--lang --json" looks for a language called "--json".
                if (i + 1 >= argv.size()) throw UsageError("--lang needs a value", usage_text);
                out.lang = argv[++i];
                check_language(out.lang);
                continue;
            }
            if (a.starts_with("--lang=")) {
                out.lang = a.substr(std::string_view("--lang=").size());
                check_language(out.lang);
                continue;
            }
        }
        // A flag is used rather than command.empty() so that an empty first argument still takes
        // the command's place and the following text goes to values.
        if (!have_command) {
            out.command = a;
            have_command = true;
        } else {
            out.values.push_back(a);
        }
    }
    return out;
}

namespace {

// The error object a script reads on stdout beside the message on stderr.
std::string error_json(std::string_view kind, std::string_view message) {
    return json::write(json::Object{{"error", kind}, {"message", message}}, json::Layout::Spaced);
}

}  // namespace

int report_number_format_error(const std::string& message, bool json, std::ostream& out,
                               std::ostream& err) {
    err << "NumberFormatError: " << message << "\n";
    if (json) {
        out << error_json("NumberFormatError", message) << "\n";
    }
    return exit_number_format;
}

int report_handler_failure(const platform::Outcome& outcome, bool json, std::ostream& out,
                           std::ostream& err) {
    if (outcome.failure == platform::Failure::NumberFormat)
        return report_number_format_error(outcome.message, json, out, err);
    err << "InternalError: " << outcome.message << "\n";
    if (json) {
        out << error_json("InternalError", outcome.message) << "\n";
    }
    return exit_failure;
}

namespace {

// Whether the output is JSON, known before the rest of the line is parsed so
// that even an error in parsing it is reported as JSON.
bool json_requested(const std::vector<std::string>& argv) {
    // Repeats the rules of parse_arguments for "--" and for the value of --lang, so the two must
    // change together. With "--lang --json" the second word is skipped as a value and the answer
    // is false.
    for (std::size_t i = 0; i < argv.size(); ++i) {
        if (argv[i] == "--") return false;
        if (argv[i] == "--json") return true;
        if (argv[i] == "--lang") ++i;  // its value is never an option
    }
    return false;
}

int report_usage_error(const UsageError& e, bool json, std::ostream& out, std::ostream& err) {
    err << e.what() << "\n" << e.usage();
    if (json) {
        out << error_json("UsageError", e.what()) << "\n";
    }
    return exit_usage;
}

// Help without a command succeeds before the lookup, since an empty command would otherwise be
// reported as missing.
int run_parsed(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.help && args.command.empty()) {
        out << usage_text;
        return exit_ok;
    }
    const auto it = commands().find(args.command);
    if (it == commands().end())
        throw UsageError(
            args.command.empty() ? "missing command" : "unknown command: " + args.command,
            usage_text);
    // Tested after the lookup, so "solve --help" prints the help without running solve, while an
    // unknown command with --help is still a usage error.
    if (args.help) {
        out << usage_text;
        return exit_ok;
    }
    return it->second(args, out, err);
}

}  // namespace

// The JSON choice is read again from argv because parse_arguments may have thrown before returning
// its Arguments. Handlers run inside the same try, so a UsageError from one of them is reported
// the same way.
int run_cli(const std::vector<std::string>& argv, std::ostream& out, std::ostream& err) {
    try {
        return run_parsed(parse_arguments(argv), out, err);
    } catch (const UsageError& e) {
        return report_usage_error(e, json_requested(argv), out, err);
    }
}

}  // namespace Orvanti::cli
