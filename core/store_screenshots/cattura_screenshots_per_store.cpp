#include "core/store_screenshots/cattura_screenshots_per_store.hpp"

#include <filesystem>
#include <string_view>

#include "build_settings.hpp"
#include "core/localisation/languages.hpp"
#include "core/localisation/preferences.hpp"
#include "core/navigation/screen_names.hpp"
#include "core/platform/registry.hpp"
#include "core/session/session.hpp"
#include "core/solving/risolvi_proporzioni.hpp"
#include "core/solving/verifica_proporzioni.hpp"
#include "core/store_screenshots/screenshot_paths.hpp"
#include "core/store_screenshots/store_sizes.hpp"

namespace Orvanti::store_screenshots {

namespace {

namespace names = navigation::screen_names;
// Element names of the two components in the screen layouts.
constexpr std::string_view solver_element = "risolutore";
constexpr std::string_view verifier_element = "verificatore";

template <class T>
T& component_on_screen(platform::Platform& platform, std::string_view element,
                       std::string_view kind) {
    return platform::required_component<T>(
        platform.find_element(element), kind,
        platform.active_screen_name() + "." + std::string(element));
}

}  // namespace

// 2 : 5 = x : 10, solved to x = 4 on the result screen.
void Cattura_screenshots_per_store::solve_sample() {
    session().entry.set_entry_slots("2", "5", "x", "10");
    component_on_screen<solving::Risolvi_proporzioni>(platform(), solver_element,
                                                      "Risolvi_proporzioni")
        .Risolvi_proporzione();
}

// 100 : 10 = 50 : 5, judged correct.
void Cattura_screenshots_per_store::verify_sample() {
    session().entry.set_entry_slots("100", "10", "50", "5");
    component_on_screen<solving::Verifica_proporzioni>(platform(), verifier_element,
                                                       "Verifica_proporzioni")
        .Verifica_proporzione();
}

void Cattura_screenshots_per_store::Cellulare_5_punto_5() {
    start_run(cell_5_5);
}
void Cattura_screenshots_per_store::Cellulare_6_punto_5() {
    start_run(cell_6_5);
}
void Cattura_screenshots_per_store::Cellulare_720_x_1280() {
    start_run(cell_720_x_1280);
}
void Cattura_screenshots_per_store::Tablet_12_punto_9() {
    start_run(tablet_12_9);
}

// A tap during a run is ignored: two interleaved runs would fight over the
// language and the screen and spoil each other's images.
void Cattura_screenshots_per_store::start_run(const StoreSize& size) {
    if (run_.started() && !run_.done()) return;
    run_ = Creo_screenshots(std::string(size.label));
    run_.start(platform());
}

platform::DeferredTask Cattura_screenshots_per_store::Creo_screenshots(std::string risoluzione) {
    if (Oggetto_cattura_screenshots != nullptr) Oggetto_cattura_screenshots->keep_across_loads();
    co_await next_frame();
    for (const localisation::Language& language : localisation::languages()) {
        localisation::Preferences::set_language(platform(), language);
        platform::DeferredTask capture =
            Catturo_gli_screenshots(std::string(language.screenshot_prefix) + risoluzione);
        co_await capture;
    }
    co_await next_frame();
}

// Each capture comes one frame after the load or the operation that produced
// its screen, when the new screen is in place and its opening handlers have run.
platform::DeferredTask Cattura_screenshots_per_store::Catturo_gli_screenshots(
    std::string nome_cartella) {
    const std::filesystem::path folder =
        ScreenshotPaths::folder(session().screenshot_base_folder, nome_cartella);
    co_await next_frame();
    CreateFolder(folder);
    co_await next_frame();
    LoadScreen(names::Risolutore_proporzioni_classiche);
    co_await next_frame();
    CaptureScreen(ScreenshotPaths::image(folder, 1));
    co_await next_frame();
    solve_sample();
    co_await next_frame();
    CaptureScreen(ScreenshotPaths::image(folder, 2));
    co_await next_frame();
    LoadScreen(names::Passaggi);
    co_await next_frame();
    CaptureScreen(ScreenshotPaths::image(folder, 3));
    co_await next_frame();
    LoadScreen(names::Verificatore_proporzioni);
    co_await next_frame();
    verify_sample();
    co_await next_frame();
    CaptureScreen(ScreenshotPaths::image(folder, 4));
    co_await next_frame();
    LoadScreen(names::Teoria_proporzione_classica);
    co_await next_frame();
    CaptureScreen(ScreenshotPaths::image(folder, 5));
    co_await next_frame();
}

void Cattura_screenshots_per_store::registra(platform::Registry& registry) {
    // The operation names come from the size entries, while the handlers are paired with them by
    // hand, so a new size needs its entry, its method and a line here.
    registry.add<Cattura_screenshots_per_store>("Cattura_screenshots_per_store")
        .element("Oggetto_cattura_screenshots",
                 &Cattura_screenshots_per_store::Oggetto_cattura_screenshots)
        .operation(std::string(cell_5_5.operation),
                   &Cattura_screenshots_per_store::Cellulare_5_punto_5)
        .operation(std::string(cell_6_5.operation),
                   &Cattura_screenshots_per_store::Cellulare_6_punto_5)
        .operation(std::string(cell_720_x_1280.operation),
                   &Cattura_screenshots_per_store::Cellulare_720_x_1280)
        .operation(std::string(tablet_12_9.operation),
                   &Cattura_screenshots_per_store::Tablet_12_punto_9);
}

}  // namespace Orvanti::store_screenshots
