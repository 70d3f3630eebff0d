/*
 * Keeps one process-wide platform pointer and sends the logic's calls through it. The forwarding
 * functions hold no state: each asks current_platform() at the moment of the call, so a platform
 * must be installed first, and a replacement takes effect from the next call. run_handler turns
 * exceptions into an Outcome, and FormatDuration is pure text work that needs no platform.
 */
#include "core/platform/platform.hpp"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/numbers/number_format_error.hpp"

namespace Orvanti::platform {

namespace {
// A plain pointer without synchronisation: the object must outlive its installation, and
// installing must not run alongside a call from another thread.
Platform* installed = nullptr;
}

void set_platform(Platform* p) {
    installed = p;
}

bool has_platform() {
    return installed != nullptr;
}

Platform& current_platform() {
    if (installed == nullptr) throw std::logic_error("no platform installed");
    return *installed;
}

Outcome run_handler(const std::function<void()>& handler) {
    Outcome outcome;
    try {
        // An empty handler throws std::bad_function_call here, which ends as a Fault like other
        // standard exceptions.
        handler();
        return outcome;
    } catch (const Operazioni::NumberFormatError& e) {
        // Clauses are tried in order, so this specific type stands before std::exception to keep
        // its own failure value.
        outcome = {Failure::NumberFormat, e.what()};
    } catch (const std::exception& e) {
        outcome = {Failure::Fault, e.what()};
    } catch (...) {
        outcome = {Failure::Fault, "unknown error in a handler"};
    }
    // Without the check current_platform() would throw out of this boundary; the caller still gets
    // the message in the outcome.
    if (has_platform()) current_platform().log_error(outcome.message);
    return outcome;
}

// Cuts to whole 100 ns ticks and lets hours run past 24. 3723.5 s is 37,235,000,000 ticks: 3723
// seconds and 5,000,000 ticks over, giving "01:02:03.5000000".
std::string FormatDuration(std::chrono::nanoseconds elapsed) {
    using namespace std::chrono;
    const bool negative = elapsed.count() < 0;
    const auto ticks = (negative ? -elapsed.count() : elapsed.count()) / 100;  // 100 ns units
    const long long total_seconds = ticks / 10'000'000;
    const long long fraction = ticks % 10'000'000;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld:%02lld.%07lld", negative ? "-" : "",
                  total_seconds / 3600, (total_seconds / 60) % 60, total_seconds % 60, fraction);
    return buf;
}

}  // namespace Orvanti::platform

namespace Orvanti {
using platform::current_platform;
void LoadScreen(std::string_view name) {
    current_platform().load_screen(name);
}
std::string ActiveScreenName() {
    return current_platform().active_screen_name();
}
platform::Element* FindElement(std::string_view name) {
    return current_platform().find_element(name);
}
std::string PrefGet(const std::string& key) {
    return current_platform().pref_get(key);
}
void PrefSet(const std::string& key, const std::string& value) {
    current_platform().pref_set(key, value);
}
bool PrefHas(const std::string& key) {
    return current_platform().pref_has(key);
}
void PrefSave() {
    current_platform().pref_save();
}
platform::DeviceLanguage SystemLanguage() {
    return current_platform().system_language();
}
void OpenUrl(const std::string& url) {
    current_platform().open_url(url);
}
void LogInfo(const std::string& line) {
    current_platform().log_info(line);
}
void LogWarning(const std::string& line) {
    current_platform().log_warning(line);
}
void LogError(const std::string& line) {
    current_platform().log_error(line);
}
platform::AdSdk& Ads() {
    return current_platform().ads();
}
void CaptureScreen(const std::filesystem::path& png) {
    current_platform().capture_screen(png);
}
void CreateFolder(const std::filesystem::path& folder) {
    current_platform().create_folder(folder);
}
void SendReport(const std::string& description, std::function<void(bool sent)> done) {
    current_platform().send_report(description, std::move(done));
}
}  // namespace Orvanti
