#include "web/host/web_platform.hpp"

#include <cctype>
#include <chrono>

#include "core/localisation/languages.hpp"
#include "core/navigation/screen_names.hpp"
#include "web/host/browser.hpp"

namespace Orvanti::web {

namespace {

constexpr const char* dev_category = "proporzioni.dev";
constexpr const char* host_category = "proporzioni.host";
// Read and write must add the same prefix. localStorage is shared by the whole origin, so the
// prefix keeps these keys apart from those of other pages there.
constexpr const char* storage_prefix = "proporzioni.";

std::string lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for a negative char, which a
    // non-ASCII byte can be.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::optional<std::string> LocalStorageStore::read(const std::string& key) const {
    if (const auto kept = read_.find(key); kept != read_.end()) return kept->second;
    std::optional<std::string> value = browser::storage_get(storage_prefix + key);
    read_.emplace(key, value);
    return value;
}

bool LocalStorageStore::write(const std::map<std::string, std::string>& values) {
    bool written = true;
    for (const auto& [key, value] : values) {
        if (browser::storage_set(storage_prefix + key, value)) {
            read_.insert_or_assign(key, value);
        } else {
            read_.erase(key);
            written = false;
        }
    }
    return written;
}

bool web_address(const std::string& url) {
    const std::string head = lower(url.substr(0, 8));
    std::size_t host = 0;
    if (head.rfind("https://", 0) == 0) {
        host = 8;
    } else if (head.rfind("http://", 0) == 0) {
        host = 7;
    } else {
        return false;
    }
    if (url.size() <= host || url[host] == '/') return false;
    // No spaces or control characters: the browser would read them its own way.
    for (const char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
    // Bytes from 0x80 up are accepted, because the unsigned cast keeps them above 0x20.
    return true;
}

// The store is handed to the base before it is built; the base only keeps it.
WebPlatform::WebPlatform(Page& page)
    : HostBase(store_, history_store_),
      page_(page),
      history_store_([this](const std::string& line) { host_warning(line); },
                     [this] { history_kept(); }),
      ads_([this] { page_.changed(); },
           [this](const std::function<void()>& work) { from_browser(work); }) {}

WebPlatform::~WebPlatform() {
    end_session();
}

void WebPlatform::start(bool developer, const BoardLink& link) {
    if (developer) mount_overlay();
    if (!link.why.empty()) host_warning(link.why + ": the main menu opens instead");
    open_first(navigation::screen_names::Menu_Principale, link.board);
}

void WebPlatform::host_warning(const std::string& line) {
    browser::console(browser::Level::Warning, host_category, line);
}

// The page shares it inside the tap that asked, while the browser still
// counts the tap as the student's (a share sheet or the clipboard needs
// that); a share the browser then refuses is a host warning of the page's.
bool WebPlatform::deliver_share(const platform::SharedAnswer& answer) {
    browser::share(answer.text, answer.mathml);
    return true;
}

// Asked once a run, the first time the history holds something: a student
// who has kept nothing has nothing to lose.
void WebPlatform::history_kept() {
    if (persistence_asked_ || session().history.entries().empty()) return;
    persistence_asked_ = true;
    browser::persist_storage();
}

std::unique_ptr<screens::HostedScreen> WebPlatform::build(const screens::ScreenLayout& layout,
                                                          bool overlay) {
    return std::make_unique<WebScreen>(layout, overlay, [this] { page_.changed(); });
}

void WebPlatform::opened(const screens::ScreenLayout& layout) {
    page_.screen_opened(layout.name);
}

platform::Outcome WebPlatform::tap(const std::string& control, bool on_panel,
                                   screens::Input input) {
    return on_panel ? tap_overlay(control) : HostBase::tap(control, input);
}

void WebPlatform::frame() {
    run_frame();
    page_.changed();
}

void WebPlatform::from_browser(const std::function<void()>& work) {
    platform::run_handler(*this, work);
    navigator().settle();
    page_.changed();
}

bool WebPlatform::idle() const {
    return session().frames().idle() && !ads_.busy() && reports_.empty();
}

void WebPlatform::preferences_not_saved() {
    browser::console(browser::Level::Warning, host_category,
                     "the settings could not be saved in this browser's storage");
}

platform::DeviceLanguage WebPlatform::system_language() const {
    return localisation::device_language(browser::language());
}

// Only web pages: the address comes from a build setting, and a new
// browsing context without a handle back is all this may open.
void WebPlatform::open_url(const std::string& url) {
    if (!web_address(url)) {
        browser::console(browser::Level::Warning, host_category, "not a web address: " + url);
        return;
    }
    browser::open_window(url);
}

void WebPlatform::log_info(const std::string& line) {
    browser::console(browser::Level::Info, dev_category, line);
}

void WebPlatform::log_warning(const std::string& line) {
    browser::console(browser::Level::Warning, dev_category, line);
}

void WebPlatform::log_error(const std::string& line) {
    browser::console(browser::Level::Error, dev_category, line);
}

std::chrono::nanoseconds WebPlatform::now() const {
    // The browser's clock gives fractional milliseconds, and the cast drops anything below a
    // nanosecond: 1.5 ms becomes 1500000 ns.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double, std::milli>(browser::now_ms()));
}

// The store screenshot tool is the phone app's: the browser writes no files.
void WebPlatform::capture_screen(const std::filesystem::path& png) {
    log_error("cannot write the screenshot " + png.string());
}

void WebPlatform::create_folder(const std::filesystem::path& folder) {
    log_error("cannot create the folder " + folder.string());
}

void WebPlatform::send_report(const std::string& description, std::function<void(bool sent)> done) {
    const int id = next_report_++;
    // Stored before the page is called, so an answer given during that call already finds its
    // entry.
    reports_[id] = std::move(done);
    page_.send_report(id, description);
}

void WebPlatform::report_done(int id, bool sent) {
    const auto it = reports_.find(id);
    // An unknown or already answered id is ignored, so done runs at most once for a report.
    if (it == reports_.end()) return;
    // Moved out and erased before it runs, so done may send another report without disturbing this
    // entry, and idle no longer counts this one.
    std::function<void(bool)> done = std::move(it->second);
    reports_.erase(it);
    from_browser([&] { done(sent); });
}

}  // namespace Orvanti::web
