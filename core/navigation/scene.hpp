#pragma once
// Navigation component: the operations that the screens' navigation controls
// run, and the navigation memory (its session's, session().scene) that lets
// a back control return to the screen the user came from.
#include <string>

#include "core/platform/component.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::navigation {

class Scene : public platform::Component {
  public:
    void Menu_Principale();
    void Menu_risolutore();
    void Verificatore_proporzioni();
    void Teoria();
    void Impostazioni();
    void Risolutore_proporzioni_classiche();
    void Risolutore_proporzioni_continue();
    void Teoria_proporzione_classica();
    void Teoria_proporzione_continua();
    void Indietro_da_risultato();
    void Risultato();
    void Passaggi();
    void Indietro_impostazioni_interno();
    void Indietro_da_impostazioni();
    void Consenso_annunci_personalizzati();
    void Lingua();
    void Report();
    // The history remembers the screen it was opened from, as the settings do.
    void Cronologia();
    void Indietro_da_cronologia();

    static void registra(platform::Registry& registry);

  private:
    void load_remembered(const std::string& remembered);
};

}  // namespace Orvanti::navigation
