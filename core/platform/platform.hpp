#pragma once
// The one door through which the logic reaches the world: screens, stored
// preferences, device language, browser, developer log, stopwatch, the
// advertising SDK, screen capture and the frames that deferred tasks wait
// for. A host implements it (session::HostBase does the part every host
// does alike); a component reaches it through its session, under the names
// the logic calls it by (platform::Component).
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/platform/ad_sdk.hpp"
#include "core/platform/frame_scheduler.hpp"
#include "core/platform/outcome.hpp"
#include "core/platform/ui.hpp"

namespace Orvanti::platform {

enum class DeviceLanguage { English, Spanish, French, Italian, Other };

// An answer as a student shares it or copies it into their notes: the same
// maths as plain text, as MathML and as LaTeX.
struct SharedAnswer {
    std::string text;
    std::string mathml;
    std::string latex;
};

class Platform {
  public:
    virtual ~Platform() = default;

    // Screens. A load takes effect after the running handler has returned.
    virtual void load_screen(std::string_view name) = 0;
    virtual std::string active_screen_name() const = 0;
    // An element of the screen now shown, by its name in the layout; null if absent.
    virtual Element* find_element(std::string_view name) = 0;

    // Stored preferences.
    virtual std::string pref_get(const std::string& key) const = 0;
    virtual void pref_set(const std::string& key, const std::string& value) = 0;
    virtual bool pref_has(const std::string& key) const = 0;
    virtual void pref_save() = 0;

    virtual DeviceLanguage system_language() const = 0;
    virtual void open_url(const std::string& url) = 0;
    // Hands `answer` to the device (its clipboard, or a share sheet); true
    // once the device has it.
    virtual bool share(const SharedAnswer& answer) = 0;

    // Developer log.
    virtual void log_info(const std::string& line) = 0;
    virtual void log_warning(const std::string& line) = 0;
    virtual void log_error(const std::string& line) = 0;

    // Monotonic clock for the stopwatch.
    virtual std::chrono::nanoseconds now() const = 0;
    // The calendar's time, which the history writes beside each entry.
    virtual std::chrono::system_clock::time_point wall_clock() const {
        return std::chrono::system_clock::now();
    }

    virtual AdSdk& ads() = 0;

    // Writes the screen as shown into a PNG file.
    virtual void capture_screen(const std::filesystem::path& png) = 0;
    // Creates the folder and its parents; an existing folder is left as it is.
    virtual void create_folder(const std::filesystem::path& folder) = 0;

    // Where deferred tasks wait for the next frame.
    virtual FrameScheduler& frames() = 0;

    // Feedback reports: keeps the description, with a picture of the screen
    // shown before the feedback screen, in an outbox that survives the
    // process, then sends what the outbox holds. `done` runs later on the UI
    // thread, true once the service has taken this report.
    virtual void send_report(const std::string& description,
                             std::function<void(bool sent)> done) = 0;
};

// Runs one handler (an opening handler or a control operation): an exception
// that leaves it is logged as an error on `platform` and goes no further, so
// the app keeps running. `kind` tells what an exception means (null: a fault).
Outcome run_handler(Platform& platform, const std::function<void()>& handler,
                    FailureKind kind = nullptr);

// Platform duration text: hours:minutes:seconds and seven fraction digits.
std::string FormatDuration(std::chrono::nanoseconds elapsed);

}  // namespace Orvanti::platform
