#pragma once
// Self-test runner behind the developer panel's control: runs the three
// testers in turn and logs how long the whole run took.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::selfcheck {

class Test : public platform::Component {
  public:
    platform::Element* Test_risolutore_proporzioni_classiche = nullptr;
    platform::Element* Test_risolutore_proporzioni_continue = nullptr;
    platform::Element* Test_verifica_proporzioni = nullptr;

    void Testa();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::selfcheck
