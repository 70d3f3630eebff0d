#pragma once
// Stored preferences as the logic sees them: PrefSet writes an overlay in
// memory, PrefGet and PrefHas read the overlay first and the store after,
// and only PrefSave writes the overlay to the store. So a value set without
// a save (the screenshot tool's language) never reaches the device, however
// eagerly the store persists its own writes.
#include <map>
#include <optional>
#include <string>

namespace Orvanti::platform {

class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;
    virtual std::optional<std::string> read(const std::string& key) const = 0;
    // Writes the values and makes them durable; false when the store failed.
    virtual bool write(const std::map<std::string, std::string>& values) = 0;
};

class PreferenceOverlay {
  public:
    explicit PreferenceOverlay(PreferenceStore& store) : store_(store) {}

    std::string get(const std::string& key) const {
        if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
        return store_.read(key).value_or(std::string());
    }
    bool has(const std::string& key) const {
        return pending_.count(key) != 0 || store_.read(key).has_value();
    }
    void set(const std::string& key, const std::string& value) { pending_[key] = value; }
    // A failed save keeps the overlay, so the next save tries again.
    bool save() {
        if (pending_.empty()) return true;
        if (!store_.write(pending_)) return false;
        pending_.clear();
        return true;
    }

  private:
    PreferenceStore& store_;
    std::map<std::string, std::string> pending_;
};

}  // namespace Orvanti::platform
