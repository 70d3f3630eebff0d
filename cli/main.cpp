/*
 * Passes the arguments after the program name and the standard streams to run_cli, and returns its
 * result as the exit status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.hpp"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return Orvanti::cli::run_cli(args, std::cout, std::cerr);
}
