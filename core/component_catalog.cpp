#include "core/component_catalog.hpp"

#include "core/ads/annunci.hpp"
#include "core/entry/board_opener.hpp"
#include "core/entry/inserimento.hpp"
#include "core/entry/pulsanti_valori.hpp"
#include "core/entry/valori.hpp"
#include "core/feedback/report_form.hpp"
#include "core/history/cronologia.hpp"
#include "core/localisation/app_words_text.hpp"
#include "core/localisation/lingua_e_consenso.hpp"
#include "core/localisation/traduttore_text.hpp"
#include "core/navigation/impostazioni.hpp"
#include "core/navigation/scene.hpp"
#include "core/numbers/number_format_error.hpp"
#include "core/results/risultato.hpp"
#include "core/results/share_answer.hpp"
#include "core/results/start_passaggi.hpp"
#include "core/selfcheck/test.hpp"
#include "core/selfcheck/test_proporzioni_classiche.hpp"
#include "core/selfcheck/test_proporzioni_continue.hpp"
#include "core/selfcheck/test_verifica_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/risolvi_proporzioni_continue.hpp"
#include "core/solving/verifica_proporzioni.hpp"
#include "core/store_screenshots/cattura_screenshots_per_store.hpp"

namespace Orvanti {

namespace {

// The pointer form of dynamic_cast gives null on a mismatch instead of throwing, so an unrelated
// exception ends up as Fault. A class derived from NumberFormatError counts as NumberFormat too.
platform::Failure failure_kind(const std::exception& e) {
    return dynamic_cast<const Operazioni::NumberFormatError*>(&e) != nullptr
               ? platform::Failure::NumberFormat
               : platform::Failure::Fault;
}

}  // namespace

const platform::Registry& component_catalog() {
    // The lambda fills a local registry before the static is set, so no caller gets it half built,
    // even if two threads make the first call together. If a registration throws, the next call
    // starts again.
    static const platform::Registry registry = [] {
        platform::Registry r;
        register_all_components(r);
        return r;
    }();
    return registry;
}

void register_all_components(platform::Registry& registry) {
    registry.set_failure_kind(&failure_kind);
    // Each kind by the name its registration gives it, described when a
    // screen first needs it.
    registry.add_later("Scene", &navigation::Scene::registra);
    registry.add_later("Inserimento", &entry::Inserimento::registra);
    registry.add_later("Valori", &entry::Valori::registra);
    registry.add_later("Pulsanti_Valori", &entry::Pulsanti_Valori::registra);
    registry.add_later("Traduttore_text", &Traduttore::Traduttore_text::registra);
    registry.add_later("AppWordsText", &localisation::AppWordsText::registra);
    registry.add_later("Lingua_e_consenso", &localisation::Lingua_e_consenso::registra);
    registry.add_later("Impostazioni", &navigation::Impostazioni::registra);
    registry.add_later("Annunci", &ads::Annunci::registra);
    registry.add_later("Cattura_screenshots_per_store",
                       &store_screenshots::Cattura_screenshots_per_store::registra);
    registry.add_later("Risolvi_proporzioni", &solving::Risolvi_proporzioni::registra);
    registry.add_later("Risolvi_proporzioni_continue",
                       &solving::Risolvi_proporzioni_continue::registra);
    registry.add_later("Verifica_proporzioni", &solving::Verifica_proporzioni::registra);
    registry.add_later("Risultato", &results::Risultato::registra);
    registry.add_later("Start_Passaggi", &results::Start_Passaggi::registra);
    registry.add_later("ShareAnswer", &results::ShareAnswer::registra);
    registry.add_later("ReportForm", &feedback::ReportForm::registra);
    registry.add_later("BoardOpener", &entry::BoardOpener::registra);
    registry.add_later("Cronologia", &history::Cronologia::registra);
    registry.add_later("Test", &selfcheck::Test::registra);
    registry.add_later("Test_proporzioni_classiche",
                       &selfcheck::Test_proporzioni_classiche::registra);
    registry.add_later("Test_proporzioni_continue",
                       &selfcheck::Test_proporzioni_continue::registra);
    registry.add_later("Test_verifica_proporzioni",
                       &selfcheck::Test_verifica_proporzioni::registra);
}

}  // namespace Orvanti
