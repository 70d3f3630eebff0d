// `selftest`: the developer panel's self-test control, tapped once, and the
// lines it wrote to the developer log.
#include <cstddef>
#include <ostream>
#include <string>

#include "cli/cli_app.hpp"
#include "core/localisation/preferences.hpp"
#include "core/selfcheck/self_test_cases.hpp"
#include "core/text/json.hpp"
#include "headless/in_memory_platform.hpp"

namespace Orvanti::cli {

namespace json = text::json;

namespace {

// The number of "Corretto" lines a full pass must log, one for each case in the three lists.
std::size_t case_count() {
    return selfcheck::classic_cases().size() + selfcheck::continued_cases().size() +
           selfcheck::verifier_cases().size();
}

}  // namespace

int run_selftest(const Arguments& args, std::ostream& out, std::ostream& /*err*/) {
    if (!args.values.empty()) throw UsageError("selftest takes no values");
    headless::InMemoryPlatform platform;
    platform.real_clock = true;
    platform.prefs[localisation::Preferences::language_key] = args.lang;
    platform.mount_developer_panel();
    platform.tap_panel("testa");
    std::size_t correct = 0;
    json::Array lines;
    for (const headless::LogLine& line : platform.log) {
        if (line.level == headless::LogLine::Level::Info && line.text == "Corretto") ++correct;
        if (args.json) {
            lines.emplace_back(line.text);
        } else {
            out << line.text << "\n";
        }
    }
    const bool passed = correct == case_count();
    if (args.json) {
        const json::Object result = {{"log", std::move(lines)}, {"passed", passed}};
        out << json::write(result, json::Layout::Spaced) << "\n";
    }
    return passed ? exit_ok : exit_failure;
}

}  // namespace Orvanti::cli
