#pragma once
// The share control of the result, steps and checker screens: hands the
// screen's problem and answer to the device (text, MathML and LaTeX) and
// says on the screen that it did ("Copied"), in the shown language.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::results {

class ShareAnswer : public platform::Component {
  public:
    // What the screen says once the answer is shared, or could not be.
    platform::Label* Conferma = nullptr;
    // The steps screen's labels, which it shares as shown.
    platform::Label* Proporzione = nullptr;
    platform::Label* Commento_1 = nullptr;
    platform::Label* Numeratore_1 = nullptr;
    platform::Label* Centrale_1 = nullptr;
    platform::Label* Denominatore_1 = nullptr;
    platform::Label* Commento_2 = nullptr;
    platform::Label* Numeratore_2 = nullptr;
    platform::Label* Centrale_2 = nullptr;
    platform::Label* Denominatore_2 = nullptr;

    void Condividi();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::results
