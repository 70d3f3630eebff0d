#include "core/selfcheck/test_verifica_proporzioni.hpp"

#include <string>

#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"
#include "core/selfcheck/case_runner.hpp"
#include "core/session/session.hpp"
#include "core/solving/solve_steps.hpp"
#include "core/solving/verifica_proporzioni.hpp"

namespace Orvanti::selfcheck {

void Test_verifica_proporzioni::Testa_verifica_proporzioni() {
    using solving::Verifica_proporzioni;
    auto& verifier = carried<Verifica_proporzioni>(verifica_proporzioni, "Verifica_proporzioni");
    LogWarning("Test verifica proporzioni");
    for (const EntryValues& values : verifier_cases()) {
        set_entry_slots(session(), values);
        verifier.Verifica_proporzione();
        // Built from the verifier's own copies, so the check is of the verdict.
        const std::string expected = solving::written_proportion(session().verifier) + "\n\n" +
                                     Traduttore::Traduttore_script::Traduzione(
                                         Verifica_proporzioni::verdict_holds, platform());
        log_outcome(session(), platform::present(Risultato) && Risultato->text() == expected);
    }
}

void Test_verifica_proporzioni::registra(platform::Registry& registry) {
    registry.add<Test_verifica_proporzioni>("Test_verifica_proporzioni")
        .element("verifica_proporzioni", &Test_verifica_proporzioni::verifica_proporzioni)
        .label("Risultato", &Test_verifica_proporzioni::Risultato)
        .operation("Testa_verifica_proporzioni",
                   &Test_verifica_proporzioni::Testa_verifica_proporzioni);
}

}  // namespace Orvanti::selfcheck
