/*
 * Gathers the reset and release calls of the separate record owners behind two functions, so that
 * a host need not know the owners. Each owner clears its own state; a new class with process-wide
 * state has to be added to the list here, or its values carry over into the next session.
 */
#include "core/process_records.hpp"

#include "core/ads/annunci.hpp"
#include "core/arithmetic/operazioni_matematiche.hpp"
#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/navigation/scene.hpp"
#include "core/presentation/operazioni_estetica.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/solving/verifica_proporzioni.hpp"

namespace Orvanti {

void reset_process_records() {
    Operazioni::Operazioni_matematiche::reset_record();
    Operazioni::Operazioni_estetica::reset_record();
    navigation::Scene::reset_record();
    ads::Annunci::reset_record();
    solving::Risolvi_proporzioni::reset_record();
    solving::Risolvi_proporzioni_continue::reset_record();
    solving::Verifica_proporzioni::reset_record();
    entry::Inserimento::reset_record();
    entry::Pulsanti_Valori::reset_record();
}

// Only handles are released here; no record is reset by this call.
void release_process_records() {
    ads::Annunci::release_handles();
}

}  // namespace Orvanti
