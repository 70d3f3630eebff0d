#pragma once
// Self-tester of the verifier: runs its fixed true proportions through the
// verifier that its element carries and reads that verifier's result label.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::selfcheck {

class Test_verifica_proporzioni : public platform::Component {
  public:
    platform::Element* verifica_proporzioni = nullptr;
    platform::Label* Risultato = nullptr;

    void Testa_verifica_proporzioni();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::selfcheck
