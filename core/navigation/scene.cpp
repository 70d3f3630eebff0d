#include "core/navigation/scene.hpp"

#include "core/navigation/screen_names.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/registry.hpp"

namespace Orvanti::navigation {

namespace {
void load_remembered(const std::string& remembered) {
    if (!remembered.empty()) {
        LoadScreen(remembered);
    } else {
        LoadScreen(screens::Menu_Principale);
    }
}
}  // namespace

// The main menu has no back control of its own in the table of operations;
// the menus' back controls need one that leads home.
void Scene::Menu_Principale() {
    LoadScreen(screens::Menu_Principale);
}
void Scene::Menu_risolutore() {
    LoadScreen(screens::Menu_risolutore);
}
void Scene::Verificatore_proporzioni() {
    LoadScreen(screens::Verificatore_proporzioni);
}
void Scene::Teoria() {
    LoadScreen(screens::Teoria);
}

void Scene::Impostazioni() {
    Scena_indietro_da_impostazioni = ActiveScreenName();
    LoadScreen(screens::Impostazioni);
}

void Scene::Risolutore_proporzioni_classiche() {
    LoadScreen(screens::Risolutore_proporzioni_classiche);
}
void Scene::Risolutore_proporzioni_continue() {
    LoadScreen(screens::Risolutore_proporzioni_continue);
}
void Scene::Teoria_proporzione_classica() {
    LoadScreen(screens::Teoria_proporzione_classica);
}
void Scene::Teoria_proporzione_continua() {
    LoadScreen(screens::Teoria_proporzione_continua);
}
void Scene::Indietro_da_risultato() {
    load_remembered(Scena_indietro_da_risultato);
}
void Scene::Risultato() {
    LoadScreen(screens::Risultato);
}
void Scene::Passaggi() {
    LoadScreen(screens::Passaggi);
}
void Scene::Indietro_impostazioni_interno() {
    LoadScreen(screens::Impostazioni);
}
void Scene::Indietro_da_impostazioni() {
    load_remembered(Scena_indietro_da_impostazioni);
}
void Scene::Consenso_annunci_personalizzati() {
    LoadScreen(screens::Consenso_annunci_personalizzati);
}
void Scene::Lingua() {
    LoadScreen(screens::Lingua);
}
void Scene::Report() {
    LoadScreen(screens::Report);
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
        .operation("Report", &Scene::Report);
}

}  // namespace Orvanti::navigation
