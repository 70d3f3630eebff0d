#include "core/session/session.hpp"

#include <utility>

#include "build_settings.hpp"
#include "core/platform/component.hpp"

namespace Orvanti::session {

Session::Session(platform::Platform& platform, platform::PreferenceStore& store,
                 platform::HistoryStore& kept_history, screens::ScreenFactory& screens,
                 const platform::Registry& registry, screens::LayoutSource layouts)
    : history(kept_history),
      screenshot_base_folder(build_settings::screenshot_base_folder),
      platform_(platform),
      preferences_(store),
      navigator_(*this, platform, screens, registry, std::move(layouts)) {}

// The screens and their components go while the records they may reach are
// still here; the ad handles go after them, while the host that made them is.
Session::~Session() {
    navigator_.close_all();
}

void Session::attach(platform::Component& component) {
    component.attach(*this, platform_);
}

}  // namespace Orvanti::session
