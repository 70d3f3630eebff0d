/*
 * Puts static members of the navigation, ads, solving and entry classes back to empty, false or
 * default values, so that a test case does not see what an earlier one in the process left there.
 */
#include "testing/process_state.hpp"

#include "core/ads/annunci.hpp"
#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/navigation/scene.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/solving/verifica_proporzioni.hpp"

namespace Orvanti::testing {

void reset_process_state() {
    navigation::Scene::Scena_indietro_da_impostazioni.clear();
    navigation::Scene::Scena_indietro_da_risultato.clear();
    ads::Annunci::Inizializza_è_stato_chiamato = false;
    ads::Annunci::Banner_è_stato_chiamato = false;
    ads::Annunci::Interstitial_è_stato_chiamato = false;
    ads::Annunci::banner.reset();
    ads::Annunci::interstitial.reset();
    // Assigning {} replaces the record as a whole, so no field has to be named here.
    solving::Risolvi_proporzioni::record = {};
    solving::Risolvi_proporzioni_continue::record = {};
    solving::Verifica_proporzioni::record = {};
    entry::Inserimento::clear_entry_slots();
    entry::KeypadState::reset();
    entry::Pulsanti_Valori::Tipo_valore.clear();
    entry::Pulsanti_Valori::Scena_attuale.clear();
}

}  // namespace Orvanti::testing
