#pragma once
// The host without a display: screens as plain objects built from the same
// layouts and registry as the phone app, preferences in a map behind the
// session's overlay as on the phone, a recorded log, and device language,
// clock, opened URLs, ads, captures and frames under the test's control.
// Used by the tests and by the command line front end. Two of them side by
// side are two apps: each runs its own session.
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/platform/preference_overlay.hpp"
#include "core/session/host_base.hpp"
#include "headless/memory_ad_sdk.hpp"

namespace Orvanti::headless {

class MemoryLabel : public platform::Label {
  public:
    explicit MemoryLabel(std::string text = {}) : text_(std::move(text)) {}
    std::string text() const override { return text_; }
    void set_text(const std::string& text) override { text_ = text; }

  private:
    std::string text_;
};

class MemoryImage : public platform::Image {
  public:
    void set_color(platform::Rgba color) override { color_ = color; }
    platform::Rgba color() const override { return color_; }

  private:
    platform::Rgba color_;
};

class MemoryElement : public screens::HostedElement {
  public:
    MemoryElement(bool visible, bool on_overlay) : HostedElement(on_overlay), visible_(visible) {}
    void show() override { visible_ = true; }
    void hide() override { visible_ = false; }
    bool visible() const override { return visible_; }

  private:
    bool visible_;
};

// The parts of one screen (or of the developer panel) as plain objects. A
// control can be tapped when the element groups around it are shown.
class MemoryScreen final : public screens::HostedScreen {
  public:
    MemoryScreen(const screens::ScreenLayout& layout, bool overlay);

    bool control_visible(const screens::ControlDecl& control) const override;
    // Shown: the part's own element, if it is one, and the groups around it.
    bool part_visible(const screens::PartDecl& part);

  private:
    std::unique_ptr<platform::Label> make_label(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Label> make_text_field(const screens::PartDecl& part) override;
    std::unique_ptr<platform::Image> make_image(const screens::PartDecl& part) override;
    std::unique_ptr<screens::HostedElement> make_element(const screens::PartDecl& part) override;
};

// One screen capture: where it went and what the screen showed.
struct Capture {
    std::filesystem::path path;
    std::string screen;
    std::map<std::string, std::string> labels;
};

struct LogLine {
    enum class Level { Info, Warning, Error } level;
    std::string text;
    friend bool operator==(const LogLine&, const LogLine&) = default;
};

class InMemoryPlatform : public session::HostBase {
  public:
    // The system's components and screens, unless a test brings its own.
    explicit InMemoryPlatform(const platform::Registry& registry = component_catalog(),
                              screens::LayoutSource layouts = screens::find_layout);
    ~InMemoryPlatform() override;
    InMemoryPlatform(const InMemoryPlatform&) = delete;
    InMemoryPlatform& operator=(const InMemoryPlatform&) = delete;

    // Opens the first screen, as the app does at start; with a `board`, the
    // main menu gives way to it as the app's --board has it.
    void start(std::string_view screen = "Menu_Principale",
               std::optional<entry::WrittenBoard> board = std::nullopt);
    // Mounts the developer panel, which outlives every screen load.
    void mount_developer_panel() { mount_overlay(); }

    // Taps a control of the panel by name, as tap() does one of the shown
    // screen: runs its operations inside the handler boundary, then performs
    // the requested load. Fails when there is no such visible control or a
    // handler failed.
    platform::Outcome tap_panel(std::string_view control) { return tap_overlay(control); }
    // Runs an operation of a component of the shown screen by component id.
    platform::Outcome run(std::string_view component_id, std::string_view operation);

    // One frame passes: deferred tasks waiting for it resume, each followed
    // by the screen load it requested.
    void advance_frame();
    // Advances frames until no task waits (at most `limit`); returns how many passed.
    int advance_frames_until_idle(int limit = 10'000);

    MemoryScreen& screen();
    MemoryScreen* panel() { return static_cast<MemoryScreen*>(navigator().overlay()); }
    std::string label_text(std::string_view name);
    template <class T>
    T* component(std::string_view id) {
        screens::ScreenInstance* instance = navigator().instance();
        return instance == nullptr ? nullptr : dynamic_cast<T*>(instance->component(id));
    }

    // platform::Platform: what the host base leaves to a host, and the calls
    // a test watches.
    void load_screen(std::string_view name) override;
    void pref_set(const std::string& key, const std::string& value) override;
    void pref_save() override;
    platform::DeviceLanguage system_language() const override { return device_language; }
    void open_url(const std::string& url) override { opened_urls.push_back(url); }
    void log_info(const std::string& line) override { log.push_back({LogLine::Level::Info, line}); }
    void log_warning(const std::string& line) override {
        log.push_back({LogLine::Level::Warning, line});
    }
    void log_error(const std::string& line) override {
        log.push_back({LogLine::Level::Error, line});
    }
    std::chrono::nanoseconds now() const override;
    std::chrono::system_clock::time_point wall_clock() const override {
        return wall_time ? *wall_time : std::chrono::system_clock::now();
    }
    platform::AdSdk& ads() override { return ad_sdk; }
    void capture_screen(const std::filesystem::path& png) override;
    void create_folder(const std::filesystem::path& folder) override;
    void send_report(const std::string& description, std::function<void(bool sent)> done) override;

    // Under the test's control.
    // The device's store. PrefSet writes an overlay in memory and only
    // PrefSave reaches the store, as on the phone; a test that writes here
    // sets what the device had kept.
    std::map<std::string, std::string> prefs;
    bool store_fails = false;  // saves fail, as on a full or read-only disk
    int saves = 0;
    // The history's store: the text kept (none until the first save), or
    // something there that is not read at all; saves that fail; what was
    // set aside, byte for byte, each time.
    std::optional<std::string> kept_history;
    std::optional<std::string> unusable_history;  // why, when something unreadable stands there
    bool history_store_fails = false;
    int history_saves = 0;
    std::vector<std::string> set_aside_histories;
    // The calendar's time the history writes; the real one when unset.
    std::optional<std::chrono::system_clock::time_point> wall_time;
    // "PrefSet key", "PrefSave" and "LoadScreen name" in call order, so that a
    // test sees whether each write was saved after it was made.
    std::vector<std::string> calls;
    platform::DeviceLanguage device_language = platform::DeviceLanguage::Italian;
    std::vector<std::string> opened_urls;
    std::vector<LogLine> log;
    std::vector<std::string> loads;  // every screen opened, in order
    std::chrono::nanoseconds clock{0};
    // The command line times real work: then now() reads the steady clock.
    bool real_clock = false;
    MemoryAdSdk ad_sdk;
    std::vector<Capture> captures;
    std::set<std::filesystem::path> folders;             // folders that exist
    std::vector<std::filesystem::path> folder_requests;  // every create_folder, in order
    int frame = 0;                                       // frames passed
    // Reports handed over (description, and the screen the report screen
    // replaced), and whether the stand-in service takes them. It answers at
    // once, or, with `answer_reports_later`, when the test runs `report_answers`.
    std::vector<std::pair<std::string, std::string>> reports;
    bool report_service_accepts = true;
    bool answer_reports_later = false;
    std::vector<std::function<void(bool sent)>> report_answers;
    // Answers handed over to share, in order, and whether the device takes them.
    std::vector<platform::SharedAnswer> shared;
    bool share_accepts = true;

  private:
    class Store final : public platform::PreferenceStore {
      public:
        explicit Store(InMemoryPlatform& host) : host_(host) {}
        std::optional<std::string> read(const std::string& key) const override;
        bool write(const std::map<std::string, std::string>& values) override;

      private:
        InMemoryPlatform& host_;
    };

    class KeptHistoryStore final : public platform::HistoryStore {
      public:
        explicit KeptHistoryStore(InMemoryPlatform& host) : host_(host) {}
        platform::KeptHistory load() override;
        bool save(std::string_view text) override;
        void set_aside(const std::string& why) override;

      private:
        InMemoryPlatform& host_;
    };

    // screens::ScreenFactory
    std::unique_ptr<screens::HostedScreen> build(const screens::ScreenLayout& layout,
                                                 bool overlay) override;
    void opened(const screens::ScreenLayout& layout) override { loads.push_back(layout.name); }
    // session::HostBase
    void preferences_not_saved() override { log_warning("the settings could not be saved"); }
    void keep_screen_before_report() override { screen_before_report_ = active_screen_name(); }
    bool deliver_share(const platform::SharedAnswer& answer) override {
        shared.push_back(answer);
        return share_accepts;
    }

    Store store_{*this};
    KeptHistoryStore history_store_{*this};
    std::string screen_before_report_;
};

}  // namespace Orvanti::headless
