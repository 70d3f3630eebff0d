#include "core/selfcheck/test_proporzioni_classiche.hpp"

#include "core/platform/registry.hpp"
#include "core/selfcheck/case_runner.hpp"
#include "core/solving/risolvi_proporzioni.hpp"

namespace Orvanti::selfcheck {

void Test_proporzioni_classiche::Testa_proporzioni_classiche() {
    using solving::Risolvi_proporzioni;
    auto& solver = carried<Risolvi_proporzioni>(risolvi_proporzioni, "Risolvi_proporzioni");
    run_solver_cases(
        session(), "Test proporzioni classiche", classic_cases(),
        [&solver] { solver.Risolvi_proporzione(); }, solver.record());
}

void Test_proporzioni_classiche::registra(platform::Registry& registry) {
    registry.add<Test_proporzioni_classiche>("Test_proporzioni_classiche")
        .element("risolvi_proporzioni", &Test_proporzioni_classiche::risolvi_proporzioni)
        .operation("Testa_proporzioni_classiche",
                   &Test_proporzioni_classiche::Testa_proporzioni_classiche);
}

}  // namespace Orvanti::selfcheck
