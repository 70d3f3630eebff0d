#include "core/localisation/traduttore_text.hpp"

#include "core/localisation/traduttore_script.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::Traduttore {

void Traduttore_text::Apertura() {
    if (Label == nullptr) return;
    Label->set_text(Traduttore_script::Traduzione(Label->text(), platform()));
}

void Traduttore_text::registra(platform::Registry& registry) {
    registry.add<Traduttore_text>("Traduttore_text")
        .label("Label", &Traduttore_text::Label)
        .opening(&Traduttore_text::Apertura);
}

}  // namespace Orvanti::Traduttore
