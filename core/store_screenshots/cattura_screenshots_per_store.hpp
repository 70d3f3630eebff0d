#pragma once
// Developer tool that drives the app through the five store screens in each
// of the four languages and saves one PNG per screen and language; the size
// it is run at only names the output folders.
#include <string>

#include "core/platform/component.hpp"
#include "core/platform/deferred_task.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::store_screenshots {

struct StoreSize;

class Cattura_screenshots_per_store : public platform::Component {
  public:
    // The element carrying this tool, kept across the run's screen loads.
    platform::Element* Oggetto_cattura_screenshots = nullptr;

    void Cellulare_5_punto_5();
    void Cellulare_6_punto_5();
    void Cellulare_720_x_1280();
    void Tablet_12_punto_9();

    static void registra(platform::Registry& registry);

  private:
    void start_run(const StoreSize& size);
    void solve_sample();
    void verify_sample();
    // Parameters by value: a task outlives the call that created it.
    platform::DeferredTask Creo_screenshots(std::string risoluzione);
    platform::DeferredTask Catturo_gli_screenshots(std::string nome_cartella);

    // The run in progress, or the last one; it ends with this component.
    platform::DeferredTask run_;
};

}  // namespace Orvanti::store_screenshots
