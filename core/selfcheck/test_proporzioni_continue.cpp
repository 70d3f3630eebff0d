#include "core/selfcheck/test_proporzioni_continue.hpp"

#include "core/platform/registry.hpp"
#include "core/selfcheck/case_runner.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"

namespace Orvanti::selfcheck {

void Test_proporzioni_continue::Testa_proporzioni_continue() {
    using solving::Risolvi_proporzioni_continue;
    auto& solver = carried<Risolvi_proporzioni_continue>(risolvi_proporzioni_continue,
                                                         "Risolvi_proporzioni_continue");
    run_solver_cases(
        session(), "Test proporzioni continue", continued_cases(),
        [&solver] { solver.Risolvi_proporzione(); }, solver.record());
}

void Test_proporzioni_continue::registra(platform::Registry& registry) {
    // The self-test runner looks this tester up by the same kind string, so the two must change
    // together.
    registry.add<Test_proporzioni_continue>("Test_proporzioni_continue")
        .element("risolvi_proporzioni_continue",
                 &Test_proporzioni_continue::risolvi_proporzioni_continue)
        .operation("Testa_proporzioni_continue",
                   &Test_proporzioni_continue::Testa_proporzioni_continue);
}

}  // namespace Orvanti::selfcheck
