#pragma once
// Base of every screen component: an object that sits on a screen, holds
// references to that screen's parts and offers operations to its controls.
// It belongs to one session, which keeps its records, and reaches the
// platform that session runs on under the names the logic calls it by
// (LoadScreen, PrefGet, LogInfo, ...), so that two sessions side by side
// never see each other's state.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "core/platform/ad_sdk.hpp"
#include "core/platform/deferred_task.hpp"
#include "core/platform/platform.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::session {
class Session;
}

namespace Orvanti::platform {

class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Whoever makes the component (its screen, or a test) gives it its
    // session and the platform that session runs on, before it runs.
    void attach(session::Session& session, Platform& platform) {
        session_ = &session;
        platform_ = &platform;
    }

    // The session whose records this component reads and writes.
    session::Session& session() const { return *session_; }
    Platform& platform() const { return *platform_; }

  protected:
    void LoadScreen(std::string_view name) const { platform_->load_screen(name); }
    std::string ActiveScreenName() const { return platform_->active_screen_name(); }
    Element* FindElement(std::string_view name) const { return platform_->find_element(name); }
    std::string PrefGet(const std::string& key) const { return platform_->pref_get(key); }
    void PrefSet(const std::string& key, const std::string& value) const {
        platform_->pref_set(key, value);
    }
    bool PrefHas(const std::string& key) const { return platform_->pref_has(key); }
    void PrefSave() const { platform_->pref_save(); }
    DeviceLanguage SystemLanguage() const { return platform_->system_language(); }
    void OpenUrl(const std::string& url) const { platform_->open_url(url); }
    void LogInfo(const std::string& line) const { platform_->log_info(line); }
    void LogWarning(const std::string& line) const { platform_->log_warning(line); }
    void LogError(const std::string& line) const { platform_->log_error(line); }
    AdSdk& Ads() const { return platform_->ads(); }
    void CaptureScreen(const std::filesystem::path& png) const { platform_->capture_screen(png); }
    void CreateFolder(const std::filesystem::path& folder) const {
        platform_->create_folder(folder);
    }
    void SendReport(const std::string& description, std::function<void(bool sent)> done) const {
        platform_->send_report(description, std::move(done));
    }
    // `co_await next_frame()` in a deferred task: the session's next frame.
    NextFrame next_frame() const { return NextFrame(platform_->frames()); }

  private:
    session::Session* session_ = nullptr;
    Platform* platform_ = nullptr;
};

}  // namespace Orvanti::platform
