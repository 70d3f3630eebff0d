#pragma once
// The device's preference store: an INI file in the user's configuration
// folder through QSettings, written only on a save, which replaces the file
// whole (a temporary file renamed over it) and tells whether it was written.
#include <QSettings>
#include <optional>
#include <string>

#include "core/platform/preference_overlay.hpp"

namespace Orvanti::app {

class SettingsStore final : public platform::PreferenceStore {
  public:
    SettingsStore();
    std::optional<std::string> read(const std::string& key) const override;
    bool write(const std::map<std::string, std::string>& values) override;
    QString file_name() const { return settings_.fileName(); }

  private:
    mutable QSettings settings_;
};

}  // namespace Orvanti::app
