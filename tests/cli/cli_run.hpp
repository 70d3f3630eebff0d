#pragma once
// Runs the command line in process, as a script would call it.
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"

namespace Orvanti::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

// One process's worth of command: each command runs its own session, as a
// new process would.
inline CliRun run_command(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run_cli(args, out, err);
    return {status, out.str(), err.str()};
}

// The arguments as they were typed, for failure messages.
inline std::string joined(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += " \"" + a + "\"";
    return s;
}

}  // namespace Orvanti::testing
