#pragma once
// Result screen: shows the written proportion and x, as the exact result or
// as the rounded decimal, with the two controls that switch between them.
#include <string>

#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::results {

class Risultato : public platform::Component {
  public:
    platform::Element* Pulsanti_risultati = nullptr;
    platform::Image* Immagine_risultati_interi = nullptr;
    platform::Image* Immagine_risultati_decimali = nullptr;
    platform::Label* Proporzione = nullptr;
    platform::Label* x1_numeratore = nullptr;
    platform::Label* x1_centrale = nullptr;
    platform::Label* x1_denominatore = nullptr;
    // After a continued proportion, the other root x satisfies it with.
    platform::Label* Altra_radice = nullptr;

    // The control of the view on display is drawn more opaque than the other.
    static constexpr platform::Rgba shown_colour{255, 255, 255, 240};
    static constexpr platform::Rgba other_colour{255, 255, 255, 175};

    void Apertura();
    void Risultati_interi();
    void Risultati_decimali();

    static void registra(platform::Registry& registry);

  private:
    void show_lines(const std::string& numeratore, const std::string& centrale,
                    const std::string& denominatore);
    void colour_controls(platform::Rgba interi, platform::Rgba decimali);
};

}  // namespace Orvanti::results
