#pragma once
// The settings screen's own part: the consent status line and the links to
// the maker's web site.
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::navigation {

class Impostazioni : public platform::Component {
  public:
    platform::Label* Annunci_personalizzati = nullptr;

    void Apertura();
    void Le_nostre_app();
    void Privacy_Policy();
    void Contatti();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::navigation
