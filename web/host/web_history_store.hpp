#pragma once
// The student's history in the browser: the same versioned text the phone
// app keeps in history.json, under one key of the site's local storage
// (written whole in one call, so a closed tab leaves the old text or the
// new). What the session cannot read as a history is copied, bytes and all,
// under a key that tells when, and removed from its place; if the copy
// cannot be written, the original stays and this run keeps its history in
// memory only, so nothing ever writes over it. Once a save has put entries
// in the store, `kept` runs (the page asks the browser to keep the site's
// storage).
#include <functional>
#include <string>
#include <string_view>

#include "core/platform/history_store.hpp"

namespace Orvanti::web {

class WebHistoryStore final : public platform::HistoryStore {
  public:
    static constexpr const char* key = "proporzioni.history";
    // Far more than 200 entries take (about 40 KiB); the phone app's bound.
    static constexpr std::size_t max_size = std::size_t{1} << 20;

    // `warn` is where the host's warnings go; `kept` runs after each save
    // of a history that holds entries.
    WebHistoryStore(std::function<void(const std::string&)> warn, std::function<void()> kept)
        : warn_(std::move(warn)), kept_(std::move(kept)) {}

    platform::KeptHistory load() override;
    bool save(std::string_view text) override;
    void set_aside(const std::string& why) override;

  private:
    std::function<void(const std::string&)> warn_;
    std::function<void()> kept_;
    bool keep_off_ = false;     // a text not set aside stands in the way
    bool save_failed_ = false;  // the last save failed (said once until one succeeds)
};

}  // namespace Orvanti::web
