#pragma once
// One running app: the records its components keep between screens, the
// stored preferences as the logic sees them (the overlay in front of the
// host's store), the frames that deferred tasks wait for, and the
// navigation that shows its screens. Nothing of a running app lives in
// static storage: a fresh session is a fresh app, and two sessions side by
// side share nothing but the host's store.
#include <memory>
#include <optional>
#include <string>

#include "core/ads/ad_record.hpp"
#include "core/entry/entry_record.hpp"
#include "core/entry/written_board.hpp"
#include "core/history/history.hpp"
#include "core/navigation/navigation_record.hpp"
#include "core/platform/frame_scheduler.hpp"
#include "core/platform/history_store.hpp"
#include "core/platform/preference_overlay.hpp"
#include "core/screens/navigator.hpp"
#include "core/solving/result_record.hpp"

namespace Orvanti::platform {
class Component;
class Platform;
class Registry;
}  // namespace Orvanti::platform

namespace Orvanti::session {

class Session {
  public:
    // `platform` is what the components reach the world through, `store`
    // where the saved preferences go, `kept_history` where the history is
    // kept between runs, `screens` the host's screen factory.
    Session(platform::Platform& platform, platform::PreferenceStore& store,
            platform::HistoryStore& kept_history, screens::ScreenFactory& screens,
            const platform::Registry& registry, screens::LayoutSource layouts);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Platform& platform() const { return platform_; }
    platform::PreferenceOverlay& preferences() { return preferences_; }
    const platform::PreferenceOverlay& preferences() const { return preferences_; }
    platform::FrameScheduler& frames() { return frames_; }
    const platform::FrameScheduler& frames() const { return frames_; }
    screens::Navigator& navigator() { return navigator_; }
    const screens::Navigator& navigator() const { return navigator_; }

    // Gives a component made outside a screen (a test's) this session.
    void attach(platform::Component& component);

    // The records the components keep, each under its component's field names.
    entry::EntryRecord entry;            // Inserimento: entry slots and point flag
    entry::SlotSelection selection;      // Pulsanti_Valori
    solving::SolveRecord classic;        // Risolvi_proporzioni
    solving::SolveRecord continued;      // Risolvi_proporzioni_continue
    solving::VerifierRecord verifier;    // Verifica_proporzioni
    navigation::NavigationMemory scene;  // Scene
    ads::AdState ads;                    // Annunci
    // The student's solves and checks, newest first, kept through the host.
    history::History history;
    // A board to open in place of the main menu (the app's --board, a
    // link): the first time the menu opens without sending the student on.
    std::optional<entry::WrittenBoard> board_to_open;
    // Where Cattura_screenshots_per_store writes: the build setting, unless
    // the host was told another folder (the app's --out).
    std::string screenshot_base_folder;

  private:
    platform::Platform& platform_;
    platform::PreferenceOverlay preferences_;
    platform::FrameScheduler frames_;
    // Last, so that its screens and their components go first.
    screens::Navigator navigator_;
};

}  // namespace Orvanti::session
