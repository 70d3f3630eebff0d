#pragma once
// Screen component that translates the authored text of one label when its
// screen opens.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::Traduttore {

class Traduttore_text : public platform::Component {
  public:
    platform::Label* Label = nullptr;

    void Apertura();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::Traduttore
