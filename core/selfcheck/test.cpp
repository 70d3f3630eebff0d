#include "core/selfcheck/test.hpp"

#include "core/platform/registry.hpp"
#include "core/selfcheck/case_runner.hpp"
#include "core/selfcheck/test_proporzioni_classiche.hpp"
#include "core/selfcheck/test_proporzioni_continue.hpp"
#include "core/selfcheck/test_verifica_proporzioni.hpp"

namespace Orvanti::selfcheck {

void Test::Testa() {
    const auto start = platform().now();
    carried<Test_proporzioni_classiche>(Test_risolutore_proporzioni_classiche,
                                        "Test_proporzioni_classiche")
        .Testa_proporzioni_classiche();
    carried<Test_proporzioni_continue>(Test_risolutore_proporzioni_continue,
                                       "Test_proporzioni_continue")
        .Testa_proporzioni_continue();
    carried<selfcheck::Test_verifica_proporzioni>(Test_verifica_proporzioni,
                                                  "Test_verifica_proporzioni")
        .Testa_verifica_proporzioni();
    const auto elapsed = platform().now() - start;
    LogInfo("Tempo impiegato = " + platform::FormatDuration(elapsed));
}

void Test::registra(platform::Registry& registry) {
    // Layout references and controls use these strings, so renaming one means changing the layouts
    // too.
    registry.add<Test>("Test")
        .element("Test_risolutore_proporzioni_classiche",
                 &Test::Test_risolutore_proporzioni_classiche)
        .element("Test_risolutore_proporzioni_continue",
                 &Test::Test_risolutore_proporzioni_continue)
        .element("Test_verifica_proporzioni", &Test::Test_verifica_proporzioni)
        .operation("Testa", &Test::Testa);
}

}  // namespace Orvanti::selfcheck
