#pragma once
// The host in the browser, over the core's host base (which runs the
// session, its loads, preferences and frames): screens are built for the
// page from the same layouts as the phone app, the store is localStorage,
// the device language is navigator.language, the developer log is the
// console (category "proporzioni.dev"), the stopwatch is performance.now(),
// frames are animation frames, and the ad SDK and the report service are
// the web app's own stand-ins; the history is kept in localStorage, and an
// answer is shared through the page (the device's share sheet, else the
// clipboard). The page is told what changed through a Page.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/platform/preference_overlay.hpp"
#include "core/session/host_base.hpp"
#include "web/host/board_link.hpp"
#include "web/host/web_ads.hpp"
#include "web/host/web_history_store.hpp"
#include "web/host/web_screen.hpp"

namespace Orvanti::web {

// What the page does for the platform.
class Page {
  public:
    virtual ~Page() = default;
    // A new screen is in place (its opening handlers have run).
    virtual void screen_opened(const std::string& name) = 0;
    // A part, the banner or the interstitial changed: the page redraws.
    virtual void changed() = 0;
    // A deferred task waits: the page asks the browser for an animation frame.
    virtual void want_frame() = 0;
    // The report screen is about to replace the shown screen: the page keeps
    // a picture of it, for the report it sends next.
    virtual void keep_screen_before() = 0;
    // Keeps and sends a report; the page answers with report_done(id, sent).
    virtual void send_report(int id, const std::string& description) = 0;
};

// Preferences in localStorage, each key under the app's prefix. A key is
// read from the browser once and then kept: the core asks for the language
// on nearly every label it draws, and each ask would cross into the page.
// What this page writes is kept as written; a key the browser refused to
// write is read from it again.
class LocalStorageStore final : public platform::PreferenceStore {
  public:
    std::optional<std::string> read(const std::string& key) const override;
    bool write(const std::map<std::string, std::string>& values) override;

  private:
    mutable std::map<std::string, std::optional<std::string>, std::less<>> read_;
};

class WebPlatform final : public session::HostBase {
  public:
    explicit WebPlatform(Page& page);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // `link` is the board the page's address names, if any: it opens filled
    // once the first start's questions are answered; a link that names
    // none is said once in the host's log and the main menu opens.
    void start(bool developer, const BoardLink& link = {});
    WebScreen* shown() const { return static_cast<WebScreen*>(navigator().screen()); }
    WebScreen* panel() const { return static_cast<WebScreen*>(navigator().overlay()); }
    WebAdStandIn& stand_in() { return ads_; }
    // A warning of the host's own (category "proporzioni.host").
    void host_warning(const std::string& line);

    // A tap on a control of the shown screen, or of the developer panel.
    platform::Outcome tap(const std::string& control, bool on_panel, screens::Input input);
    // One animation frame: waiting tasks resume, each followed by its loads.
    void frame();
    // The page answers a send_report.
    void report_done(int id, bool sent);
    // True when no deferred task, ad request or report send is under way.
    bool idle() const;

    // platform::Platform: what the host base leaves to a host.
    platform::DeviceLanguage system_language() const override;
    void open_url(const std::string& url) override;
    void log_info(const std::string& line) override;
    void log_warning(const std::string& line) override;
    void log_error(const std::string& line) override;
    std::chrono::nanoseconds now() const override;
    platform::AdSdk& ads() override { return ads_; }
    void capture_screen(const std::filesystem::path& png) override;
    void create_folder(const std::filesystem::path& folder) override;
    void send_report(const std::string& description, std::function<void(bool sent)> done) override;

  private:
    // screens::ScreenFactory
    std::unique_ptr<screens::HostedScreen> build(const screens::ScreenLayout& layout,
                                                 bool overlay) override;
    void opened(const screens::ScreenLayout& layout) override;
    // session::HostBase
    void want_frame() override { page_.want_frame(); }
    void preferences_not_saved() override;
    void keep_screen_before_report() override { page_.keep_screen_before(); }
    bool deliver_share(const platform::SharedAnswer& answer) override;
    // A store's save put entries in the browser's storage.
    void history_kept();

    // Runs work that arrives from the browser (a timer, an answer) inside
    // the handler boundary, then performs the loads it requested.
    void from_browser(const std::function<void()>& work);

    Page& page_;
    LocalStorageStore store_;
    WebHistoryStore history_store_;
    bool persistence_asked_ = false;
    WebAdStandIn ads_;
    std::map<int, std::function<void(bool)>> reports_;
    int next_report_ = 1;
};

// True for an absolute http or https address with a host.
bool web_address(const std::string& url);

}  // namespace Orvanti::web
