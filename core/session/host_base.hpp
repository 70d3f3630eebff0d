#pragma once
// What every host does the same way, written once: it runs one session at a
// time (and can start a fresh one), performs screen loads and tears screens
// down through the session's navigator, answers the active screen and
// element lookups, keeps the preferences in the session's overlay in front
// of its store, resumes deferred tasks at its frames, and keeps the screen
// a report is about, and describes the shown screen as both apps draw it
// (its screen state). A host supplies only its parts (the screen factory),
// the store, the log, the clock, captures and report sending, and the
// device's facts (language, browser, folders, the ad SDK).
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/component_catalog.hpp"
#include "core/entry/written_board.hpp"
#include "core/platform/history_store.hpp"
#include "core/platform/outcome.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/preference_overlay.hpp"
#include "core/screens/navigator.hpp"
#include "core/screens/screen_state.hpp"
#include "core/session/session.hpp"

namespace Orvanti::session {

class HostBase : public platform::Platform, protected screens::ScreenFactory {
  public:
    // The stores and the layouts must outlive the host; the stores are only
    // kept here, not read, until the session first asks for a preference or
    // its history.
    HostBase(platform::PreferenceStore& store, platform::HistoryStore& kept_history,
             const platform::Registry& registry = component_catalog(),
             screens::LayoutSource layouts = screens::find_layout);
    ~HostBase() override;
    HostBase(const HostBase&) = delete;
    HostBase& operator=(const HostBase&) = delete;

    Session& session() { return *session_; }
    const Session& session() const { return *session_; }
    screens::Navigator& navigator() { return session_->navigator(); }
    const screens::Navigator& navigator() const { return session_->navigator(); }

    // Ends this session (its screens torn down, its records gone) and starts
    // a fresh one over the same store: the app as a new process has it.
    void new_session();

    // Opens `screen` as the first screen of the session, running its opening
    // handlers and the loads they request. With a `board`, the main menu
    // gives way to that board, filled, the first time it opens without
    // sending the student on (to the first start's language or consent).
    void open_first(std::string_view screen,
                    std::optional<entry::WrittenBoard> board = std::nullopt);
    // Mounts the developer panel, which outlives every screen load.
    void mount_overlay();
    // A tap on a control of the shown screen, or of the developer panel;
    // `input` says how it came (pressed, or its key typed); what is said
    // after it is the same either way: the keypad's display is no text
    // field a reader would echo, so its change is said after every key.
    platform::Outcome tap(std::string_view control, screens::Input input = screens::Input::Pressed);
    platform::Outcome tap_overlay(std::string_view control);

    // What the shown screen shows now, with what a screen reader should say
    // after the last tap. Each call judges the announcement against the one
    // before, so a host makes it once for each change it draws.
    screens::ScreenState screen_state();

    // platform::Platform, the same on every host. A host that watches one of
    // these calls (a test's record, a signal) overrides it and calls this one.
    void load_screen(std::string_view name) override;
    std::string active_screen_name() const override;
    platform::Element* find_element(std::string_view name) override;
    std::string pref_get(const std::string& key) const override;
    void pref_set(const std::string& key, const std::string& value) override;
    bool pref_has(const std::string& key) const override;
    // Hands the overlay to the store; a store that fails keeps the overlay,
    // so the choice holds and the next save writes it.
    void pref_save() override;
    platform::FrameScheduler& frames() override { return session_->frames(); }
    // Hands the answer to the host, and keeps it once the device has it.
    bool share(const platform::SharedAnswer& answer) final;
    // The last answer the device took in this run (across sessions), if any.
    const std::optional<platform::SharedAnswer>& last_shared() const { return last_shared_; }

  protected:
    // One frame was presented: the tasks waiting for it resume, each
    // followed by the loads it requested.
    void run_frame();
    // Tears the session down while the host's parts still exist. A host
    // calls it first in its destructor: the screens are the host's to dispose.
    void end_session();

    // A deferred task waits for a frame: a host whose scene presents no
    // frame of its own asks for one.
    virtual void want_frame() {}
    // The store refused a save; the host says so where its warnings go.
    virtual void preferences_not_saved() = 0;
    // Puts a shared answer where the device keeps it (the clipboard, a share
    // sheet); true once it is there.
    virtual bool deliver_share(const platform::SharedAnswer& answer) = 0;
    // The screen on display is about to give way to the report screen: the
    // host keeps a picture of it (or what stands for one), which the report
    // it sends next carries. The screen is still whole when this runs.
    virtual void keep_screen_before_report() = 0;

    // screens::ScreenFactory: the report's screen before is the base's.
    void replacing(const screens::ScreenLayout* shown, const screens::ScreenLayout& next) final;

  private:
    std::unique_ptr<Session> make_session();

    platform::PreferenceStore& store_;
    platform::HistoryStore& kept_history_;
    const platform::Registry& registry_;
    screens::LayoutSource layouts_;
    std::unique_ptr<Session> session_;
    std::optional<platform::SharedAnswer> last_shared_;
    screens::ScreenStateMaker states_;
};

}  // namespace Orvanti::session
