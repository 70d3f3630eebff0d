#pragma once
// The proportion board's slots: shows the entry slots in the four slot labels
// when the screen opens, keeps the continued proportion's x pair in place and
// runs the x placement controls.
#include <string>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::entry {

class Valori : public platform::Component {
  public:
    platform::Label* Valore_Esterno_sx = nullptr;
    platform::Label* Valore_Esterno_dx = nullptr;
    platform::Label* Valore_Interno_sx = nullptr;
    platform::Label* Valore_Interno_dx = nullptr;
    platform::Element* Posiziona_x = nullptr;
    platform::Element* Pulsanti_x = nullptr;

    void Apertura();
    void Pulsante_inverti_x();
    void Pulsante_posiziona_x();
    void Assegna_x_Esterno_sx();
    void Assegna_x_Esterno_dx();
    void Assegna_x_Interno_sx();
    void Assegna_x_Interno_dx();

    static void registra(platform::Registry& registry);

  private:
    // Listed in the order the board walks the positions whenever it goes
    // through all four (filling the labels, clearing a moved x): the outer
    // pair a, d, then the inner pair b, c, as the entry slots Esterno_sx,
    // Esterno_dx, Interno_sx, Interno_dx are. Only names: no value is used.
    enum Position { a, d, b, c };
    platform::Label* label_of(Position p) const;
    std::string& slot_of(Position p) const;
    bool shows_x(Position p) const;
    // Writes the slot label and its entry slot in one step, so they never disagree.
    void write(Position p, const std::string& text);
    void place_single_x(Position p);
};

}  // namespace Orvanti::entry
