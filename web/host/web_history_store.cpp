#include "web/host/web_history_store.hpp"

#include <chrono>
#include <ctime>
#include <optional>

#include "web/host/browser.hpp"

namespace Orvanti::web {

namespace {

// "20270103T153000Z": when a damaged history was set aside.
std::string utc_stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char out[32];
    std::strftime(out, sizeof out, "%Y%m%dT%H%M%SZ", &tm);
    return out;
}

}  // namespace

platform::KeptHistory WebHistoryStore::load() {
    const std::optional<std::string> text = browser::storage_get(key);
    if (!text) return {};
    if (text->size() > max_size)
        return {platform::KeptHistory::State::unusable,
                {},
                "is " + std::to_string(text->size()) + " bytes, more than a history takes"};
    return {platform::KeptHistory::State::text, *text, {}};
}

bool WebHistoryStore::save(std::string_view text) {
    std::string error;
    if (keep_off_) {
        error = "a record that could not be set aside stands in its place";
    } else if (browser::storage_set(key, std::string(text))) {
        save_failed_ = false;
        if (kept_) kept_();
        return true;
    } else {
        error = "the browser refused the write (storage full or forbidden)";
    }
    if (!save_failed_) warn_("the history could not be saved in this browser's storage: " + error);
    save_failed_ = true;
    return false;
}

void WebHistoryStore::set_aside(const std::string& why) {
    const std::string what = std::string("the history kept in this browser (") + key + ") " +
                             (why.starts_with("is ") ? why : "could not be read (" + why + ")");
    const std::optional<std::string> bytes = browser::storage_get(key);
    std::string aside;
    for (int n = 1; n < 100 && bytes; ++n) {
        const std::string candidate =
            std::string(key) + ".damaged-" + utc_stamp() + (n > 1 ? "-" + std::to_string(n) : "");
        if (!browser::storage_get(candidate)) {
            aside = candidate;
            break;
        }
    }
    if (!aside.empty() && browser::storage_set(aside, *bytes) && browser::storage_remove(key)) {
        warn_(what + ": it is kept as " + aside + " and the history starts empty");
        return;
    }
    keep_off_ = true;
    warn_(what +
          ", and it could not be set aside: it is left as it is, and this run keeps its "
          "history in memory only");
}

}  // namespace Orvanti::web
