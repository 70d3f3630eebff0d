#include <ostream>

#include "cli/cli_app.hpp"

namespace Orvanti::cli {

int run_term(const Arguments& /*args*/, std::ostream& /*out*/, std::ostream& err) {
    err << "term: not built yet\n";
    return exit_failure;
}

}  // namespace Orvanti::cli
