#include "core/navigation/scene.hpp"

#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"

namespace Orvanti::navigation {

void Scene::load_remembered(const std::string& remembered) {
    if (!remembered.empty()) {
        LoadScreen(remembered);
    } else {
        LoadScreen(screen_names::Menu_Principale);
    }
}

// The main menu has no back control of its own in the table of operations;
// the menus' back controls need one that leads home.
void Scene::Menu_Principale() {
    LoadScreen(screen_names::Menu_Principale);
}
void Scene::Menu_risolutore() {
    LoadScreen(screen_names::Menu_risolutore);
}
void Scene::Verificatore_proporzioni() {
    LoadScreen(screen_names::Verificatore_proporzioni);
}
void Scene::Teoria() {
    LoadScreen(screen_names::Teoria);
}

void Scene::Impostazioni() {
    session().scene.Scena_indietro_da_impostazioni = ActiveScreenName();
    LoadScreen(screen_names::Impostazioni);
}

void Scene::Risolutore_proporzioni_classiche() {
    LoadScreen(screen_names::Risolutore_proporzioni_classiche);
}
void Scene::Risolutore_proporzioni_continue() {
    LoadScreen(screen_names::Risolutore_proporzioni_continue);
}
void Scene::Teoria_proporzione_classica() {
    LoadScreen(screen_names::Teoria_proporzione_classica);
}
void Scene::Teoria_proporzione_continua() {
    LoadScreen(screen_names::Teoria_proporzione_continua);
}
void Scene::Indietro_da_risultato() {
    load_remembered(session().scene.Scena_indietro_da_risultato);
}
void Scene::Risultato() {
    LoadScreen(screen_names::Risultato);
}
void Scene::Passaggi() {
    LoadScreen(screen_names::Passaggi);
}
void Scene::Indietro_impostazioni_interno() {
    LoadScreen(screen_names::Impostazioni);
}
void Scene::Indietro_da_impostazioni() {
    load_remembered(session().scene.Scena_indietro_da_impostazioni);
}
void Scene::Consenso_annunci_personalizzati() {
    LoadScreen(screen_names::Consenso_annunci_personalizzati);
}
void Scene::Lingua() {
    LoadScreen(screen_names::Lingua);
}
void Scene::Report() {
    LoadScreen(screen_names::Report);
}

void Scene::Cronologia() {
    session().scene.Scena_indietro_da_cronologia = ActiveScreenName();
    LoadScreen(screen_names::Cronologia);
}
void Scene::Indietro_da_cronologia() {
    load_remembered(session().scene.Scena_indietro_da_cronologia);
}

void Scene::registra(platform::Registry& registry) {
    registry.add<Scene>("Scene")
        .operation("Menu_Principale", &Scene::Menu_Principale)
        .operation("Menu_risolutore", &Scene::Menu_risolutore)
        .operation("Verificatore_proporzioni", &Scene::Verificatore_proporzioni)
        .operation("Teoria", &Scene::Teoria)
        .operation("Impostazioni", &Scene::Impostazioni)
        .operation("Risolutore_proporzioni_classiche", &Scene::Risolutore_proporzioni_classiche)
        .operation("Risolutore_proporzioni_continue", &Scene::Risolutore_proporzioni_continue)
        .operation("Teoria_proporzione_classica", &Scene::Teoria_proporzione_classica)
        .operation("Teoria_proporzione_continua", &Scene::Teoria_proporzione_continua)
        .operation("Indietro_da_risultato", &Scene::Indietro_da_risultato)
        .operation("Risultato", &Scene::Risultato)
        .operation("Passaggi", &Scene::Passaggi)
        .operation("Indietro_impostazioni_interno", &Scene::Indietro_impostazioni_interno)
        .operation("Indietro_da_impostazioni", &Scene::Indietro_da_impostazioni)
        .operation("Consenso_annunci_personalizzati", &Scene::Consenso_annunci_personalizzati)
        .operation("Lingua", &Scene::Lingua)
        .operation("Report", &Scene::Report)
        .operation("Cronologia", &Scene::Cronologia)
        .operation("Indietro_da_cronologia", &Scene::Indietro_da_cronologia);
}

}  // namespace Orvanti::navigation
