#pragma once
// Screen component that puts one label in the shown language from the app's
// own words table when its screen opens: the labels of screens and controls
// the interface dictionaries do not have (their keys stay as they are).
#include "core/platform/component.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {
class Registry;
}

namespace Orvanti::localisation {

class AppWordsText : public platform::Component {
  public:
    platform::Label* Label = nullptr;

    void Apertura();

    static void registra(platform::Registry& registry);
};

}  // namespace Orvanti::localisation
