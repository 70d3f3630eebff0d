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

platform::Failure failure_kind(const std::exception& e) {
    return dynamic_cast<const Operazioni::NumberFormatError*>(&e) != nullptr
               ? platform::Failure::NumberFormat
               : platform::Failure::Fault;
}

}  // namespace

const platform::Registry& component_catalog() {
    static const platform::Registry registry = [] {
        platform::Registry r;
        register_all_components(r);
        return r;
    }();
    return registry;
}

void register_all_components(platform::Registry& registry) {
    registry.set_failure_kind(&failure_kind);
    navigation::Scene::registra(registry);
    entry::Inserimento::registra(registry);
    entry::Valori::registra(registry);
    entry::Pulsanti_Valori::registra(registry);
    Traduttore::Traduttore_text::registra(registry);
    localisation::AppWordsText::registra(registry);
    localisation::Lingua_e_consenso::registra(registry);
    navigation::Impostazioni::registra(registry);
    ads::Annunci::registra(registry);
    store_screenshots::Cattura_screenshots_per_store::registra(registry);
    solving::Risolvi_proporzioni::registra(registry);
    solving::Risolvi_proporzioni_continue::registra(registry);
    solving::Verifica_proporzioni::registra(registry);
    results::Risultato::registra(registry);
    results::Start_Passaggi::registra(registry);
    results::ShareAnswer::registra(registry);
    feedback::ReportForm::registra(registry);
    entry::BoardOpener::registra(registry);
    history::Cronologia::registra(registry);
    selfcheck::Test::registra(registry);
    selfcheck::Test_proporzioni_classiche::registra(registry);
    selfcheck::Test_proporzioni_continue::registra(registry);
    selfcheck::Test_verifica_proporzioni::registra(registry);
}

}  // namespace Orvanti
