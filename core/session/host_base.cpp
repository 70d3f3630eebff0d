#include "core/session/host_base.hpp"

#include <utility>

#include "core/navigation/screen_names.hpp"

namespace Orvanti::session {

HostBase::HostBase(platform::PreferenceStore& store, platform::HistoryStore& kept_history,
                   const platform::Registry& registry, screens::LayoutSource layouts)
    : store_(store),
      kept_history_(kept_history),
      registry_(registry),
      layouts_(std::move(layouts)),
      session_(make_session()) {}

HostBase::~HostBase() {
    end_session();
}

std::unique_ptr<Session> HostBase::make_session() {
    screens::ScreenFactory& screens = *this;
    auto session =
        std::make_unique<Session>(*this, store_, kept_history_, screens, registry_, layouts_);
    // An idle scene presents no frame of its own: a waiting task asks for one.
    session->frames().set_on_wait([this] { want_frame(); });
    return session;
}

void HostBase::end_session() {
    if (!session_) return;
    // The screens go while the session they reach is still whole.
    session_->navigator().close_all();
    session_.reset();
}

void HostBase::new_session() {
    // The old session's screens go before the new one exists, so that no
    // part of one ever stands beside the other's.
    end_session();
    session_ = make_session();
    states_ = {};
}

void HostBase::open_first(std::string_view screen, std::optional<entry::WrittenBoard> board) {
    session_->board_to_open = std::move(board);
    load_screen(screen);
    navigator().settle();
}

void HostBase::mount_overlay() {
    navigator().mount_overlay();
}

platform::Outcome HostBase::tap(std::string_view control, screens::Input /*input*/) {
    states_.tapping(navigator(), *session_, *this, control);
    return navigator().tap(control);
}

platform::Outcome HostBase::tap_overlay(std::string_view control) {
    states_.tapping(navigator(), *session_, *this, control);
    return navigator().tap_overlay(control);
}

screens::ScreenState HostBase::screen_state() {
    return states_.make(navigator(), *session_, *this);
}

void HostBase::load_screen(std::string_view name) {
    navigator().request(name);
}

std::string HostBase::active_screen_name() const {
    return navigator().active_name();
}

platform::Element* HostBase::find_element(std::string_view name) {
    return navigator().find_element(name);
}

std::string HostBase::pref_get(const std::string& key) const {
    return session_->preferences().get(key);
}

void HostBase::pref_set(const std::string& key, const std::string& value) {
    session_->preferences().set(key, value);
}

bool HostBase::pref_has(const std::string& key) const {
    return session_->preferences().has(key);
}

void HostBase::pref_save() {
    if (!session_->preferences().save()) preferences_not_saved();
}

bool HostBase::share(const platform::SharedAnswer& answer) {
    if (!deliver_share(answer)) return false;
    last_shared_ = answer;
    return true;
}

void HostBase::run_frame() {
    session_->frames().run_frame([this] { navigator().settle(); });
}

// The report carries the screen the student came from, which is gone once
// the report screen has replaced it.
void HostBase::replacing(const screens::ScreenLayout* shown, const screens::ScreenLayout& next) {
    if (shown != nullptr && next.name == navigation::screen_names::Report)
        keep_screen_before_report();
}

}  // namespace Orvanti::session
