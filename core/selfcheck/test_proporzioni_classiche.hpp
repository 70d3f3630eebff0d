#pragma once
// Self-tester of the classic solver: runs its fixed cases through the solver
// that its element carries.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::selfcheck {

class Test_proporzioni_classiche : public platform::Component {
  public:
    platform::Element* risolvi_proporzioni = nullptr;

    void Testa_proporzioni_classiche();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::selfcheck
